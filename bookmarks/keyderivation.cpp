#include "keyderivation.h"

#include <sodium.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QSysInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Holds the user's input that reaches the application while a derivation
// runs and posts it again afterwards, in order. Input from the window system
// waits in its own queue (ExcludeUserInputEvents); this catches input posted
// or sent to a widget by other means, which that flag lets through.
class InputHold : public QObject
{
public:
    InputHold() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputHold() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        for (auto &[receiver, event] : m_held) {
            if (receiver)
                QCoreApplication::postEvent(receiver, event.release());
        }
    }
    InputHold(const InputHold &) = delete;
    InputHold &operator=(const InputHold &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!isUserInput(event->type()))
            return false;
        m_held.emplace_back(QPointer<QObject>(watched), std::unique_ptr<QEvent>(event->clone()));
        return true;
    }

private:
    // What the user does with the keyboard, mouse, pen or fingers; not the
    // enter, leave and hover events widgets make up from it.
    static bool isUserInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
        }
    }

    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_held;
};

class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

constexpr char kFolder[] = "tovan-admin";
constexpr char kFileName[] = "key-cost";
// The first line of the file; a later layout gets another.
constexpr char kFileTag[] = "tovan-admin key cost 1";
// The file is four short lines; anything longer is not one.
constexpr qsizetype kMaxFileBytes = 256;

// A plain decimal: digits only, no sign, no leading zero, no overflow.
std::optional<quint64> readNumber(QByteArrayView digits)
{
    if (digits.isEmpty() || digits.size() > 19 || (digits.size() > 1 && digits.front() == '0'))
        return std::nullopt;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    bool ok = false;
    const quint64 value = digits.toULongLong(&ok, 10);
    return ok ? std::optional<quint64>(value) : std::nullopt;
}

// A small regular file whole, read without following a link or waiting on a
// FIFO; nothing when it is missing, something else, or longer than limit.
std::optional<QByteArray> readSmallFile(const QString &path, qsizetype limit)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat info = {};
    QByteArray data;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
        data.resize(limit + 1);
        qsizetype got = 0;
        while (got < data.size()) {
            const ssize_t n = ::read(fd, data.data() + got, std::size_t(data.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            got += n;
        }
        data.truncate(got);
        ok = ok && got <= limit;
    }
    ::close(fd);
    return ok ? std::optional<QByteArray>(data) : std::nullopt;
}

// The stored cost, when the file is exactly what store() writes for machine
// and within plan.
std::optional<SealedForm::Parameters> readCost(const QString &path, const QByteArray &machine,
                                               const KeyCost::Plan &plan)
{
    const std::optional<QByteArray> data = readSmallFile(path, kMaxFileBytes);
    if (!data || !data->endsWith('\n'))
        return std::nullopt;
    const QList<QByteArray> lines = data->chopped(1).split('\n');
    if (lines.size() != 4 || lines.at(0) != kFileTag || lines.at(1) != "machine " + machine
        || !lines.at(2).startsWith("ops ") || !lines.at(3).startsWith("mem "))
        return std::nullopt;
    const std::optional<quint64> ops = readNumber(QByteArrayView(lines.at(2)).sliced(4));
    const std::optional<quint64> memory = readNumber(QByteArrayView(lines.at(3)).sliced(4));
    if (!ops || !memory || *ops < plan.leastOps || *ops > plan.mostOps || *memory != plan.memoryKiB)
        return std::nullopt;
    return SealedForm::Parameters{*ops, *memory};
}

// The console's own state folder, made for the owner only when missing.
bool makeFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isDir() && !info.isSymLink())
        return true;
    // Made by the XDG rules: the base folder for the owner only.
    const QString base = info.path();
    if (!QFileInfo(base).isDir() && !QDir().mkpath(base))
        return false;
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0)
        return errno == EEXIST && QFileInfo(folder).isDir();
    // Exactly 0700, whatever the umask took away.
    return ::chmod(path.constData(), 0700) == 0;
}

// Writes the cost for machine to path: a new file of the owner's only,
// renamed over the old one, so no reader ever sees half a file.
bool store(const QString &path, const QByteArray &machine, const SealedForm::Parameters &cost)
{
    if (!makeFolder(QFileInfo(path).path()))
        return false;
    const QByteArray content = QByteArray(kFileTag) + "\nmachine " + machine + "\nops "
        + QByteArray::number(cost.opsLimit) + "\nmem " + QByteArray::number(cost.memoryKiB) + '\n';
    QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
    // mkstemp makes the file 0600.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    qsizetype written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + written, std::size_t(content.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += n;
    }
    const bool ok = ::fchmod(fd, 0600) == 0 && written == content.size() && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok || ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

// Passes at plan's memory that take about its target time, from two
// measurements at its least passes (the faster counts: the other met a busy
// machine or memory not yet mapped).
std::optional<SealedForm::Parameters> calibrate(const KeyCost::Plan &plan, const KeyCost::Measure &measure)
{
    const SealedForm::Parameters probe{plan.leastOps, plan.memoryKiB};
    std::optional<double> fastest;
    for (int round = 0; round < 2; ++round) {
        const std::optional<double> seconds = measure(probe);
        if (!seconds)
            return std::nullopt;
        fastest = fastest ? std::min(*fastest, *seconds) : *seconds;
    }
    const double perPass = *fastest / double(plan.leastOps);
    const double target = std::chrono::duration<double>(plan.target).count();
    quint64 ops = plan.mostOps;
    if (perPass > 0 && target / perPass < double(plan.mostOps))
        ops = quint64(std::llround(target / perPass));
    return SealedForm::Parameters{qBound(plan.leastOps, ops, plan.mostOps), plan.memoryKiB};
}

} // namespace

namespace KeyDerivation {

bool onInterfaceThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && app->inherits("QGuiApplication") && QThread::currentThread() == app->thread()
        && !QCoreApplication::closingDown();
}

void run(const std::function<void()> &work)
{
    if (!onInterfaceThread()) {
        work();
        return;
    }
    const BusyCursor busy;
    QEventLoop loop;
    std::atomic<bool> done{false};
    std::thread worker;
    try {
        worker = std::thread([&work, &done, &loop] {
            work();
            done = true;
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
    } catch (const std::system_error &) {
        // No thread to be had: the work is done all the same, here.
        work();
        return;
    }
    {
        const InputHold hold;
        // The loop ends early when the application is told to quit; the work
        // is waited for all the same, as it uses what the caller holds.
        if (!done)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        worker.join();
    }
}

} // namespace KeyDerivation

namespace KeyCost {

Plan machinePlan()
{
    // 256 MiB (libsodium's moderate level) where the machine has at
    // least eight times that: a derivation then never pushes the desktop's
    // other programs out of memory. A smaller machine gets a half, a quarter,
    // down to the library's interactive level of 64 MiB.
    Plan plan;
    plan.memoryKiB = kMostMemoryKiB;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
        const quint64 physicalKiB = quint64(pages) * quint64(pageSize) / 1024;
        while (plan.memoryKiB > crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024 && plan.memoryKiB * 8 > physicalKiB)
            plan.memoryKiB /= 2;
    }
    plan.leastOps = crypto_pwhash_OPSLIMIT_INTERACTIVE;
    plan.mostOps = kMostOps;
    plan.target = std::chrono::milliseconds(500);
    return plan;
}

QString filePath()
{
    // The XDG rules: a relative XDG_STATE_HOME is to be ignored.
    QString base = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QLatin1Char('/') + QLatin1String(kFolder) + QLatin1Char('/') + QLatin1String(kFileName);
}

QByteArray machineKey()
{
    // The machine id is not to be shown to others as it is: only a digest
    // of it, for this purpose alone, is written down.
    QByteArray id = readSmallFile(QStringLiteral("/etc/machine-id"), 64).value_or(QByteArray()).trimmed();
    if (id.isEmpty())
        id = "host:" + QSysInfo::machineHostName().toUtf8();
    return QCryptographicHash::hash("tovan-admin key cost\n" + id, QCryptographicHash::Sha256).toHex();
}

std::optional<SealedForm::Parameters> loadOrCalibrate(const QString &path, const QByteArray &machine,
                                                      const Plan &plan, const Measure &measure, bool *measured)
{
    if (measured)
        *measured = false;
    if (const std::optional<SealedForm::Parameters> kept = readCost(path, machine, plan))
        return kept;
    const std::optional<SealedForm::Parameters> cost = calibrate(plan, measure);
    if (measured)
        *measured = true;
    if (cost)
        store(path, machine, *cost);
    return cost;
}

} // namespace KeyCost
