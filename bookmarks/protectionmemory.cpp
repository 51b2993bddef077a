#include "protectionmemory.h"

#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>

#include <sys/stat.h>

namespace ProtectionMemory {

namespace {

constexpr qint64 kMaxStateBytes = 1024 * 1024;

// The key a file is known by: its absolute path as given, links not
// followed, since the link is what the console opens.
QString keyOf(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// One line per file: "encrypted" or "sealed", a tab, the path. Lines of any
// other shape are passed over.
QList<QPair<Level, QString>> readEntries()
{
    QList<QPair<Level, QString>> entries;
    const QByteArray data = SafeFile::readAll(stateFilePath(), kMaxStateBytes);
    for (const QByteArray &line : data.split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab <= 0 || tab + 1 >= line.size())
            continue;
        const QByteArray name = line.left(tab);
        const Level level = name == "sealed" ? Level::Sealed : name == "encrypted" ? Level::Encrypted : Level::Plain;
        if (level != Level::Plain)
            entries.append({level, QString::fromUtf8(line.mid(tab + 1))});
    }
    return entries;
}

} // namespace

QString stateFilePath()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/tovan-admin/bookmark-protection");
}

QString levelName(Level level)
{
    switch (level) {
    case Level::Sealed: return QStringLiteral("sealed");
    case Level::Encrypted: return QStringLiteral("encrypted");
    case Level::Plain: break;
    }
    return QStringLiteral("plain");
}

Level recorded(const QString &path)
{
    const QString key = keyOf(path);
    for (const auto &entry : readEntries()) {
        if (entry.second == key)
            return entry.first;
    }
    return Level::Plain;
}

bool record(const QString &path, Level level, QString *errorString)
{
    const QString key = keyOf(path);
    const QList<QPair<Level, QString>> before = readEntries();
    QList<QPair<Level, QString>> entries;
    for (const auto &entry : before) {
        if (entry.second != key)
            entries.append(entry);
    }
    if (level != Level::Plain)
        entries.append({level, key});
    if (entries == before)
        return true;

    QByteArray data;
    for (const auto &entry : std::as_const(entries))
        data += levelName(entry.first).toUtf8() + '\t' + entry.second.toUtf8() + '\n';
    const QString folder = QFileInfo(stateFilePath()).absolutePath();
    if (!QDir().mkpath(folder)) {
        *errorString = QCoreApplication::translate("BookmarkFile", "The folder %1 cannot be made.")
                           .arg(SafeFile::native(folder));
        return false;
    }
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    return SafeFile::saveWhole(stateFilePath(), data, errorString);
}

} // namespace ProtectionMemory
