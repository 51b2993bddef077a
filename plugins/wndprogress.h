// The small frame shown while a connection attempt waits for the server: a
// message, an animation and an Abort button (Escape in the window aborts
// too). The rest of the console stays usable beside it, and several can be
// up at once, one per attempt.
#pragma once

#include <QFrame>

class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;

class WndProgress : public QFrame
{
    Q_OBJECT

public:
    // The window stays hidden at first; when `center` is set it is centred
    // on `parent` (or on the screen without a parent) and shown 450 ms later,
    // so quick attempts never flash it on screen.
    WndProgress(QWidget *parent, const QString &text, bool center, bool abortEnabled);
    ~WndProgress() override;

    bool aborted() const { return m_aborted; }
    // Centres and shows the window now rather than at the ninth tick, for a
    // wait that has already lasted (behind a splash); it then stays up for
    // its minimum time like a window shown by its timer.
    void showNow();
    // The wait is over: a window that has appeared stays up until a second
    // after its creation, so it never just flickers, and then deletes itself;
    // any other (aborted, never shown, or up long enough) is hidden at once
    // and deleted from the event loop.
    void finish();

    // Marks objects that must keep their input whatever window waits; the
    // window no longer holds input back from anything, so it is only read by
    // code that still sets it.
    static constexpr const char *PassThroughProperty = "tovan_pass_through";
    int ticks() const { return m_ticks; }

    // Animation period and the tick counts the window's life is measured in.
    static constexpr int TickInterval = 50;
    static constexpr int ShowTick = 9;
    static constexpr int MinimumTicks = 20;

    QLabel *txtLabel;
    QPushButton *btnAbort;

Q_SIGNALS:
    void signalAborted();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private Q_SLOTS:
    void slotTimer();
    void slotAbort();

private:
    void centerOnReference();
    void appear();

    QHBoxLayout *m_layout;
    QVBoxLayout *m_textLayout;
    QHBoxLayout *m_buttonLayout;
    QTimer *m_timer;
    int m_ticks = 0;
    int m_frame = 0;
    bool m_finishing = false;

public:
    // Set once the user has pressed Abort; the owner then destroys the window.
    bool m_aborted = false;

private:
    bool m_center;
    QWidget *m_reference;

public:
    QLabel *txtPixmap;
};
