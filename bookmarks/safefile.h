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

} // namespace SafeFile
