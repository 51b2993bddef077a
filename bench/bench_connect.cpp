// Loopback timing of a whole connection: from the main window's connect call
// (progress window, not the plug-in splash) to the fixture plug-in's main
// function, which the call reaches before it returns; against a bare TCP
// connect plus seven-byte read, the two timed in turn in every run. Prints
// medians and what the console adds; the aim is at most 1 ms.
//
//   bench_connect [runs]        (default 200)
//
// Runs headless in a private HOME, so it never touches the user's settings.
#include "benchutil.h"
#include "greetingserver.h"
#include "messagebox.h"
#include "wndamain.h"

#include <tovan/kontcontainer.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using namespace Bench;

// What a whole connection may add to the bare connect and read.
constexpr double AddedAimMs = 1.0;

} // namespace

int main(int argc, char **argv)
{
    isolate();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    int failures = 0;
    ConsoleMessage::setHandler([&failures](QMessageBox::Icon, const QString &text) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        ++failures;
    });
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tovan"))
        .setValue(QStringLiteral("Admin/show_plugin_splash"), false);

    QTemporaryDir plugins;
    if (!QFile::copy(QStringLiteral(TOVAN_FIXTURE_DIR "/good.dll"), plugins.filePath(QStringLiteral("good.dll")))) {
        std::fprintf(stderr, "cannot copy good.dll from %s\n", TOVAN_FIXTURE_DIR);
        return 1;
    }
    WndAMain::setPluginDirectory(plugins.path());
    WndAMain window;
    KontContainer &container = window.container();
    const QString calls = FixtureTrace::Calls;

    // The greeting and the byte the plug-in reads after it.
    GreetingServer server(GreetingServer::greeting(20, 4242, 5, 3) + QByteArray(1, '\x5a'),
                          GreetingServer::After::Close);
    if (!server.isListening()) {
        std::fprintf(stderr, "no loopback server\n");
        return 1;
    }

    auto connectOnce = [&] {
        const int before = container.runInt(FixtureTrace::Section, calls);
        QString host = QStringLiteral("127.0.0.1:") + server.portText();
        QString user = QStringLiteral("admin");
        QString passwd = QStringLiteral("secret");
        window.actionConnect(10000, host, user, passwd, false);
        return failures == 0 && container.runInt(FixtureTrace::Section, calls) == before + 1;
    };

    // The first connection loads the module; the runs after it find it loaded.
    const auto firstStart = Clock::now();
    if (!bareConnect(server.port()) || !connectOnce()) {
        std::fprintf(stderr, "first connection failed\n");
        return 1;
    }
    const double first = std::chrono::duration<double, std::milli>(Clock::now() - firstStart).count();
    std::printf("Loopback connection with the progress window, %d runs each\n", runs);
    std::printf("%-44s %8.3f ms\n", "first connection (loads the module)", first);
    // Side by side: each run times a bare connect and then a whole
    // connection, so both see the same load on the machine.
    std::vector<double> bareTimes, fullTimes, differences;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        const bool bareOk = bareConnect(server.port());
        const auto t1 = Clock::now();
        const bool fullOk = connectOnce();
        const auto t2 = Clock::now();
        if (!bareOk || !fullOk) {
            std::fprintf(stderr, "run %d failed\n", i);
            return 1;
        }
        bareTimes.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        fullTimes.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        differences.push_back(fullTimes.back() - bareTimes.back());
    }
    const Figures bare = figures(bareTimes);
    const Figures full = figures(fullTimes);
    const Figures added = figures(differences);
    print("bare connect + 7-byte read", bare);
    print("actionConnect to the plug-in's main function", full);
    print("added by the console (per run)", added);
    std::printf("%-44s %8.3f ms (aim: at most %.1f ms)   %s\n", "added, median", added.median, AddedAimMs,
                added.median <= AddedAimMs ? "within aim" : "ABOVE AIM");
    return 0;
}
