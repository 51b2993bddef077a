// tovan-demo-server: a small server application to try the console and its
// demo plug-in against. See docs/demo-protocol.md.
#include "credentials.h"
#include "demoprotocol.h"
#include "demoserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Also holds the one-time admin password of the run script.
constexpr char PasswordVariable[] = "TOVAN_DEMO_PASSWORD";

enum ExitCode { Success = 0, Failure = 1, UsageError = 2 };

QString tr(const char *text)
{
    return QCoreApplication::translate("DemoServer", text);
}

void say(const QString &text)
{
    std::fprintf(stderr, "tovan-demo-server: %s\n", qPrintable(text));
}

int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

// SIGTERM, SIGINT and SIGHUP end the event loop, so the server shuts down
// like any other way out.
void quitOnSignals(QCoreApplication *app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [] { QCoreApplication::quit(); });
}

// "ADDR:PORT", ADDR an IPv4 address, "[IPv6]" or "localhost".
bool parseListen(const QString &text, DemoServer::Options *options)
{
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    QString host = text.left(colon);
    const QString portText = text.mid(colon + 1);
    bool ok = false;
    const uint port = portText.toUInt(&ok);
    if (!ok || port > 65535 || portText.isEmpty() || !portText.at(0).isDigit())
        return false;
    QHostAddress address;
    if (host == QLatin1String("localhost")) {
        address = QHostAddress(QHostAddress::LocalHost);
    } else if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']'))) {
        host = host.mid(1, host.size() - 2);
        if (!address.setAddress(host) || address.protocol() != QAbstractSocket::IPv6Protocol)
            return false;
    } else if (!address.setAddress(host) || address.protocol() != QAbstractSocket::IPv4Protocol) {
        return false;
    }
    options->address = address;
    options->port = static_cast<quint16>(port);
    return true;
}

bool parsePositive(const QString &text, int *value)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < 1 || !text.at(0).isDigit())
        return false;
    *value = number;
    return true;
}

// One line from standard input, without its line end. On a terminal the
// typing is not shown. Stops reading just past the longest password we
// accept, so a longer one is still told apart.
QByteArray readPassword(const QString &prompt)
{
    const bool terminal = ::isatty(STDIN_FILENO) != 0;
    termios saved = {};
    if (terminal) {
        std::fprintf(stderr, "%s", qPrintable(prompt));
        std::fflush(stderr);
        ::tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    QByteArray line;
    while (line.size() <= Credentials::MaxPasswordLength + 1) {
        char c = 0;
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || c == '\n')
            break;
        line.append(c);
    }
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::fprintf(stderr, "\n");
    }
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

int addUser(const QString &usersFile, const QString &name)
{
    if (!DemoProtocol::isValidUserName(name.toUtf8())) {
        say(tr("a user name has 1 to %1 characters out of A-Z a-z 0-9 . _ -").arg(DemoProtocol::MaxUserNameLength));
        return UsageError;
    }
    Credentials users;
    QString error;
    if (QFileInfo::exists(usersFile) && !users.load(usersFile, &error)) {
        say(error);
        return Failure;
    }
    QByteArray password = readPassword(tr("Password for %1: ").arg(name));
    QString problem = Credentials::passwordProblem(password);
    if (problem.isEmpty() && ::isatty(STDIN_FILENO)) {
        if (readPassword(tr("Repeat the password: ")) != password)
            problem = tr("the passwords differ");
    }
    if (!problem.isEmpty()) {
        say(tr("user %1 not saved: %2").arg(name, problem));
        return Failure;
    }
    const bool existed = users.contains(name.toUtf8());
    users.setPassword(name.toUtf8(), password);
    password.fill('\0');
    if (!users.save(usersFile, &error)) {
        say(error);
        return Failure;
    }
    say(existed ? tr("password of user %1 changed in %2").arg(name, usersFile)
                : tr("user %1 added to %2").arg(name, usersFile));
    return Success;
}

} // namespace

int main(int argc, char **argv)
{
    // Taken out of the environment at once: nothing started later inherits
    // it. Unsetting only drops the pointer; the bytes stay where the kernel
    // put them, readable in /proc/<pid>/environ, so they are wiped first.
    QByteArray oneTimePassword;
    bool hasOneTimePassword = false;
    if (char *value = ::getenv(PasswordVariable)) {
        hasOneTimePassword = true;
        oneTimePassword = QByteArray(value);
        ::explicit_bzero(value, std::strlen(value));
    }
    ::unsetenv(PasswordVariable);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tovan-demo-server"));
    QCoreApplication::setApplicationVersion(
        QStringLiteral("%1.%2").arg(DemoProtocol::MajorVersion).arg(DemoProtocol::MinorVersion));
    std::signal(SIGPIPE, SIG_IGN);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Demo server application for the Tovan Administration Console.\n\n"
           "Users log in with a name and password from the users file (lines\n"
           "\"name:pbkdf2-sha256:iterations:salt:hash\", written by --add-user), or as\n"
           "\"admin\" with the password in the environment variable %1.\n"
           "The protocol is described in docs/demo-protocol.md.")
            .arg(QLatin1String(PasswordVariable)));
    parser.addHelpOption();
    const QCommandLineOption listenOption(
        QStringLiteral("listen"),
        tr("Address and port to listen on (default 127.0.0.1:%1; port 0 picks a free one).")
            .arg(DemoProtocol::DefaultPort),
        QStringLiteral("ADDR:PORT"));
    const QCommandLineOption usersOption(QStringLiteral("users"), tr("Users file."), QStringLiteral("FILE"));
    const QCommandLineOption addUserOption(
        QStringLiteral("add-user"),
        tr("Add NAME to the users file, or change its password, reading the password from standard input; then exit."),
        QStringLiteral("NAME"));
    const QCommandLineOption idleOption(QStringLiteral("idle-timeout"),
                                        tr("Drop a client idle for SECONDS (default %1).")
                                            .arg(DemoProtocol::DefaultIdleTimeoutSeconds),
                                        QStringLiteral("SECONDS"));
    const QCommandLineOption loginOption(QStringLiteral("login-timeout"),
                                         tr("Drop a client that has not logged in SECONDS after connecting "
                                            "(default %1).")
                                             .arg(DemoProtocol::DefaultLoginTimeoutSeconds),
                                         QStringLiteral("SECONDS"));
    const QCommandLineOption maxClientsOption(
        QStringLiteral("max-clients"),
        tr("Serve at most N clients at once (default %1).").arg(DemoProtocol::DefaultMaxClients), QStringLiteral("N"));
    parser.addOptions({listenOption, usersOption, addUserOption, idleOption, loginOption, maxClientsOption});
    if (!parser.parse(QCoreApplication::arguments())) {
        say(parser.errorText());
        return UsageError;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(Success);
    if (!parser.positionalArguments().isEmpty()) {
        say(tr("unexpected argument \"%1\"; see --help").arg(parser.positionalArguments().constFirst()));
        return UsageError;
    }

    if (parser.isSet(addUserOption)) {
        if (!parser.isSet(usersOption)) {
            say(tr("--add-user needs --users FILE"));
            return UsageError;
        }
        return addUser(parser.value(usersOption), parser.value(addUserOption));
    }

    DemoServer::Options options;
    if (parser.isSet(listenOption) && !parseListen(parser.value(listenOption), &options)) {
        say(tr("--listen takes ADDR:PORT, for example 127.0.0.1:%1").arg(DemoProtocol::DefaultPort));
        return UsageError;
    }
    int seconds = DemoProtocol::DefaultIdleTimeoutSeconds;
    if (parser.isSet(idleOption) && (!parsePositive(parser.value(idleOption), &seconds) || seconds > 86400)) {
        say(tr("--idle-timeout takes 1 to 86400 seconds"));
        return UsageError;
    }
    options.idleTimeoutMs = seconds * 1000;
    seconds = DemoProtocol::DefaultLoginTimeoutSeconds;
    if (parser.isSet(loginOption) && (!parsePositive(parser.value(loginOption), &seconds) || seconds > 86400)) {
        say(tr("--login-timeout takes 1 to 86400 seconds"));
        return UsageError;
    }
    options.loginTimeoutMs = seconds * 1000;
    if (parser.isSet(maxClientsOption)
        && (!parsePositive(parser.value(maxClientsOption), &options.maxClients) || options.maxClients > 1000)) {
        say(tr("--max-clients takes 1 to 1000"));
        return UsageError;
    }

    Credentials users;
    QString error;
    if (parser.isSet(usersOption) && !users.load(parser.value(usersOption), &error)) {
        say(error);
        return Failure;
    }
    if (hasOneTimePassword) {
        if (!users.setPassword("admin", oneTimePassword)) {
            say(tr("%1 is no usable password: %2")
                    .arg(QLatin1String(PasswordVariable), Credentials::passwordProblem(oneTimePassword)));
            return Failure;
        }
        oneTimePassword.fill('\0');
    }
    if (users.isEmpty()) {
        say(tr("no user could log in: give --users FILE or set %1").arg(QLatin1String(PasswordVariable)));
        return UsageError;
    }

    DemoServer server(users, options);
    if (!server.listen(&error)) {
        say(tr("cannot listen on %1:%2: %3").arg(options.address.toString()).arg(options.port).arg(error));
        return Failure;
    }
    if (!server.address().isLoopback())
        say(tr("warning: listening beyond this computer; the protocol is not encrypted, so passwords "
               "cross the network in the clear"));
    quitOnSignals(&app);

    // The first line on standard output, for scripts that asked for port 0.
    const QHostAddress address = server.address();
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
        ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
        : address.toString();
    std::printf("listening %s:%u\n", qPrintable(host), static_cast<unsigned>(server.port()));
    std::fflush(stdout);
    DemoServer::log(QStringLiteral("listening on %1:%2").arg(host).arg(server.port()));

    const int code = QCoreApplication::exec();
    DemoServer::log(QStringLiteral("stopped"));
    return code;
}
