// Start-up of the console to an idle main window, with the splash and
// connect dialog off, against a bare Qt program of the same shape
// (bench_baremain: the same menu bar, toolbars, status bar, MDI area and
// control socket, and nothing of the console's own) measured in the same run.
//
//   bench_startup [runs]        (default 15 runs of each, in turn)
//
// The console runs from three folders: with 20 plug-ins (copies of the demo
// plug-in), with none and with 100. What the console remembers of its
// plug-ins from one start to the next (in the user's cache folder) is there
// for these runs, as on every start but the first after a plug-in changed;
// that first start is measured apart, with 20 plug-ins and nothing
// remembered. The demo plug-in carries its metadata record, so even then no
// module is loaded: the scan reads each record from its file. Each run starts a program fresh from a
// private folder and HOME, under QT_QPA_PLATFORM (offscreen unless set), and
// takes, until the program reports that its event loop first waits (the
// console through its "tovan.startup" diagnostics), the wall time since the
// start, the processor time of all its threads and the peak resident memory
// (VmHWM in /proc/<pid>/status). Medians are printed with the ratios to the
// bare program, and the cost of one plug-in: the slope of the medians over 0,
// 20 and 100 plug-ins. Aims, judged on processor time (on a shared machine
// wall time mostly measures the wait for a processor): the console with 20
// plug-ins at most 1.15 times the bare program's time and 1.2 times its
// memory, at most 0.3 ms per plug-in, and the first start with 20 plug-ins
// at most 1.10 times the bare program's time.
#include "benchutil.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

extern char **environ;

namespace {

using Bench::Clock;

constexpr int PluginCounts[] = {0, 20, 100};
constexpr size_t ComparedKind = 1; // the console held against the bare program
constexpr int ComparedCount = PluginCounts[ComparedKind];
static_assert(PluginCounts[0] == 0, "the first folder is the one without plug-ins");
constexpr double TimeAim = 1.15;
constexpr double FirstStartAim = 1.10;
constexpr double MemoryAim = 1.2;
constexpr double PerPluginAimMs = 0.3;

struct Sample
{
    double ms = -1;
    double cpuMs = -1;
    double peakMiB = -1;
};

double peakResidentMiB(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// Starts program with env, waits for marker on its standard error, measures,
// then ends it with SIGTERM (the console closes as asked; the bare window
// just dies) and reaps it.
Sample runOnce(const std::string &program, const std::vector<std::string> &env, const char *marker)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char *> envp;
    for (const std::string &e : env)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};

    pid_t pid = 0;
    const auto start = Clock::now();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(spawned));
        return {};
    }

    Sample sample;
    std::string output;
    char buffer[4096];
    const auto deadline = start + std::chrono::seconds(60);
    while (Clock::now() < deadline) {
        pollfd p{pipeFds[0], POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        output.append(buffer, size_t(n));
        if (output.find(marker) != std::string::npos) {
            sample.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            sample.cpuMs = Bench::cpuMilliseconds(pid);
            sample.peakMiB = peakResidentMiB(pid);
            break;
        }
    }
    ::kill(pid, SIGTERM);
    // Drain, so a program writing on its way out never blocks on the pipe.
    while (::read(pipeFds[0], buffer, sizeof buffer) > 0) {
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (sample.ms < 0)
        std::fprintf(stderr, "%s never reported idle:\n%s\n", program.c_str(), output.c_str());
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Least-squares slope of y over x.
double slope(const std::vector<double> &x, const std::vector<double> &y)
{
    const double n = double(x.size());
    double mx = 0, my = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        mx += x[i] / n;
        my += y[i] / n;
    }
    double covariance = 0, variance = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        covariance += (x[i] - mx) * (y[i] - my);
        variance += (x[i] - mx) * (x[i] - mx);
    }
    return variance > 0 ? covariance / variance : 0;
}

bool copyExecutable(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to)
        && QFile::setPermissions(to, QFile::permissions(to) | QFile::ExeOwner | QFile::ExeUser);
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tovan-bench-startup-XXXXXX"));
    if (!dir.isValid())
        return 1;

    // The console's folders as installed: program, SDK library, plug-ins.
    // Copies, not links: the console settles in its real folder, and every
    // plug-in is a file of its own as installed plug-ins are.
    const QString out = QString::fromUtf8(TOVAN_OUTPUT_DIR);
    bool ok = copyExecutable(QString::fromUtf8(TOVAN_BARE_PROGRAM), dir.filePath(QStringLiteral("baremain")));
    std::vector<std::string> consoles;
    for (int count : PluginCounts) {
        const QString folder = dir.filePath(QStringLiteral("console%1").arg(count));
        ok = ok && QDir().mkpath(folder)
            && copyExecutable(out + QStringLiteral("/tadmin"), folder + QStringLiteral("/tadmin"))
            && QFile::copy(out + QStringLiteral("/libtovansdk.so.1"), folder + QStringLiteral("/libtovansdk.so.1"));
        for (int i = 1; ok && i <= count; ++i)
            ok = QFile::copy(QString::fromUtf8(TOVAN_BENCH_PLUGIN),
                             folder + QStringLiteral("/plugin%1.dll").arg(i, 3, 10, QLatin1Char('0')));
        consoles.push_back(QFile::encodeName(folder + QStringLiteral("/tadmin")).toStdString());
    }
    // Settings: no splash, no connect dialog, and the window where and as
    // large as bench_baremain puts its own.
    const QString home = dir.filePath(QStringLiteral("home"));
    QDir().mkpath(home + QStringLiteral("/.config"));
    QFile settings(home + QStringLiteral("/.config/Tovan.conf"));
    ok = ok && settings.open(QIODevice::WriteOnly)
        && settings.write("[Admin]\nshow_main_splash=false\nshow_connect_dialog=false\n"
                          "width=800\nheight=600\nx=30\ny=30\nmaximized=false\n") > 0;
    settings.close();
    QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!ok) {
        std::fprintf(stderr, "cannot set up %s\n", qPrintable(dir.path()));
        return 1;
    }

    const QByteArray homeBytes = QFile::encodeName(home);
    const auto replaced = [](const std::string &entry) {
        for (const char *name : {"HOME=", "XDG_CONFIG_HOME=", "XDG_CACHE_HOME=", "XDG_RUNTIME_DIR=", "QT_LOGGING_RULES=",
                                 "QT_QPA_PLATFORM=", "LD_LIBRARY_PATH="})
            if (entry.rfind(name, 0) == 0)
                return true;
        return false;
    };
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e)
        if (!replaced(*e))
            env.emplace_back(*e);
    env.push_back("HOME=" + homeBytes.toStdString());
    env.push_back("XDG_CONFIG_HOME=" + homeBytes.toStdString() + "/.config");
    env.push_back("XDG_RUNTIME_DIR=" + homeBytes.toStdString());
    env.push_back("QT_LOGGING_RULES=tovan.startup.debug=true");
    env.push_back(std::string("QT_QPA_PLATFORM=") + (std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "offscreen"));

    const std::string bare = QFile::encodeName(dir.filePath(QStringLiteral("baremain"))).toStdString();
    const char *consoleIdle = "tovan.startup: idle";
    const size_t kinds = std::size(PluginCounts);

    // One unmeasured start of each warms the file cache.
    runOnce(bare, env, "idle");
    for (const std::string &console : consoles)
        runOnce(console, env, consoleIdle);

    // The first start after plug-ins were installed or changed: nothing is
    // remembered from an earlier scan.
    const QString remembered = dir.filePath(QStringLiteral("first-start-cache"));
    std::vector<std::string> firstEnv = env;
    firstEnv.push_back("XDG_CACHE_HOME=" + QFile::encodeName(remembered).toStdString());
    const std::string &firstStartConsole = consoles[ComparedKind];
    std::vector<double> firstMs, firstCpu, firstMiB;

    std::vector<double> bareMs, bareCpu, bareMiB;
    std::vector<std::vector<double>> consoleMs(kinds), consoleCpu(kinds), consoleMiB(kinds);
    for (int i = 0; i < runs; ++i) {
        QDir(remembered).removeRecursively();
        const Sample f = runOnce(firstStartConsole, firstEnv, consoleIdle);
        if (f.ms < 0)
            return 1;
        firstMs.push_back(f.ms);
        firstCpu.push_back(f.cpuMs);
        firstMiB.push_back(f.peakMiB);
        const Sample b = runOnce(bare, env, "idle");
        if (b.ms < 0)
            return 1;
        bareMs.push_back(b.ms);
        bareCpu.push_back(b.cpuMs);
        bareMiB.push_back(b.peakMiB);
        for (size_t k = 0; k < kinds; ++k) {
            const Sample c = runOnce(consoles[k], env, consoleIdle);
            if (c.ms < 0)
                return 1;
            consoleMs[k].push_back(c.ms);
            consoleCpu[k].push_back(c.cpuMs);
            consoleMiB[k].push_back(c.peakMiB);
        }
    }

    const double bm = median(bareMs), bc = median(bareCpu), br = median(bareMiB);
    std::printf("start to idle main window, median of %d runs (%s)\n", runs,
                env.back().c_str() + std::strlen("QT_QPA_PLATFORM="));
    std::printf("                              wall time          processor time      peak RSS\n");
    std::printf("  bare program, same shape   %8.1f ms          %8.1f ms         %7.1f MiB\n", bm, bc, br);
    std::vector<double> counts, wall, cpu;
    double cc = 0, cr = 0;
    for (size_t k = 0; k < kinds; ++k) {
        const double m = median(consoleMs[k]), c = median(consoleCpu[k]), r = median(consoleMiB[k]);
        std::printf("  console, %3d plug-ins      %8.1f ms %5.2f x  %8.1f ms %5.2f x  %7.1f MiB %5.2f x\n",
                    PluginCounts[k], m, m / bm, c, c / bc, r, r / br);
        counts.push_back(PluginCounts[k]);
        wall.push_back(m);
        cpu.push_back(c);
        if (k == ComparedKind) {
            cc = c;
            cr = r;
        }
    }
    const double wallSlope = slope(counts, wall), cpuSlope = slope(counts, cpu);
    std::printf("  per plug-in                %8.3f ms          %8.3f ms\n", wallSlope, cpuSlope);
    const double fm = median(firstMs), fc = median(firstCpu), fr = median(firstMiB);
    std::printf("  first start, %3d plug-ins  %8.1f ms %5.2f x  %8.1f ms %5.2f x  %7.1f MiB %5.2f x\n"
                "    (nothing remembered from an earlier start: modules with a metadata record are read\n"
                "     from their files, older ones examined in a separate process; %.3f ms each)\n",
                ComparedCount, fm, fm / bm, fc, fc / bc, fr, fr / br, (fc - cpu.front()) / ComparedCount);
    // Processor time decides: on a shared machine wall time mostly measures
    // the wait for a processor.
    const bool within = cc / bc <= TimeAim && cr / br <= MemoryAim && cpuSlope <= PerPluginAimMs
                     && fc / bc <= FirstStartAim;
    std::printf("  aims: %d plug-ins at most %.2f x the bare program's time and %.1f x its memory,\n"
                "        at most %.1f ms per plug-in, the first start at most %.2f x (processor time): %s\n",
                ComparedCount, TimeAim, MemoryAim, PerPluginAimMs, FirstStartAim, within ? "within aim" : "ABOVE AIM");
    return 0;
}
