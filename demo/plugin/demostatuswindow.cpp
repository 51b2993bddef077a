#include "demostatuswindow.h"

#include "democlient.h"
#include "demologindialog.h"
#include "demorecordswindow.h"

#include <tovan/desktop.h>
#include <tovan/kontcontainer.h>
#include <tovan/plugininterface.h>

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString formatUptime(qint64 seconds)
{
    if (seconds < 60)
        return DemoStatusWindow::tr("%1 s").arg(seconds);
    if (seconds < 3600)
        return DemoStatusWindow::tr("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    if (seconds < 86400)
        return DemoStatusWindow::tr("%1 h %2 min").arg(seconds / 3600).arg(seconds % 3600 / 60);
    return DemoStatusWindow::tr("%1 d %2 h").arg(seconds / 86400).arg(seconds % 86400 / 3600);
}

// The banner's look for each state: background, border, text.
QString bannerStyle(const char *background, const char *border, const char *text)
{
    return QStringLiteral("QLabel { background: %1; border: 1px solid %2; border-radius: 4px;"
                          " color: %3; padding: 6px 8px; }")
        .arg(QLatin1String(background), QLatin1String(border), QLatin1String(text));
}

} // namespace

DemoStatusWindow::DemoStatusWindow(Desktop *desktop, KontContainer *console, int section, int instance)
    : m_desktop(desktop),
      m_console(console),
      m_section(section),
      m_instance(instance),
      m_client(new DemoClient(this)),
      m_refreshTimer(new QTimer(this))
{
    using namespace TovanKeys;
    // The last_... values belong to the latest connection: read them now.
    const auto socket = qintptr(console->getAddress(section, LastSocket));
    m_host = console->runString(section, LastHost);
    m_port = console->runString(section, LastPort);
    m_user = console->runString(section, LastUser);
    m_log = console->runBool(section, LastLog);
    m_statusBar = console->getPointer<QStatusBar>(0, StatusBarAddress);

    setObjectName(QStringLiteral("demoStatusWindow"));
    // The console labels its window buttons with what follows the last " - ".
    setWindowTitle(tr("Demo Server - %1 on %2").arg(m_user, where()));
    setWindowIcon(QIcon(QStringLiteral(":/demoadmin/icon16.png")));

    auto *emblem = new QLabel;
    emblem->setPixmap(QPixmap(QStringLiteral(":/demoadmin/emblem48.png")));
    emblem->setFixedSize(48, 48);
    m_title = new QLabel(tr("Demo Server"));
    QFont titleFont = m_title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_subtitle = new QLabel(tr("%1 on %2").arg(m_user, where()));
    m_subtitle->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_subtitle->setTextFormat(Qt::PlainText);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);
    auto *header = new QHBoxLayout;
    header->addWidget(emblem);
    header->addLayout(titles, 1);

    m_banner = new QLabel;
    m_banner->setObjectName(QStringLiteral("state"));
    m_banner->setWordWrap(true);
    // It quotes the server's words, which are never markup.
    m_banner->setTextFormat(Qt::PlainText);

    auto *server = new QGroupBox(tr("Server"));
    auto *form = new QFormLayout(server);
    form->setContentsMargins(11, 11, 11, 11);
    form->setSpacing(6);
    m_uptime = new QLabel(QStringLiteral("-"));
    m_clients = new QLabel(QStringLiteral("-"));
    m_recordCount = new QLabel(QStringLiteral("-"));
    m_uptime->setObjectName(QStringLiteral("uptime"));
    m_clients->setObjectName(QStringLiteral("clients"));
    m_recordCount->setObjectName(QStringLiteral("recordCount"));
    for (QLabel *value : {m_uptime, m_clients, m_recordCount})
        value->setTextFormat(Qt::PlainText);
    form->addRow(tr("Running for:"), m_uptime);
    form->addRow(tr("Clients connected:"), m_clients);
    form->addRow(tr("Records:"), m_recordCount);

    auto *motdBox = new QGroupBox(tr("Message of the day"));
    auto *motdRow = new QHBoxLayout(motdBox);
    motdRow->setContentsMargins(11, 11, 11, 11);
    motdRow->setSpacing(6);
    m_motd = new QLineEdit;
    m_motd->setObjectName(QStringLiteral("motd"));
    m_motd->setMaxLength(DemoClient::MaxTextBytes);
    m_motd->setPlaceholderText(tr("No message"));
    m_setMotd = new QPushButton(tr("Se&t"));
    m_setMotd->setObjectName(QStringLiteral("setMotd"));
    motdRow->addWidget(m_motd, 1);
    motdRow->addWidget(m_setMotd);

    auto *eventsBox = new QGroupBox(tr("Events"));
    auto *eventsLayout = new QVBoxLayout(eventsBox);
    eventsLayout->setContentsMargins(11, 11, 11, 11);
    m_events = new QPlainTextEdit;
    m_events->setObjectName(QStringLiteral("events"));
    m_events->setReadOnly(true);
    m_events->setMaximumBlockCount(500);
    m_events->setMinimumHeight(60);
    eventsLayout->addWidget(m_events);

    m_recordsButton = new QPushButton(tr("&Records..."));
    m_recordsButton->setObjectName(QStringLiteral("showRecords"));
    m_refreshButton = new QPushButton(tr("Re&fresh"));
    m_refreshButton->setObjectName(QStringLiteral("refresh"));
    m_loginButton = new QPushButton(tr("Log in as a&nother user..."));
    m_loginButton->setObjectName(QStringLiteral("logInAs"));
    m_helpButton = new QPushButton(tr("He&lp"));
    m_helpButton->setObjectName(QStringLiteral("help"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_recordsButton);
    buttons->addWidget(m_refreshButton);
    buttons->addStretch(1);
    buttons->addWidget(m_loginButton);
    buttons->addWidget(m_helpButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setSpacing(6);
    layout->addLayout(header);
    layout->addWidget(m_banner);
    layout->addWidget(server);
    layout->addWidget(motdBox);
    layout->addWidget(eventsBox, 1);
    layout->addLayout(buttons);

    connect(m_recordsButton, &QPushButton::clicked, this, &DemoStatusWindow::showRecords);
    connect(m_refreshButton, &QPushButton::clicked, this, &DemoStatusWindow::refresh);
    connect(m_setMotd, &QPushButton::clicked, this, &DemoStatusWindow::applyMotd);
    connect(m_motd, &QLineEdit::returnPressed, this, &DemoStatusWindow::applyMotd);
    connect(m_motd, &QLineEdit::textEdited, this, [this] { m_motdEdited = true; });
    connect(m_loginButton, &QPushButton::clicked, this, &DemoStatusWindow::askForLogin);
    connect(m_helpButton, &QPushButton::clicked, this, &DemoStatusWindow::openHelp);
    connect(m_client, &DemoClient::connectionLost, this, &DemoStatusWindow::connectionLost);
    m_refreshTimer->setInterval(RefreshIntervalMs);
    connect(m_refreshTimer, &QTimer::timeout, this, &DemoStatusWindow::refresh);

    // Translated button texts may need more room than the English ones.
    resize(QSize(460, 440).expandedTo(minimumSizeHint()));

    setState(State::LoggingIn, tr("Logging in as %1...").arg(m_user));
    if (!m_client->attach(socket)) {
        setState(State::Lost, tr("The console handed over no connection to the server."));
        return;
    }
    logIn(console->runString(section, LastPasswd));
}

DemoStatusWindow::~DemoStatusWindow() = default;

QString DemoStatusWindow::where() const
{
    return m_port.isEmpty() ? m_host : m_host + QLatin1Char(':') + m_port;
}

void DemoStatusWindow::logIn(const QString &password)
{
    // A name or password the line cannot carry is refused here: the server
    // would refuse it anyway, and a line break in it would start a command.
    if (!DemoClient::validUserName(m_user)) {
        m_client->logout();
        setState(State::Refused, tr("Login refused: \"%1\" is no user name of this server (1 to 32 letters, "
                                    "digits, dots, underscores or hyphens).").arg(m_user));
        return;
    }
    if (!DemoClient::validPassword(password)) {
        m_client->logout();
        setState(State::Refused, tr("Login refused: the password is empty, too long or holds control characters."));
        return;
    }
    // The client is our child: its handlers never outlive this window.
    m_client->login(m_user, password, [this](const DemoReply &reply) {
        if (reply.ok) {
            // User names are told apart without regard to case: the server
            // answers with the account's own spelling, which the session
            // goes by from here on. The caption keeps what the user typed,
            // as the console's window lists do.
            if (DemoClient::validUserName(reply.text))
                m_user = reply.text;
            setState(State::Connected, tr("Connected as %1.").arg(m_user));
            if (m_statusBar)
                m_statusBar->showMessage(tr("Demo Server: logged in as %1 on %2.").arg(m_user, where()), 5000);
            refresh();
            m_refreshTimer->start();
            if (m_records)
                m_records->refresh();
        } else if (reply.code == 401) {
            setState(State::Refused, tr("Login refused: wrong user name or password."));
        } else {
            setState(State::Refused, tr("Login refused: %1").arg(reply.text));
        }
    });
    if (m_log)
        logEvent(tr("Connected to %1; logging in as %2.").arg(where(), m_user));
}

void DemoStatusWindow::setState(State state, const QString &text)
{
    m_state = state;
    static const char *const names[] = {"logging-in", "connected", "refused", "lost"};
    setProperty("sessionState", QString::fromLatin1(names[int(state)]));
    switch (state) {
    case State::LoggingIn:
        m_banner->setStyleSheet(bannerStyle("#eef3fb", "#9bb7e0", "#1e3a66"));
        break;
    case State::Connected:
        m_banner->setStyleSheet(bannerStyle("#e6f6ef", "#86cdaa", "#14532d"));
        break;
    case State::Refused:
    case State::Lost:
        m_banner->setStyleSheet(bannerStyle("#fdeceb", "#e3a29b", "#7f1d1d"));
        m_refreshTimer->stop();
        // Without a login there are no records to show; after a lost
        // connection the last ones shown stay for reference.
        if (m_records && state == State::Refused)
            m_desktop->slotCloseWindow(m_records);
        else if (m_records)
            m_records->connectionLost();
        break;
    }
    m_banner->setText(text);
    if (state != State::LoggingIn)
        logEvent(text);
    updateButtons();
}

void DemoStatusWindow::updateButtons()
{
    const bool connected = m_state == State::Connected;
    m_refreshButton->setEnabled(connected);
    m_setMotd->setEnabled(connected);
    m_motd->setReadOnly(!connected);
    // After a lost connection the records window may still show what was.
    m_recordsButton->setEnabled(connected || m_state == State::LoggingIn || (m_state == State::Lost && m_records));
    m_loginButton->setText(connected ? tr("Log in as a&nother user...") : tr("Log &in again..."));
}

void DemoStatusWindow::refresh()
{
    if (m_state != State::Connected)
        return;
    m_client->status([this](const DemoReply &reply) {
        if (!reply.ok)
            return;
        const QString uptime = DemoClient::statusValue(reply.text, QStringLiteral("uptime"));
        const QString clients = DemoClient::statusValue(reply.text, QStringLiteral("clients"));
        const QString records = DemoClient::statusValue(reply.text, QStringLiteral("records"));
        m_uptime->setText(uptime.isEmpty() ? QStringLiteral("-") : formatUptime(uptime.toLongLong()));
        m_clients->setText(clients.isEmpty() ? QStringLiteral("-") : clients);
        m_recordCount->setText(records.isEmpty() ? QStringLiteral("-") : records);
        // Records are shared by every client: another one changed them.
        if (m_records && !records.isEmpty() && records.toInt() != m_records->shownCount())
            m_records->refresh();
    });
    if (!m_motdEdited || !m_motd->hasFocus()) {
        m_client->motd([this](const DemoReply &reply) {
            if (reply.ok && !(m_motdEdited && m_motd->hasFocus())) {
                m_motd->setText(reply.text);
                m_motdEdited = false;
            }
        });
    }
}

void DemoStatusWindow::applyMotd()
{
    if (m_state != State::Connected)
        return;
    const QString text = m_motd->text();
    const QString problem = DemoClient::textProblem(text, true);
    if (!problem.isEmpty()) {
        logEvent(tr("The message of the day was not changed: %1").arg(problem));
        return;
    }
    m_client->setMotd(text, [this, text](const DemoReply &reply) {
        if (reply.ok) {
            m_motdEdited = false;
            logEvent(text.isEmpty() ? tr("Message of the day removed.")
                                    : tr("Message of the day set to \"%1\".").arg(text));
        } else {
            logEvent(tr("The server did not take the message of the day: %1").arg(reply.text));
        }
    });
}

void DemoStatusWindow::arrange()
{
    // A session's windows start in the top left corner, a step further in
    // for every session already open, and fit into the workspace, however
    // small the console's window is.
    if (auto *own = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        int others = 0;
        const QList<QWidget *> windows = m_desktop->windows();
        for (QWidget *window : windows)
            others += window != this && m_desktop->ownerOf(window) == window ? 1 : 0;
        const QSize area = m_desktop->viewport()->size();
        const QPoint corner = QPoint(28, 28) * (others % 8);
        const QSize size = own->size().boundedTo(area - QSize(corner.x(), corner.y())).expandedTo(own->minimumSizeHint());
        own->setGeometry(QRect(corner, size));
    }
    if (m_state == State::LoggingIn || m_state == State::Connected)
        showRecords();
}

void DemoStatusWindow::showRecords()
{
    if (m_records) {
        m_desktop->activateWindow(m_records);
        return;
    }
    m_records = new DemoRecordsWindow(m_client, m_section, where());
    connect(m_records, &DemoRecordsWindow::changed, this, &DemoStatusWindow::refresh);
    QMdiSubWindow *frame = m_desktop->addWindow(m_records);
    m_desktop->setOwner(m_records, this);
    // Beside this window when the workspace has room, else a step below it.
    if (auto *own = qobject_cast<QMdiSubWindow *>(parentWidget()); own && frame) {
        const QRect area = m_desktop->viewport()->rect();
        QRect place(own->geometry().topRight() + QPoint(6, 0), frame->size());
        if (place.right() > area.right())
            place.setRight(area.right());
        if (place.width() < frame->minimumSizeHint().width() + 60)
            place = QRect(own->geometry().topLeft() + QPoint(32, 32), frame->size());
        place.setHeight(own->height());
        if (place.bottom() > area.bottom())
            place.setBottom(qMax(area.bottom(), place.top() + frame->minimumSizeHint().height()));
        frame->setGeometry(place);
    }
    if (m_state == State::Connected)
        m_records->refresh();
}

void DemoStatusWindow::askForLogin()
{
    if (m_loginDialog) {
        m_desktop->activateWindow(m_loginDialog);
        return;
    }
    m_loginDialog = new DemoLoginDialog(where(), m_user);
    QMdiSubWindow *frame = m_desktop->addWindow(m_loginDialog);
    m_desktop->setOwner(m_loginDialog, this);
    // Over the middle of this window, and whole within the workspace.
    if (auto *own = qobject_cast<QMdiSubWindow *>(parentWidget()); own && frame) {
        const QRect area = m_desktop->viewport()->rect();
        QRect place(QPoint(0, 0), frame->size());
        place.moveCenter(own->geometry().center());
        place.moveRight(qMin(place.right(), area.right()));
        place.moveBottom(qMin(place.bottom(), area.bottom()));
        place.moveLeft(qMax(place.left(), 0));
        place.moveTop(qMax(place.top(), 0));
        frame->move(place.topLeft());
    }
    Q_EMIT m_desktop->signalNewDialog();
    connect(m_loginDialog, &DemoLoginDialog::loginRequested, this, &DemoStatusWindow::logInAs);
    connect(m_loginDialog, &DemoLoginDialog::cancelled, this, [this] {
        if (m_loginDialog)
            m_desktop->slotCloseWindow(m_loginDialog);
    });
    m_desktop->activateWindow(m_loginDialog);
}

void DemoStatusWindow::logInAs(const QString &user, const QString &password)
{
    // The workspace reads the request 1 ms from now, closes this window
    // (which ends this instance) and connects again; the port travels in
    // "host". The request lives in this instance's section, which the close
    // removes, password and all.
    if (m_ended || m_reconnecting)
        return; // one new session per request, however often Log in is pressed
    m_reconnecting = true;
    using namespace TovanKeys;
    m_console->setRunString(m_instance, ReqHost, where());
    m_console->setRunString(m_instance, ReqPort, m_port);
    m_console->setRunString(m_instance, ReqUser, user);
    m_console->setRunString(m_instance, ReqPasswd, password);
    m_console->setRunBool(m_instance, ReqLog, m_log);
    m_console->setRunInt(m_instance, ReqPid, m_section);
    m_desktop->slotCloseWindow(this, m_instance);
}

void DemoStatusWindow::connectionLost(const QString &reason)
{
    // After a refused login the server closes as promised: nothing new.
    if (m_state == State::Refused)
        return;
    setState(State::Lost, tr("Connection lost. %1").arg(reason));
    if (m_statusBar)
        m_statusBar->showMessage(tr("Demo Server on %1: connection lost.").arg(where()), 5000);
}

void DemoStatusWindow::logEvent(const QString &text)
{
    m_events->appendPlainText(QStringLiteral("%1  %2").arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), text));
}

void DemoStatusWindow::openHelp()
{
    // The console's Help entry for the active window is this plug-in's help.
    if (QWidget *main = m_desktop->mainWindow()) {
        m_desktop->activateWindow(this);
        QMetaObject::invokeMethod(main, "slotHelp");
    }
}

void DemoStatusWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_ended)
        return;
    m_ended = true;
    m_refreshTimer->stop();
    // Windows with an owner are left to it.
    Desktop::closeWithDeletion(m_loginDialog);
    Desktop::closeWithDeletion(m_records);
    m_client->logout();
    // The instance ends with this window; the console unloads the module
    // 8000 ms after its last instance has ended.
    m_console->removeSection(m_instance);
    Q_EMIT m_desktop->signalCloseDll(m_section, m_instance);
}
