// The Windows toolbar: one button per workspace window. Clicks on the bar
// itself are swallowed so the bar cannot be dragged; its buttons work.
#pragma once

#include <QToolBar>

class QMainWindow;

class TToolBar : public QToolBar
{
public:
    TToolBar(const QString &label, QMainWindow *mainWindow);

protected:
    bool event(QEvent *event) override;
};
