// Start-up of the console to an idle main window, with 20 plug-ins beside it
// and the splash and connect dialog off, against a bare Qt main window with
// an MDI area (bench_baremain) measured in the same run.
//
//   bench_startup [runs]        (default 15 runs of each, alternating)
//
// Each run starts the program fresh from a private folder and HOME, under
// QT_QPA_PLATFORM (offscreen unless set), and takes the wall time from the
// start until the program reports that its event loop first waits (the
// console through its "tovan.startup" diagnostics), and the peak resident
// memory (VmHWM in /proc/<pid>/status) at that moment. Medians are printed,
// with the ratios to the bare window; the aim is at most 1.3 times its time
// and 1.2 times its memory. The console without plug-ins is measured too, to
// show what the plug-in scan (each module loaded, asked for its metadata and
// unloaded) adds.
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
#include <string>
#include <vector>

extern char **environ;

namespace {

using Bench::Clock;

constexpr int PluginCount = 20;
constexpr double TimeAim = 1.3;
constexpr double MemoryAim = 1.2;

struct Sample
{
    double ms = -1;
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

    // The console's folder as installed: program, SDK library, 20 plug-ins.
    // Copies, not links: the console settles in its real folder.
    const QString out = QString::fromUtf8(TOVAN_OUTPUT_DIR);
    const QString program = dir.filePath(QStringLiteral("console"));
    QDir().mkpath(program);
    bool ok = copyExecutable(out + QStringLiteral("/tadmin"), program + QStringLiteral("/tadmin"))
        && QFile::copy(out + QStringLiteral("/libtovansdk.so.1"), program + QStringLiteral("/libtovansdk.so.1"))
        && copyExecutable(QString::fromUtf8(TOVAN_BARE_PROGRAM), dir.filePath(QStringLiteral("baremain")));
    for (int i = 1; ok && i <= PluginCount; ++i)
        ok = QFile::copy(QString::fromUtf8(TOVAN_BENCH_PLUGIN),
                         program + QStringLiteral("/plugin%1.dll").arg(i, 2, 10, QLatin1Char('0')));
    // The same without plug-ins, to tell the console's own share from theirs.
    const QString alone = dir.filePath(QStringLiteral("alone"));
    QDir().mkpath(alone);
    ok = ok && copyExecutable(out + QStringLiteral("/tadmin"), alone + QStringLiteral("/tadmin"))
        && QFile::copy(out + QStringLiteral("/libtovansdk.so.1"), alone + QStringLiteral("/libtovansdk.so.1"));
    // Settings: no splash, no connect dialog.
    const QString home = dir.filePath(QStringLiteral("home"));
    QDir().mkpath(home + QStringLiteral("/.config"));
    QFile settings(home + QStringLiteral("/.config/Tovan.conf"));
    ok = ok && settings.open(QIODevice::WriteOnly)
        && settings.write("[Admin]\nshow_main_splash=false\nshow_connect_dialog=false\n") > 0;
    settings.close();
    QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!ok) {
        std::fprintf(stderr, "cannot set up %s\n", qPrintable(dir.path()));
        return 1;
    }

    const QByteArray homeBytes = QFile::encodeName(home);
    const auto replaced = [](const std::string &entry) {
        for (const char *name : {"HOME=", "XDG_CONFIG_HOME=", "XDG_RUNTIME_DIR=", "QT_LOGGING_RULES=",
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

    const std::string console = QFile::encodeName(program + QStringLiteral("/tadmin")).toStdString();
    const std::string consoleAlone = QFile::encodeName(alone + QStringLiteral("/tadmin")).toStdString();
    const std::string bare = QFile::encodeName(dir.filePath(QStringLiteral("baremain"))).toStdString();
    const char *consoleIdle = "tovan.startup: idle";

    // One unmeasured start of each warms the file cache.
    runOnce(console, env, consoleIdle);
    runOnce(consoleAlone, env, consoleIdle);
    runOnce(bare, env, "idle");

    std::vector<double> consoleMs, consoleMiB, aloneMs, aloneMiB, bareMs, bareMiB;
    for (int i = 0; i < runs; ++i) {
        const Sample c = runOnce(console, env, consoleIdle);
        const Sample a = runOnce(consoleAlone, env, consoleIdle);
        const Sample b = runOnce(bare, env, "idle");
        if (c.ms < 0 || a.ms < 0 || b.ms < 0)
            return 1;
        consoleMs.push_back(c.ms);
        consoleMiB.push_back(c.peakMiB);
        aloneMs.push_back(a.ms);
        aloneMiB.push_back(a.peakMiB);
        bareMs.push_back(b.ms);
        bareMiB.push_back(b.peakMiB);
    }

    const double cm = median(consoleMs), bm = median(bareMs);
    const double cr = median(consoleMiB), br = median(bareMiB);
    std::printf("start to idle main window, median of %d runs (%s)\n", runs,
                env.back().c_str() + std::strlen("QT_QPA_PLATFORM="));
    std::printf("  console, %d plug-ins   %8.1f ms   peak RSS %7.1f MiB\n", PluginCount, cm, cr);
    std::printf("  console, no plug-in    %8.1f ms   peak RSS %7.1f MiB\n", median(aloneMs), median(aloneMiB));
    std::printf("  bare main window + MDI %8.1f ms   peak RSS %7.1f MiB\n", bm, br);
    std::printf("  ratio                  %8.2f x (aim <= %.1f)   %5.2f x (aim <= %.1f)   %s\n", cm / bm, TimeAim,
                cr / br, MemoryAim, cm / bm <= TimeAim && cr / br <= MemoryAim ? "within aim" : "ABOVE AIM");
    return 0;
}
