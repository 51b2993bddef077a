// The "Plug-ins" dialog: every module file the plug-in scan met, registered
// or refused, with what it declares, whether it is loaded now, and for a
// refused module why. Opened from the Help menu and the about dialog; it
// shows the state of the moment it opens and remembers nothing.
#pragma once

#include <QDialog>
#include <QString>

class PluginManager;
class PluginSpec;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

class PluginsDialog : public QDialog
{
    Q_OBJECT

public:
    enum Column : int {
        FileColumn = 0,
        NameColumn,
        ApplicationColumn,
        VersionColumn,
        LibraryColumn,
        StateColumn,
        ReasonColumn,
        ColumnCount
    };

    explicit PluginsDialog(const PluginManager &plugins, QWidget *parent = nullptr);

    QTreeWidget *list() const { return m_list; }
    QPlainTextEdit *details() const { return m_details; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *closeButton() const { return m_close; }

    // The details of the selected modules as plain text, one block each in
    // scan order: what the pane shows and Copy puts on the clipboard.
    QString detailsText() const;

public Q_SLOTS:
    void copyDetails();

private:
    void showDetails();
    QString describe(const PluginSpec &module) const;
    QString stateText(const PluginSpec &module) const;
    // Major and minor version, and the build when it is not 0.
    static QString versionText(const PluginSpec &module);

    const PluginManager &m_plugins;
    QTreeWidget *m_list = nullptr;
    QPlainTextEdit *m_details = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_close = nullptr;
};
