// A close request during a connection attempt: the main window is closed
// while an attempt waits for a loopback server that never sends its
// greeting, and the time is taken from the request until the window is
// closed and until the attempt's socket is closed at the server. Prints
// medians; the aim is well under a second (the attempt's own limit is 20 s).
//
//   bench_quitduringattempt [runs]        (default 20)
//
// Runs headless in a private HOME, so it never touches the user's settings.
#include "benchutil.h"
#include "greetingserver.h"
#include "messagebox.h"
#include "wndamain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace Bench;

constexpr double AimMs = 1000.0;

double since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs the event loop for ms milliseconds or until done() holds.
template<typename Done>
bool spin(int ms, Done &&done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    isolate();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    ConsoleMessage::setHandler([](QMessageBox::Icon, const QString &text) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    });
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tovan"))
        .setValue(QStringLiteral("Admin/show_plugin_splash"), false);

    QTemporaryDir plugins;
    if (!QFile::copy(QStringLiteral(TOVAN_FIXTURE_DIR "/good.dll"), plugins.filePath(QStringLiteral("good.dll")))) {
        std::fprintf(stderr, "cannot copy good.dll from %s\n", TOVAN_FIXTURE_DIR);
        return 1;
    }
    WndAMain::setPluginDirectory(plugins.path());
    GreetingServer silent;   // accepts and never says a word
    if (!silent.isListening()) {
        std::fprintf(stderr, "no loopback server\n");
        return 1;
    }

    std::vector<double> closed;
    std::vector<double> socketGone;
    for (int i = 0; i < runs; ++i) {
        WndAMain window;
        window.show();
        QString host = QStringLiteral("127.0.0.1:") + silent.portText();
        QString user = QStringLiteral("admin");
        QString passwd = QStringLiteral("secret");
        const int before = silent.accepted();
        window.actionConnect(10000, host, user, passwd, false);
        // The attempt is under way: the server has the connection.
        if (!spin(2000, [&] { return silent.accepted() > before; })) {
            std::fprintf(stderr, "run %d: the attempt never reached the server\n", i);
            return 1;
        }
        const int closedBefore = silent.closedByClient();
        const auto start = Clock::now();
        window.close();
        if (!spin(5000, [&] { return !window.isVisible(); })) {
            std::fprintf(stderr, "run %d: the window did not close\n", i);
            return 1;
        }
        closed.push_back(since(start));
        if (!spin(5000, [&] { return silent.closedByClient() > closedBefore; })) {
            std::fprintf(stderr, "run %d: the attempt's socket stayed open\n", i);
            return 1;
        }
        socketGone.push_back(since(start));
    }
    std::printf("Close request during an attempt on a silent loopback server, %d runs\n", runs);
    const Figures window = figures(closed);
    const Figures socket = figures(socketGone);
    print("request to the window closed", window);
    print("request to the socket closed at the server", socket);
    std::printf("%-44s %8.3f ms (aim: well under %.0f ms)   %s\n", "slowest of both", std::max(window.high, socket.high),
                AimMs, std::max(window.high, socket.high) < AimMs ? "within aim" : "ABOVE AIM");
    return 0;
}
