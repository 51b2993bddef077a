// tadmin-examine <absolute path of module>
//
// Examines one plug-in module in a process of its own, for the console's
// plug-in scan (ModuleExaminer): loads it, checks its "init_interface"
// record, calls its init function and hands back the metadata it returned.
// A module that crashes, aborts, hangs or ends the process while it is
// loaded or initialised takes only this process down; the console reads why
// from the way it ended.
//
// The answer (examineanswer.h) goes to the pipe the console gives as
// standard output; then the process leaves at once, without unloading the
// module or running any static destructor, whose code may crash as well.

#include "examineanswer.h"
#include "moduleloader.h"
#include "modulerecord.h"
#include "pluginregistry.h"
#include "registrycache.h"

#include <tovan/plugininterface.h>

#include <QCoreApplication>
#include <QFile>

#include <cxxabi.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <exception>

// In a sanitizer build, a module's fault must reach the console as the signal
// it is, not as the sanitizer's report and exit; and a module that ends the
// process through exit() leaves its memory behind by its own choice.
#if defined(__SANITIZE_ADDRESS__)
#define TOVAN_EXAMINE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOVAN_EXAMINE_SANITIZED 1
#endif
#endif
#ifdef TOVAN_EXAMINE_SANITIZED
extern "C" __attribute__((visibility("default"), used)) const char *__asan_default_options()
{
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0";
}
extern "C" __attribute__((visibility("default"), used)) int __lsan_is_turned_off()
{
    return 1;
}
#endif

namespace {

int answerFd = -1;

[[noreturn]] void reply(char status, const QByteArray &payload)
{
    const QByteArray answer = ExamineAnswer::make(status, payload);
    qsizetype done = 0;
    while (answerFd >= 0 && done < answer.size()) {
        const ssize_t put = ::write(answerFd, answer.constData() + done, size_t(answer.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            break;
        done += put;
    }
    ::_exit(0);
}

[[noreturn]] void reply(char status, const QString &reason)
{
    reply(status, reason.toUtf8());
}

// The console's pipe moves to a descriptor of its own, and standard input and
// output become /dev/null, before any code of the module runs: whatever the
// module prints cannot mix into the answer. Standard error stays the
// console's, for the module's and Qt's warnings.
bool keepAnswerApart()
{
    answerFd = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (answerFd < 0)
        return false;
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0)
        return false;
    const bool moved = ::dup2(null, STDIN_FILENO) >= 0 && ::dup2(null, STDOUT_FILENO) >= 0;
    if (null > STDOUT_FILENO)
        ::close(null);
    return moved;
}

} // namespace

int main(int argc, char **argv)
{
    // Nothing of the examination outlives the console, and a module that
    // crashes at every start leaves no core file each time.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);

    if (!keepAnswerApart()) {
        // Without its own answer descriptor the process cannot answer at
        // all; the console takes the exit status.
        if (answerFd < 0)
            return 2;
        reply(ExamineAnswer::NotLoaded, QStringLiteral("the examining process cannot open /dev/null"));
    }
    if (argc != 2)
        reply(ExamineAnswer::NotLoaded, QStringLiteral("usage: tadmin-examine <absolute path of module>"));
    const QString path = QFile::decodeName(argv[1]);

    // Some modules' init code expects an application object; the core one
    // costs little and opens no window. Under the console's name, so what a
    // module looks up by it (settings, data folders) is the console's. An
    // image a module encodes for its metadata gets the 96 dots per inch of
    // the usual screen, not the 100 a process without any screen assumes, so
    // its bytes are the ones a console on such a screen would get.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    int applicationArgc = 1;
    QCoreApplication application(applicationArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tadmin"));

    QString error;
    const quintptr module = loadModule(path, &error);
    if (!module)
        reply(ExamineAnswer::NotLoaded, error);
    const TovanInitInterface *record = resolveInterface(module);
    const QString refusal = interfaceRefusal(record);
    if (!refusal.isEmpty())
        reply(ExamineAnswer::Refused, refusal);

    KontContainer *metadata = nullptr;
    const QString threw = QStringLiteral("its init function threw a C++ exception");
    try {
        metadata = record->initFunction();
    } catch (const abi::__forced_unwind &) {
        // A thread cancelled or ended through pthread_exit() unwinds this way
        // and must go on unwinding.
        throw;
    } catch (const std::exception &exception) {
        reply(ExamineAnswer::Refused, threw + QStringLiteral(": ") + QString::fromUtf8(exception.what()));
    } catch (...) {
        reply(ExamineAnswer::Refused, threw);
    }
    reply(ExamineAnswer::Registered, encodeRecord(PluginMetadata::fromPlugin(metadata)));
}
