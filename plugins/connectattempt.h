// One connection attempt: the server probe on its worker, the splash or the
// progress window while it waits, and the word that it is over. It runs
// beside everything else: nothing waits for it, its completion is noticed by
// a timer, and several can run at once. The connect workflow starts them and
// decides what their outcome leads to.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "wndprogress.h"

#include <memory>

class QLabel;
class QWidget;
class ServerProbe;


// What the user asked for, kept so a failed attempt can be asked again.
struct ConnectRequest
{
    int section = 0;
    QString hostText;
    QString user;
    // In memory only: the password never goes to the settings or history.
    QString passwd;
    bool log = false;
    // Came from the connect dialog, with the local computer chosen there.
    bool fromDialog = false;
    bool local = false;
};

class ConnectAttempt : public QObject
{
    Q_OBJECT

public:
    // window centres the splash; workspace holds the progress window.
    ConnectAttempt(const ConnectRequest &request, const QString &host, const QString &port, bool splash,
                   const QPixmap &splashImage, QWidget *window, QWidget *workspace, QObject *parent = nullptr);
    ~ConnectAttempt() override;

    // How long start() waits for the server before returning: a server that
    // answers within it (loopback, a near network) has its outcome reported
    // before start() returns, exactly as a call that waited would; the
    // progress window would not have appeared that early anyway.
    static constexpr int QuickAnswerMs = 250;
    // How often a running attempt looks at its probe.
    static constexpr int PollMs = 10;
    // How long the splash holds the screen before the progress window takes
    // over from it.
    static constexpr int SplashMs = 1000;

    // Starts the probe and the splash or the progress window.
    void start();
    // Ends the attempt without a word: the probe is abandoned (its socket is
    // closed once its worker returns), the windows go. Does nothing once the
    // attempt has ended.
    void abort();

    const ConnectRequest &request() const { return m_request; }
    QString host() const { return m_host; }
    QString port() const { return m_port; }
    // The probe, for the owner to read once finished() reported success or
    // failure; null after an abort.
    std::shared_ptr<ServerProbe> probe() const { return m_probe; }
    bool ended() const { return m_ended; }
    WndProgress *progressWindow() const { return m_progress; }

Q_SIGNALS:
    // Exactly once: aborted, or the probe is done (read its results).
    void finished(ConnectAttempt *attempt, bool aborted);

private:
    void poll();
    void splashOver();
    void showProgress(bool now);
    void end(bool aborted);

    ConnectRequest m_request;
    QString m_host;
    QString m_port;
    bool m_splashWanted;
    QPixmap m_splashImage;
    QWidget *m_window;
    QWidget *m_workspace;
    std::shared_ptr<ServerProbe> m_probe;
    std::unique_ptr<QLabel> m_splash;
    QPointer<WndProgress> m_progress;
    QTimer m_poll;
    QTimer m_splashTimer;
    bool m_splashShowing = false;
    bool m_ended = false;
};
