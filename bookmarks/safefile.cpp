#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool openRegularFile(QFile &file, const QString &path)
{
    file.setFileName(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return file.open(QIODevice::ReadOnly); // the same failure, in QFile's words
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // Reads of a regular file never block; the flag only mattered for open.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

// Reads the rest of the device, at most limit bytes; false when there is
// more or the read fails.
bool readBounded(QIODevice &device, QByteArray *data, qint64 limit)
{
    data->clear();
    const qint64 left = device.isSequential() ? -1 : device.size() - device.pos();
    if (left > limit)
        return false;
    // One byte more than expected, so that the end shows in one read. Made
    // to size: resize() would round a large file up to the next power of
    // two, and the allocator maps blocks that big afresh every time.
    *data = QByteArray(left >= 0 ? qsizetype(left) + 1 : 64 * 1024, Qt::Uninitialized);
    qsizetype size = 0;
    for (;;) {
        if (size == data->size())
            data->resize(qsizetype(qMin<qint64>(qint64(size) * 2, limit + 1)));
        const qint64 n = device.read(data->data() + size, data->size() - size);
        if (n < 0 || size + n > limit) {
            data->clear();
            return false;
        }
        if (n == 0)
            break;
        size += qsizetype(n);
    }
    data->truncate(size);
    return true;
}

// Short writes are retried so that a failure surfaces as an error: a write
// that stops half-way through (a full disk, a size limit) can otherwise
// report success for the part it wrote.
bool writeAll(QIODevice &device, QByteArrayView data, QString *errorString)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const qint64 n = device.write(data.constData() + done, data.size() - done);
        if (n <= 0) {
            if (errorString) {
                *errorString = device.errorString();
                if (errorString->isEmpty())
                    *errorString = QCoreApplication::translate("BookmarkFile", "Writing the bookmark file failed.");
            }
            return false;
        }
        done += n;
    }
    return true;
}

// Opens a temporary file beside the file that file names, owner only; it
// replaces the file only at commit().
bool openSaveFile(QSaveFile &file, QString *errorString)
{
    // Unbuffered, so that every write reports what reached the file: a
    // buffered one that fails at the final flush still lets commit() replace
    // the old file with a truncated one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *errorString = file.errorString();
        return false;
    }
    // The file can hold passwords: owner only, whatever the old file had.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        *errorString = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

bool commitSaveFile(QSaveFile &file, QString *errorString)
{
    if (!file.commit()) {
        *errorString = file.errorString();
        return false;
    }
    return true;
}

// Writes data to path through a temporary file that replaces it only once
// complete, readable by its owner only.
bool saveWhole(const QString &path, QByteArrayView data, QString *errorString)
{
    QSaveFile file(path);
    if (!openSaveFile(file, errorString))
        return false;
    if (!writeAll(file, data, errorString)) {
        file.cancelWriting();
        return false;
    }
    return commitSaveFile(file, errorString);
}

QByteArray readAll(const QString &path, qint64 limit)
{
    QFile file;
    QByteArray data;
    if (openRegularFile(file, path))
        readBounded(file, &data, limit);
    return data;
}


bool resolveOwnFile(const QString &path, QString *target, QString *errorString)
{
    const QFileInfo info(path);
    if (!info.isSymLink()) {
        *target = path;
        return true;
    }
    const QString resolved = info.canonicalFilePath();
    struct stat st{};
    if (resolved.isEmpty() || ::stat(QFile::encodeName(resolved).constData(), &st) != 0) {
        *errorString = QCoreApplication::translate("BookmarkFile", "%1 is a link to %2, which does not exist.")
                           .arg(native(path), native(info.symLinkTarget()));
        return false;
    }
    if (!S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
        *errorString = QCoreApplication::translate(
                           "BookmarkFile", "%1 is a link to %2, which is not a file of yours, so the console "
                                           "neither reads nor writes it.")
                           .arg(native(path), native(resolved));
        return false;
    }
    *target = resolved;
    return true;
}

namespace {

Fingerprint fromStat(const struct stat &st)
{
    Fingerprint print;
    print.exists = true;
    print.device = quint64(st.st_dev);
    print.inode = quint64(st.st_ino);
    print.size = qint64(st.st_size);
    print.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    print.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return print;
}

} // namespace

bool Fingerprint::sameStat(const Fingerprint &other) const
{
    if (!exists || !other.exists)
        return exists == other.exists;
    return device == other.device && inode == other.inode && size == other.size && modifiedNs == other.modifiedNs
        && changedNs == other.changedNs;
}

size_t contentHash(QByteArrayView data)
{
    // Not for adversaries: it tells whether another console wrote other
    // bytes. Qt's hash runs at memory speed where the processor helps.
    return qHashBits(data.data(), size_t(data.size()), 0x746f76616eu);
}

Fingerprint fingerprintOf(int fd, QByteArrayView data)
{
    struct stat st{};
    Fingerprint print;
    if (::fstat(fd, &st) == 0)
        print = fromStat(st);
    print.hash = contentHash(data);
    return print;
}

Fingerprint statOf(const QString &path)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return Fingerprint();
    return fromStat(st);
}

FileLock::~FileLock()
{
    unlock();
}

bool FileLock::lock(const QString &path, int timeoutMs, QString *errorString)
{
    unlock();
    const QString lockPath = path + QStringLiteral(".lock");
    const int fd = ::open(QFile::encodeName(lockPath).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    struct stat st{};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
        const int error = fd < 0 ? errno : EPERM;
        if (fd >= 0)
            ::close(fd);
        *errorString = QCoreApplication::translate("BookmarkFile", "The lock file %1 cannot be used (%2).")
                           .arg(native(lockPath), QString::fromLocal8Bit(std::strerror(error)));
        return false;
    }
    for (int waited = 0;; waited += 20) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (waited >= timeoutMs) {
            ::close(fd);
            *errorString = QCoreApplication::translate(
                               "BookmarkFile", "Another console has been saving the bookmark file %1 for a while. "
                                               "Try again in a moment.")
                               .arg(native(path));
            return false;
        }
        QThread::msleep(20);
    }
    const int error = errno;
    ::close(fd);
    *errorString = QCoreApplication::translate("BookmarkFile", "The lock file %1 cannot be used (%2).")
                       .arg(native(lockPath), QString::fromLocal8Bit(std::strerror(error)));
    return false;
}

void FileLock::unlock()
{
    // Closing the descriptor releases the lock; the file stays for the next.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool exchangeNames(const QString &first, const QString &second)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(first).constData(), AT_FDCWD,
                       QFile::encodeName(second).constData(), RENAME_EXCHANGE)
        == 0;
}

} // namespace SafeFile
