// Loopback timing of a whole connection: from the main window's connect call
// (progress window, not the plug-in splash) to the fixture plug-in's main
// function, which the call reaches before it returns; against a bare TCP
// connect plus seven-byte read in the same run. Prints medians.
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

} // namespace

int main(int argc, char **argv)
{
    isolate();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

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
    const Figures bare = measure(runs, [&] { return bareConnect(server.port()); });
    const Figures full = measure(runs, connectOnce);
    print("bare connect + 7-byte read", bare);
    print("actionConnect to the plug-in's main function", full);
    if (bare.median < 0 || full.median < 0)
        return 1;
    std::printf("%-44s %8.3f ms (aim: at most 10 ms)\n", "difference of medians", full.median - bare.median);
    return 0;
}
