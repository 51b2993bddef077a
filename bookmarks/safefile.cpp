#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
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


} // namespace SafeFile
