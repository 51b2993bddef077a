// The Windows toolbar and its buttons: one button per workspace window, at
// the bottom of the main window. Clicks and context-menu requests on the bar
// itself are swallowed so the bar can be neither dragged nor hidden; its
// buttons work.
#pragma once

#include <QPushButton>
#include <QToolBar>

class QMainWindow;

class TToolBar : public QToolBar
{
public:
    TToolBar(const QString &label, QMainWindow *mainWindow);

protected:
    bool event(QEvent *event) override;
};

// A toggle button standing for the workspace window recorded under its number.
class WindowButton : public QPushButton
{
    Q_OBJECT

public:
    WindowButton(const QIcon &icon, const QString &text, QWidget *parent, int number);

    int number() const { return m_number; }

public Q_SLOTS:
    void slotClicked();

Q_SIGNALS:
    void signalClicked(int number);

protected:
    // The toolbar's own context menu would offer to hide the only way to the
    // windows; the buttons swallow the request.
    bool event(QEvent *event) override;

private:
    int m_number;
};
