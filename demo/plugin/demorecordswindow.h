// The records of a demo server: a list to add to, edit in place and delete
// from. It belongs to a status window, whose connection it uses.
#pragma once

#include <tovan/pluginwindow.h>

#include <QPointer>
#include <QWidget>

class DemoClient;
class DemoRecordList;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;

class DemoRecordsWindow : public QWidget, public PluginWindow
{
    Q_OBJECT

public:
    DemoRecordsWindow(DemoClient *client, int section, const QString &where);

    int pluginSection() const override { return m_section; }

    // Fetches the list again, unless a record is being edited.
    void refresh();
    int shownCount() const;
    // The session's connection is gone: what is shown stays, changes stop.
    void connectionLost();

Q_SIGNALS:
    // The server took a change of the records.
    void changed();

private:
    void fill(const QStringList &lines);
    void addRecord();
    void editCurrent();
    void deleteCurrent();
    void recordEdited(QTreeWidgetItem *item, int column);
    void showProblem(const QString &text);
    void updateButtons();
    bool connected() const;

    QPointer<DemoClient> m_client;
    int m_section;
    // Set while the list is filled, so filling is no edit.
    bool m_filling = false;
    bool m_lost = false;

    DemoRecordList *m_list;
    QLineEdit *m_newText;
    QPushButton *m_add;
    QPushButton *m_edit;
    QPushButton *m_delete;
    QPushButton *m_refresh;
    QLabel *m_message;
};
