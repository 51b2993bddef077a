// Timing and set-up helpers shared by the benchmarks.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace Bench {

// Processor time the program's threads have had so far (the first field of
// /proc/<pid>/task/<tid>/schedstat, in nanoseconds); -1 when none can be
// read. On a busy machine it leaves out the time spent waiting for a
// processor, which wall time does not.
inline double cpuMilliseconds(pid_t pid)
{
    QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    double ns = 0;
    bool any = false;
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        bool ok = false;
        const double value = stat.readAll().split(' ').value(0).toDouble(&ok);
        if (ok) {
            ns += value;
            any = true;
        }
    }
    return any ? ns / 1e6 : -1;
}


using Clock = std::chrono::steady_clock;

// A private HOME with its settings, data and cache folders, made before the
// application object, so a benchmark never touches the user's files.
inline QTemporaryDir &isolate()
{
    static QTemporaryDir home;
    const QByteArray path = home.path().toLocal8Bit();
    ::setenv("HOME", path.constData(), 1);
    ::setenv("XDG_CONFIG_HOME", (path + "/.config").constData(), 1);
    ::setenv("XDG_DATA_HOME", (path + "/.local/share").constData(), 1);
    ::setenv("XDG_CACHE_HOME", (path + "/.cache").constData(), 1);
    ::setenv("XDG_RUNTIME_DIR", path.constData(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return home;
}

struct Figures
{
    double median;
    double low;
    double high;
};

// Median, lowest and 90th percentile of a set of times.
inline Figures figures(std::vector<double> times)
{
    if (times.empty())
        return {-1, -1, -1};
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front(), times[times.size() * 9 / 10]};
}

// Milliseconds per call: median, fastest and 90th percentile of runs calls.
inline Figures measure(int runs, const std::function<bool()> &call)
{
    std::vector<double> times;
    times.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        if (!call()) {
            std::fprintf(stderr, "run %d failed\n", i);
            return {-1, -1, -1};
        }
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return figures(std::move(times));
}

inline void print(const char *what, const Figures &f)
{
    std::printf("%-44s median %8.3f ms   min %8.3f ms   p90 %8.3f ms\n", what, f.median, f.low, f.high);
}

// A bare TCP connect to loopback plus a read of the seven-byte greeting.
inline bool bareConnect(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    unsigned char greeting[7];
    size_t got = 0;
    while (ok && got < sizeof greeting) {
        const ssize_t n = ::recv(fd, greeting + got, sizeof greeting - got, 0);
        ok = n > 0;
        got += ok ? size_t(n) : 0;
    }
    ::close(fd);
    return ok;
}

} // namespace Bench
