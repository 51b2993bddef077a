// Form of the bookmark dialog (forms/editbookmark.ui): name, server
// application, where the server runs, user name and password of one
// bookmark. The bookmark manager prepares and runs it.
#pragma once

#include "ui_editbookmark.h"

#include <QDialog>

class editbookmark : public QDialog, public Ui::editbookmark
{
    Q_OBJECT

public:
    explicit editbookmark(QWidget *parent = nullptr, const QString &name = QString(), bool modal = false,
                          Qt::WindowFlags flags = Qt::WindowFlags());

    // Keeps name, host, user name and password within one line of a bookmark
    // file in the given mode. Call after the texts have been set.
    void limitTexts(bool encrypted);

};
