// The form of the about dialog (forms/tdlgabout.ui): the console's name,
// version and copyright, the list of installed plug-ins, and a button to the
// Plug-ins dialog. The main window fills and runs it directly, and opens that
// dialog from the button.
#pragma once

#include "ui_tdlgabout.h"

#include <QDialog>
#include <QTreeWidgetItem>

class TDlgAbout : public QDialog, public Ui::TDlgAbout
{
    Q_OBJECT

public:
    explicit TDlgAbout(QWidget *parent = nullptr, const QString &name = QString(), bool modal = false,
                       Qt::WindowFlags flags = {});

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
