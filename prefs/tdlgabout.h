// The form of the about dialog (forms/tdlgabout.ui): the console's name,
// version and copyright, and the list of installed plug-ins. The main window
// fills and runs it directly.
#pragma once

#include <QDialog>
#include <QTreeWidgetItem>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace Ui {
class TDlgAbout;
}

class TDlgAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TDlgAbout(QWidget *parent = nullptr, const QString &name = QString(), bool modal = false,
                       Qt::WindowFlags flags = {});
    ~TDlgAbout() override;

    QTabWidget *tabwidget;
    QFrame *Frame10;
    QLabel *m_txName;
    QLabel *m_txVersion;
    QLabel *m_txCopyright;
    QLabel *PixmapLabel1;
    QTreeWidget *m_lvModules;
    QPushButton *PushButton17;

private:
    std::unique_ptr<Ui::TDlgAbout> m_ui;
};

// A row of the plug-in list. The ID column sorts as a number (3 before 12
// before 100), every other column by its text.
class PluginListItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    enum Column { NameColumn = 0, IdColumn, VersionColumn, LibraryColumn, PortColumn };

    // The text the column sorts by: for the ID column the number zero-padded
    // to 18 digits, so text order is number order.
    QString key(int column) const;
    bool operator<(const QTreeWidgetItem &other) const override;
};
