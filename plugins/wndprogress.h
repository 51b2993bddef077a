// The small frame shown while a connection attempt waits for the server: a
// message, an animation and an Abort button. While it exists it keeps the
// rest of the application from receiving input.
#pragma once

#include <QFrame>

class QHBoxLayout;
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

    bool eventFilter(QObject *watched, QEvent *event) override;

    bool aborted() const { return m_aborted; }
    // Centres and shows the window now rather than at the ninth tick, for a
    // wait that has already lasted (behind a splash); it then stays up for
    // its minimum time like a window shown by its timer.
    void showNow();

    // Objects with this property set to true, and their children, still get
    // their events while the window filters the application's: a request to
    // close the console must end the wait.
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

private Q_SLOTS:
    void slotTimer();
    void slotAbort();

private:
    void centerOnReference();

    QHBoxLayout *m_layout;
    QVBoxLayout *m_textLayout;
    QHBoxLayout *m_buttonLayout;
    QTimer *m_timer;
    int m_ticks = 0;
    int m_frame = 0;

public:
    // Set once the user has pressed Abort; the owner then destroys the window.
    bool m_aborted = false;

private:
    bool m_center;
    QWidget *m_reference;

public:
    QLabel *txtPixmap;
};
