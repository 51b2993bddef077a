// The texts are the main window's and are translated in its context.
#include "connectattempt.h"

#include "serverprobe.h"
#include "wndprogress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <chrono>

ConnectAttempt::ConnectAttempt(const ConnectRequest &request, const QString &host, const QString &port, bool splash,
                               const QPixmap &splashImage, QWidget *window, QWidget *workspace, QObject *parent)
    : QObject(parent)
    , m_request(request)
    , m_host(host)
    , m_port(port)
    , m_splashWanted(splash)
    , m_splashImage(splashImage)
    , m_window(window)
    , m_workspace(workspace)
{
    m_poll.setInterval(PollMs);
    connect(&m_poll, &QTimer::timeout, this, &ConnectAttempt::poll);
    m_splashTimer.setSingleShot(true);
    m_splashTimer.setInterval(SplashMs);
    connect(&m_splashTimer, &QTimer::timeout, this, &ConnectAttempt::splashOver);
}

ConnectAttempt::~ConnectAttempt()
{
    // An attempt destroyed while still running (its owner going away) lets
    // go of the probe as an abort does.
    if (!m_ended && m_probe)
        m_probe->abandon();
    if (m_progress)
        m_progress->finish();
}

void ConnectAttempt::start()
{
    m_probe = std::make_shared<ServerProbe>(m_host, m_port);
    ServerProbe::startDetached(m_probe);

    if (m_splashWanted) {
        // A tool window, not a popup: a popup would take the mouse and the
        // keyboard of the whole console while it is up.
        m_splash = std::make_unique<QLabel>(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_splash->setObjectName(QStringLiteral("splash"));
        m_splash->setAttribute(Qt::WA_ShowWithoutActivating);
        m_splash->setPixmap(m_splashImage);
        m_splash->resize(m_splashImage.size());
        m_splash->move(m_window->geometry().center() - QPoint(m_splash->width() / 2, m_splash->height() / 2));
        m_splash->show();
        m_splashShowing = true;
        m_splashTimer.start();
        m_poll.start();
        return;
    }

    if (m_probe->waitUntilDone(std::chrono::milliseconds(QuickAnswerMs))) {
        end(false);
        return;
    }
    showProgress(false);
    m_poll.start();
}

void ConnectAttempt::showProgress(bool now)
{
    m_progress = new WndProgress(m_workspace,
                                 QCoreApplication::translate("WndAMain", "Connecting to %1:%2...").arg(m_host, m_port),
                                 true, true);
    m_progress->setObjectName(QStringLiteral("progress"));
    connect(m_progress, &WndProgress::signalAborted, this, &ConnectAttempt::abort);
    // The window counts its ticks from its creation; a wait that started
    // QuickAnswerMs ago still shows it 450 ms after the start or so.
    if (now)
        m_progress->showNow();
}

void ConnectAttempt::poll()
{
    // The splash holds the screen for its second even for a quick server.
    if (m_splashShowing || !m_probe->done())
        return;
    end(false);
}

void ConnectAttempt::splashOver()
{
    m_splashShowing = false;
    if (m_probe->done()) {
        end(false);
        return;
    }
    // A server still silent after the splash's second is waited for with
    // the progress window, so the user sees the wait and can abort it.
    m_splash.reset();
    showProgress(true);
}

void ConnectAttempt::abort()
{
    if (m_ended)
        return;
    m_probe->abandon();
    end(true);
}

void ConnectAttempt::end(bool aborted)
{
    if (m_ended)
        return;
    m_ended = true;
    m_poll.stop();
    m_splashTimer.stop();
    m_splash.reset();
    if (m_progress) {
        m_progress->finish();
        m_progress.clear();
    }
    if (aborted)
        m_probe.reset();
    Q_EMIT finished(this, aborted);
}
