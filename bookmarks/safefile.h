// Reading and writing the user's files safely: a regular file opened without
// blocking, reads and writes that report every failure, whole-file saves
// through a temporary file that replaces the old one only once complete, and
// the rules for following a symbolic link to a file of the user's own.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QFile;
class QIODevice;
class QSaveFile;

namespace SafeFile {

// The path as the user's system writes it.
QString native(const QString &path);

// Opens path for reading only when it is a regular file (after following a
// symbolic link), without blocking: a FIFO, device or socket in its place
// is refused at once, never waited on.
bool openRegularFile(QFile &file, const QString &path);
// Reads the rest of the device, at most limit bytes; false when there is
// more or the read fails.
bool readBounded(QIODevice &device, QByteArray *data, qint64 limit);
// The whole regular file at path, at most limit bytes; empty otherwise.
QByteArray readAll(const QString &path, qint64 limit);
// Writes all of data, retrying short writes; false with errorString when
// the device takes no more.
bool writeAll(QIODevice &device, QByteArrayView data, QString *errorString);
// Opens a temporary file beside the file that file names, owner only; it
// replaces the file only at commit().
bool openSaveFile(QSaveFile &file, QString *errorString);
bool commitSaveFile(QSaveFile &file, QString *errorString);
// Writes data to path through a temporary file that replaces it only once
// complete, readable by its owner only.
bool saveWhole(const QString &path, QByteArrayView data, QString *errorString);

// The file a save to path writes: path itself, or where a symbolic link
// there points when that is a regular file of the user's own. A link to
// anything else (another user's file, a device, nothing) is refused with the
// reason for the user, so that a save never writes through it.
bool resolveOwnFile(const QString &path, QString *target, QString *errorString);

// What identifies one version of a file: where it is, its size and times,
// and a hash of its bytes. Two fingerprints of the same bytes match even when
// the file was touched or copied in place.
struct Fingerprint
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    size_t hash = 0;

    // Nothing about the file changed, by the system's account.
    bool sameStat(const Fingerprint &other) const;
};
// The fingerprint of the open file fd holding data.
Fingerprint fingerprintOf(int fd, QByteArrayView data);
// The system's account of the file at path, without its hash.
Fingerprint statOf(const QString &path);
size_t contentHash(QByteArrayView data);

// Serializes saves of one file between processes: an exclusive lock on a
// file of its own beside it, "<file>.lock", owner only, held while the
// object lives.
class FileLock
{
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;
    // Waits at most timeoutMs for another holder; false with the reason.
    bool lock(const QString &path, int timeoutMs, QString *errorString);
    void unlock();

private:
    int m_fd = -1;
};

// Exchanges the names of two files in one step; false with errno set when
// the file system cannot (the caller falls back to two renames).
bool exchangeNames(const QString &first, const QString &second);

} // namespace SafeFile
