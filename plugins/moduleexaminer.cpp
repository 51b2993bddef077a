#include "moduleexaminer.h"
#include "examine/examineanswer.h"
#include "modulerecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QtEndian>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// Far above the largest record (32 MiB with its images) with its header; a
// process whose answer would be larger is stopped, so a flood costs no more
// memory.
constexpr qsizetype AnswerLimit = 40 * 1024 * 1024;
// The answer pipe's size asked for: 1 MiB, what an unprivileged process may
// have by default, instead of 64 KiB.
constexpr int PipeBytes = 1024 * 1024;
// How often a process is looked at when the kernel gives no descriptor that
// tells of its end.
constexpr int LookIntervalMs = 10;

QString &programOverride()
{
    static QString path;
    return path;
}

// The console's environment, with QT_QPA_PLATFORM=offscreen so that a module
// touching GUI classes cannot open a window. Copied once per examine() call.
class Environment
{
public:
    Environment()
    {
        static const char platform[] = "QT_QPA_PLATFORM=";
        for (char **entry = environ; entry && *entry; ++entry) {
            if (std::strncmp(*entry, platform, sizeof platform - 1) != 0)
                m_entries.emplace_back(*entry);
        }
        m_entries.emplace_back("QT_QPA_PLATFORM=offscreen");
        for (QByteArray &entry : m_entries)
            m_pointers.push_back(entry.data());
        m_pointers.push_back(nullptr);
    }
    char *const *get() const { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_entries;
    std::vector<char *> m_pointers;
};

// One examining process while it runs.
struct Examinee
{
    std::size_t index = 0;      // its module's place in the paths
    pid_t pid = -1;
    int output = -1;            // its answer pipe's read end, non-blocking; -1 once at the end
    int ended = -1;             // readable once it has ended (a pidfd); -1 when there is none
    Clock::time_point deadline;
    QByteArray answer;
    bool tooLarge = false;      // its answer announces more than AnswerLimit
    bool overlong = false;      // more came than its answer announces
};

Examination refused(const QString &reason)
{
    Examination examination;
    examination.outcome = Examination::Outcome::Refused;
    examination.reason = printableText(reason);
    return examination;
}

Examination notLoaded(const QString &reason)
{
    Examination examination;
    examination.outcome = Examination::Outcome::NotLoaded;
    examination.reason = printableText(reason);
    return examination;
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString signalName(int signal)
{
    if (const char *abbreviation = ::sigabbrev_np(signal))
        return QStringLiteral("SIG") + QLatin1String(abbreviation);
    return QStringLiteral("signal %1").arg(signal);
}

// Starts the examining program for one module. False, with the examination
// filled in, when it could not be started.
bool start(const QByteArray &program, const QString &module, const Environment &environment, int timeLimitMs,
           Examinee *examinee, Examination *failure)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        *failure = notLoaded(QStringLiteral("the examining process cannot be started: %1").arg(errorText(errno)));
        return false;
    }
    // The pipe becomes the child's standard output (the copy loses its
    // close-on-exec flag), standard input is /dev/null, and no other
    // descriptor of the console's reaches it, whether it was opened
    // close-on-exec or not.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // A process group of its own, so that whatever the module starts is
    // killed with it; and none of the console's blocked or ignored signals.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t none;
    sigset_t all;
    ::sigemptyset(&none);
    ::sigfillset(&all);
    ::posix_spawnattr_setpgroup(&attributes, 0);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &all);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    QByteArray programArgument = program;
    QByteArray moduleArgument = QFile::encodeName(module);
    char *arguments[] = {programArgument.data(), moduleArgument.data(), nullptr};
    pid_t pid = -1;
    // Fails with the exec's error when the program cannot be run.
    const int error = ::posix_spawn(&pid, program.constData(), &actions, &attributes, arguments, environment.get());
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (error != 0) {
        ::close(pipe[0]);
        const QString name = QFile::decodeName(program);
        // Not remembered by the scan, so a module is examined again once
        // the program is back.
        *failure = error == ENOENT || error == ENOTDIR
                       ? notLoaded(QStringLiteral("the examining program \"%1\" is missing").arg(name))
                       : notLoaded(QStringLiteral("the examining program \"%1\" cannot be started: %2")
                                       .arg(name, errorText(error)));
        return false;
    }
    ::fcntl(pipe[0], F_SETFL, ::fcntl(pipe[0], F_GETFL) | O_NONBLOCK);
    // A larger pipe takes an answer with its images in one go, and a flood
    // in fewer turns of the loop; where the system allows less, the pipe
    // keeps its usual size.
    ::fcntl(pipe[0], F_SETPIPE_SZ, PipeBytes);
    examinee->pid = pid;
    examinee->output = pipe[0];
    // Through the system call: glibc 2.36's header declares pidfd_open()
    // without C linkage. The descriptor is close-on-exec.
    examinee->ended = int(::syscall(SYS_pidfd_open, pid, 0));
    examinee->deadline = Clock::now() + std::chrono::milliseconds(timeLimitMs);
    return true;
}

// Takes what the process has written so far, without waiting. Stops as soon
// as the answer cannot be a sound one within the limit: its header announces
// more, or more bytes came than it announced.
void readAnswer(Examinee &examinee)
{
    while (examinee.output >= 0 && !examinee.tooLarge && !examinee.overlong) {
        char chunk[65536];
        const ssize_t got = ::read(examinee.output, chunk, sizeof chunk);
        if (got > 0) {
            examinee.answer.append(chunk, got);
            if (examinee.answer.size() >= ExamineAnswer::HeaderSize) {
                const qsizetype announced =
                    ExamineAnswer::HeaderSize + qsizetype(qFromLittleEndian<quint32>(examinee.answer.constData() + 1));
                examinee.tooLarge = announced > AnswerLimit;
                examinee.overlong = !examinee.tooLarge && examinee.answer.size() > announced;
            }
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            if (got == 0 || errno != EAGAIN) {
                ::close(examinee.output);
                examinee.output = -1;
            }
            return;
        }
    }
}

// Whether the process has ended, leaving it unreaped.
bool hasEnded(const Examinee &examinee)
{
    siginfo_t info;
    info.si_pid = 0;
    if (::waitid(P_PID, id_t(examinee.pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return errno != EINTR; // reaped by someone else: nothing more to wait for
    return info.si_pid != 0;
}

Examination fromAnswer(const QByteArray &answer)
{
    if (answer.isEmpty())
        return refused(QStringLiteral("the examining process ended without an answer"));
    if (answer.size() < ExamineAnswer::HeaderSize)
        return refused(QStringLiteral("the examining process's answer is cut short"));
    const qsizetype length = qsizetype(qFromLittleEndian<quint32>(answer.constData() + 1));
    if (answer.size() - ExamineAnswer::HeaderSize < length)
        return refused(QStringLiteral("the examining process's answer is cut short"));
    if (answer.size() - ExamineAnswer::HeaderSize > length)
        return refused(QStringLiteral("the examining process's answer is longer than it says"));
    const QByteArray payload = answer.mid(ExamineAnswer::HeaderSize);
    switch (answer.at(0)) {
    case ExamineAnswer::Registered: {
        Examination examination;
        QString error;
        if (!decodeRecord(payload, &examination.metadata, &error))
            return refused(error);
        examination.outcome = Examination::Outcome::Registered;
        return examination;
    }
    case ExamineAnswer::Refused:
        return refused(QString::fromUtf8(payload));
    case ExamineAnswer::NotLoaded:
        return notLoaded(QString::fromUtf8(payload));
    default:
        return refused(QStringLiteral("the examining process's answer begins with an unknown byte"));
    }
}

// Ends an examination: kills the process (when it still runs) and whatever
// it started, reaps it and judges how it ended.
Examination finish(Examinee &examinee, bool timedOut, int timeLimitMs)
{
    // An ended process is still unreaped here, so its process group's id
    // cannot have been taken by anyone else. The process itself is killed
    // apart, in case the module moved it to another group.
    ::kill(examinee.pid, SIGKILL);
    ::kill(-examinee.pid, SIGKILL);
    if (!timedOut)
        readAnswer(examinee); // what it wrote just before it ended
    int status = 0;
    pid_t reaped = -1;
    do
        reaped = ::waitpid(examinee.pid, &status, 0);
    while (reaped < 0 && errno == EINTR);
    if (reaped < 0)
        status = 0; // reaped by someone else: only the answer tells
    if (examinee.output >= 0)
        ::close(examinee.output);
    if (examinee.ended >= 0)
        ::close(examinee.ended);
    examinee.output = examinee.ended = -1;

    if (examinee.tooLarge)
        return refused(QStringLiteral("it gave an answer larger than %1 MiB").arg(AnswerLimit / (1024 * 1024)));
    if (examinee.overlong)
        return fromAnswer(examinee.answer);
    if (timedOut)
        return refused(QStringLiteral("its init function did not return within %1 s")
                           .arg(QString::number(timeLimitMs / 1000.0)));
    if (WIFSIGNALED(status))
        return refused(QStringLiteral("it crashed while it was examined (%1)").arg(signalName(WTERMSIG(status))));
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return refused(QStringLiteral("it ended the examining process with exit status %1").arg(WEXITSTATUS(status)));
    return fromAnswer(examinee.answer);
}

} // namespace

QString ModuleExaminer::program()
{
    const QString &chosen = programOverride();
    if (!chosen.isEmpty())
        return chosen;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tadmin-examine");
}

void ModuleExaminer::setProgram(const QString &path)
{
    programOverride() = path;
}

std::vector<Examination> ModuleExaminer::examine(const QStringList &absolutePaths, int timeLimitMs)
{
    std::vector<Examination> results(std::size_t(absolutePaths.size()));
    if (results.empty())
        return results;
    timeLimitMs = std::max(timeLimitMs, 0);
    const QByteArray program = QFile::encodeName(ModuleExaminer::program());
    const Environment environment;
    const std::size_t most = std::size_t(std::max(1, 2 * QThread::idealThreadCount()));

    std::vector<Examinee> running;
    std::vector<pollfd> watched;
    std::size_t next = 0;
    for (;;) {
        while (next < results.size() && running.size() < most) {
            Examinee examinee;
            examinee.index = next;
            if (start(program, absolutePaths.at(qsizetype(next)), environment, timeLimitMs, &examinee, &results[next]))
                running.push_back(std::move(examinee));
            ++next;
        }
        if (running.empty())
            break;

        // Sleep until a process writes or ends, or the nearest limit is up.
        watched.clear();
        Clock::time_point wake = running.front().deadline;
        bool blind = false;
        for (const Examinee &examinee : running) {
            if (examinee.output >= 0)
                watched.push_back({examinee.output, POLLIN, 0});
            if (examinee.ended >= 0)
                watched.push_back({examinee.ended, POLLIN, 0});
            else
                blind = true;
            wake = std::min(wake, examinee.deadline);
        }
        long long waitMs =
            std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now()).count();
        waitMs = std::clamp<long long>(waitMs, 0, blind ? LookIntervalMs : INT_MAX);
        ::poll(watched.data(), nfds_t(watched.size()), int(waitMs)); // interrupted: look anyway

        const Clock::time_point now = Clock::now();
        for (auto it = running.begin(); it != running.end();) {
            readAnswer(*it);
            const bool ended = it->tooLarge || it->overlong || hasEnded(*it);
            if (ended || now >= it->deadline) {
                results[it->index] = finish(*it, !ended, timeLimitMs);
                it = running.erase(it);
            } else {
                ++it;
            }
        }
    }
    return results;
}
