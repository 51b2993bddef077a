// Loopback timings of the connect path's parts: the server probe against a
// bare connect plus seven-byte read, and the plug-in scan of a folder of 50
// candidate modules. Prints medians; run from a quiet machine.
#include "benchutil.h"
#include "greetingserver.h"
#include "pluginregistry.h"
#include "serverprobe.h"

#include <tovan/kontcontainer.h>
#include <tovan/plugininterface.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace Bench;

bool probeOnce(const QString &port)
{
    ServerProbe probe(QStringLiteral("127.0.0.1"), port);
    probe.run();
    probe.closeSocket();
    return probe.m_ok;
}

// As the connect workflow starts it: a detached worker, the caller polling
// the done flag (here without the workflow's 5 ms sleeps).
bool probeDetached(const QString &port)
{
    auto probe = std::make_shared<ServerProbe>(QStringLiteral("127.0.0.1"), port);
    ServerProbe::startDetached(probe);
    while (!probe->done())
        std::this_thread::yield();
    probe->closeSocket();
    return probe->m_ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = 500;

    GreetingServer server(GreetingServer::greeting(20, 4242, 5, 3), GreetingServer::After::Close);
    if (!server.isListening()) {
        std::fprintf(stderr, "no loopback server\n");
        return 1;
    }
    const QString port = server.portText();
    std::printf("Loopback greeting, %d runs each\n", runs);
    // Warm up both paths once before timing.
    bareConnect(server.port());
    probeOnce(port);
    print("bare connect + 7-byte read", measure(runs, [&] { return bareConnect(server.port()); }));
    print("ServerProbe::run", measure(runs, [&] { return probeOnce(port); }));
    print("ServerProbe on a detached worker", measure(runs, [&] { return probeDetached(port); }));

    const QString good = QStringLiteral(TOVAN_FIXTURE_DIR "/good.dll");
    QTemporaryDir dir;
    for (int i = 0; i < 50; ++i) {
        if (!QFile::copy(good, dir.filePath(QStringLiteral("plugin%1.dll").arg(i, 2, 10, QLatin1Char('0'))))) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(good));
            return 1;
        }
    }
    const int scans = 20;
    std::printf("\nPlug-in scan of 50 candidate modules, %d scans\n", scans);
    print("registerPlugins", measure(scans, [&] {
              KontContainer container;
              container.setRunInt(0, TovanKeys::Modules, 10000);
              registerPlugins(container, dir.path());
              return container.runInt(0, TovanKeys::Modules) == 10050;
          }));
    return 0;
}
