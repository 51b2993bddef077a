// The metadata record of a plug-in module: the strict reader refuses every
// kind of damage with its reason and visits nothing then; the console's
// writer and reader agree; the record tovan_plugin_metadata() builds into a
// module is exactly what the console would write for the metadata the
// module's init function returns, and survives strip; the function refuses
// bad arguments while CMake configures, and its generator run by hand writes
// what the function does.

#include "elfsection.h"
#include "modulerecord.h"
#include "moduleloader.h"
#include "registrycache.h"
#include "tovantest.h"

#include <tovan/kontcontainer.h>
#include <tovan/plugininterface.h>
#include <tovan/pluginrecord.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <limits>

namespace {

QString fromBuild(const char *value)
{
    return QString::fromLocal8Bit(value);
}

QByteArray le32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

QByteArray le16(quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 2);
}

// A record put together entry by entry, sound or not.
struct RawRecord
{
    QByteArray entries;
    quint16 count = 0;

    RawRecord &add(int kind, const QByteArray &key, const QByteArray &value, qint64 lengthField = -1)
    {
        entries.append(char(kind));
        entries.append(char(key.size()));
        entries.append(key);
        entries.append(le32(quint32(lengthField < 0 ? value.size() : lengthField)));
        entries.append(value);
        ++count;
        return *this;
    }
    RawRecord &integer(const QByteArray &key, qint32 value) { return add(TovanRecord::Integer, key, le32(quint32(value))); }
    RawRecord &text(const QByteArray &key, const QByteArray &utf8) { return add(TovanRecord::Text, key, utf8); }

    // The header's fields as given, else as they should be.
    QByteArray record(int countField = -1, qint64 sizeField = -1, quint16 version = 1,
                      const QByteArray &magic = QByteArrayLiteral("TOVANREC")) const
    {
        return magic + le16(version) + le16(quint16(countField < 0 ? count : countField))
             + le32(quint32(sizeField < 0 ? 16 + entries.size() : sizeField)) + entries;
    }
};

RawRecord soundEntries()
{
    return RawRecord().integer("id", 4242).text("name", "My Server");
}

template <std::size_t N>
int indexOf(const std::array<QLatin1String, N> &keys, QLatin1String key)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (keys[i] == key)
            return int(i);
    }
    qFatal("no such key");
}

void setInt(PluginMetadata &metadata, QLatin1String key, qint32 value)
{
    metadata.ints[std::size_t(indexOf(PluginMetadata::intKeys(), key))] = value;
}

void setText(PluginMetadata &metadata, QLatin1String key, const QString &value)
{
    metadata.strings[std::size_t(indexOf(PluginMetadata::stringKeys(), key))] = value;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One line per key, so that a failed comparison shows which ones differ.
QString describe(const PluginMetadata &metadata)
{
    QStringList lines;
    for (std::size_t i = 0; i < metadata.ints.size(); ++i)
        lines << QStringLiteral("%1 = %2").arg(PluginMetadata::intKeys()[i]).arg(metadata.ints[i]);
    for (std::size_t s = 0; s < metadata.strings.size(); ++s)
        lines << QStringLiteral("%1 = \"%2\"").arg(PluginMetadata::stringKeys()[s], printableText(metadata.strings[s]));
    for (const QByteArray *image : {&metadata.icon, &metadata.splash})
        lines << QStringLiteral("image of %1 bytes, SHA-1 %2")
                     .arg(image->size())
                     .arg(QString::fromLatin1(QCryptographicHash::hash(*image, QCryptographicHash::Sha1).toHex()));
    return lines.join(QLatin1Char('\n'));
}

// Everything set, at the limits where there are limits.
PluginMetadata fullMetadata()
{
    PluginMetadata metadata;
    for (std::size_t i = 0; i < metadata.ints.size(); ++i)
        metadata.ints[i] = qint32(i * 1000 + 1);
    setInt(metadata, TovanKeys::Id, std::numeric_limits<qint32>::min());
    setInt(metadata, TovanKeys::MajorVersion, std::numeric_limits<qint32>::max());
    setInt(metadata, TovanKeys::DefaultPort, -1);
    for (std::size_t s = 0; s < metadata.strings.size(); ++s)
        metadata.strings[s] = QStringLiteral("text %1").arg(s);
    setText(metadata, TovanKeys::Name, QStringLiteral("Ünïcødé ✓ 😀 \"quoted\"\n\t"));
    setText(metadata, TovanKeys::Configuration, QString(2048, QChar(0xe9)));
    setText(metadata, TovanKeys::Edition, QString());
    metadata.icon = QByteArray("\x89PNG\r\n\x1a\n\0icon", 13);
    metadata.splash = QByteArray(100000, '\x5a');
    return metadata;
}

struct ModuleHandle
{
    quintptr handle = 0;
    ~ModuleHandle() { unloadModule(handle); }
};

// Runs a program; on failure the message carries its output.
bool run(const QString &program, const QStringList &arguments, const QString &workDir, QString *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(workDir);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120000);
    if (!finished)
        process.kill();
    *output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

class TestPluginRecord : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void damagedRecordsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("reason");
        const QByteArray sound = soundEntries().record();
        const QString cutShort = QStringLiteral("the record is cut short");
        const QString sizeMisfit = QStringLiteral("the record's size does not fit its section");
        const QString unknownKind = QStringLiteral("an entry has an unknown kind");
        const QString badKey = QStringLiteral("an entry's key has characters other than a-z, 0-9 and _");
        const QString keyLength = QStringLiteral("an entry's key is cut short or too long");
        const QString notFour = QStringLiteral("an integer entry is not 4 bytes long");
        const QString badText = QStringLiteral("a text entry is too long or not UTF-8");

        QTest::newRow("empty") << QByteArray() << cutShort;
        QTest::newRow("header cut short") << sound.left(15) << cutShort;
        QByteArray magic = sound;
        magic[7] = 'X';
        QTest::newRow("wrong magic") << magic << QStringLiteral("the record does not begin with \"TOVANREC\"");
        const QString version = QStringLiteral("the record has a format version this console does not read");
        QTest::newRow("format version 2") << soundEntries().record(-1, -1, 2) << version;
        QTest::newRow("format version 0") << soundEntries().record(-1, -1, 0) << version;
        QTest::newRow("size beyond the section") << soundEntries().record(-1, sound.size() + 1) << sizeMisfit;
        QTest::newRow("size below the header") << soundEntries().record(-1, 8) << sizeMisfit;
        QByteArray huge = RawRecord().record(0, qint64(TovanRecord::MaxRecordSize) + 1);
        huge.append(QByteArray(qsizetype(TovanRecord::MaxRecordSize) + 1 - huge.size(), '\0'));
        QTest::newRow("size over 32 MiB") << huge << sizeMisfit;
        QTest::newRow("non-zero byte after the record")
            << sound + QByteArray("\0\0\x01", 3) << QStringLiteral("bytes other than zero follow the record");
        QTest::newRow("too many entries") << soundEntries().record(257) << QStringLiteral("the record has too many entries");
        QTest::newRow("kind 0") << RawRecord().add(0, "id", le32(1)).record() << unknownKind;
        QTest::newRow("kind 4") << RawRecord().add(4, "id", le32(1)).record() << unknownKind;
        QTest::newRow("upper-case key") << RawRecord().integer("Id", 1).record() << badKey;
        QTest::newRow("key with a hyphen") << RawRecord().integer("major-version", 1).record() << badKey;
        QTest::newRow("key with a zero byte") << RawRecord().integer(QByteArray("id\0x", 4), 1).record() << badKey;
        QTest::newRow("empty key") << RawRecord().integer("", 1).record() << keyLength;
        QTest::newRow("key of 65 characters") << RawRecord().integer(QByteArray(65, 'k'), 1).record() << keyLength;
        RawRecord keyPastEnd = soundEntries();
        keyPastEnd.entries.append(char(TovanRecord::Integer)).append(char(10)).append("abc");
        ++keyPastEnd.count;
        QTest::newRow("key cut short by the record's end") << keyPastEnd.record() << keyLength;
        QTest::newRow("key twice") << soundEntries().integer("id", 1).record() << QStringLiteral("a key appears twice");
        QTest::newRow("key twice, other kind")
            << soundEntries().text("id", "1").record() << QStringLiteral("a key appears twice");
        QTest::newRow("integer of 3 bytes") << RawRecord().add(TovanRecord::Integer, "id", "abc").record() << notFour;
        QTest::newRow("integer of 8 bytes") << RawRecord().add(TovanRecord::Integer, "id", "abcdefgh").record() << notFour;
        QTest::newRow("text not UTF-8") << RawRecord().text("name", "caf\xe9").record() << badText;
        QTest::newRow("text with an overlong form") << RawRecord().text("name", "\xc0\xaf").record() << badText;
        QTest::newRow("text with a surrogate") << RawRecord().text("name", "\xed\xa0\x80").record() << badText;
        QTest::newRow("text above U+10FFFF") << RawRecord().text("name", "\xf4\x90\x80\x80").record() << badText;
        QTest::newRow("text ending inside a character") << RawRecord().text("name", "ab\xc3").record() << badText;
        QTest::newRow("text of 4097 bytes") << RawRecord().text("name", QByteArray(4097, 'a')).record() << badText;
        QTest::newRow("value running past the end")
            << RawRecord().add(TovanRecord::Bytes, "icon_16x16", "abc", 100).record()
            << QStringLiteral("an entry's value is cut short");
        QTest::newRow("fewer entries than counted") << soundEntries().record(3) << QStringLiteral("an entry is cut short");
        RawRecord trailing = soundEntries();
        trailing.entries.append(QByteArray(6, '\0'));
        QTest::newRow("bytes after the last entry")
            << trailing.record() << QStringLiteral("the record's size is not the sum of its entries");
        // The reader of the console: a key it knows, with the wrong kind.
        QTest::newRow("known key of the wrong kind")
            << RawRecord().text("id", "4242").record() << QStringLiteral("an entry has the wrong kind for its key");
    }

    void damagedRecordsAreRefused()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, reason);
        const bool consoleOnly = reason == QLatin1String("an entry has the wrong kind for its key");
        int visits = 0;
        const char *why = TovanRecord::parse(reinterpret_cast<const unsigned char *>(record.constData()),
                                             std::size_t(record.size()),
                                             [&visits](const TovanRecord::Entry &) { ++visits; });
        if (!consoleOnly) {
            QCOMPARE(QString::fromLatin1(why), reason);
            QCOMPARE(visits, 0);
        }

        PluginMetadata metadata = fullMetadata();
        QString error;
        QVERIFY(!decodeRecord(record, &metadata, &error));
        QCOMPARE(error, reason);
        // Left as it was.
        QCOMPARE(describe(metadata), describe(fullMetadata()));
    }

    void soundRecordsAreRead_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("entries");
        QTest::addColumn<PluginMetadata>("expected");

        const PluginMetadata full = fullMetadata();
        QTest::newRow("the console's record, zero bytes after it")
            << encodeRecord(full) + QByteArray(7, '\0') << 21 << full;
        QTest::newRow("no entries") << RawRecord().record() << 0 << PluginMetadata();

        PluginMetadata known;
        setInt(known, TovanKeys::Id, 5);
        setText(known, TovanKeys::Name, QStringLiteral("Later"));
        QTest::newRow("keys of a later SDK passed over")
            << RawRecord()
                   .integer("id", 5)
                   .text("later_text", "x")
                   .add(TovanRecord::Bytes, "later_bytes", "\x01\x02")
                   .text("name", "Later")
                   .integer("later_integer", 9)
                   .record()
            << 5 << known;

        PluginMetadata longest;
        setText(longest, TovanKeys::Name, QString(2048, QChar(0xe9)));
        RawRecord most;
        most.text("name", QString(2048, QChar(0xe9)).toUtf8());
        for (int k = 1; k < int(TovanRecord::MaxEntries); ++k)
            most.integer("later_" + QByteArray::number(k), k);
        QTest::newRow("longest text, most entries") << most.record() << int(TovanRecord::MaxEntries) << longest;
    }

    void soundRecordsAreRead()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, entries);
        QFETCH(PluginMetadata, expected);
        int visits = 0;
        const char *why = TovanRecord::parse(reinterpret_cast<const unsigned char *>(record.constData()),
                                             std::size_t(record.size()),
                                             [&visits](const TovanRecord::Entry &) { ++visits; });
        QVERIFY2(!why, why);
        QCOMPARE(visits, entries);
        PluginMetadata metadata;
        QString error;
        QVERIFY2(decodeRecord(record, &metadata, &error), qPrintable(error));
        QCOMPARE(describe(metadata), describe(expected));
    }

    void roundTrip_data()
    {
        QTest::addColumn<PluginMetadata>("metadata");
        QTest::addColumn<PluginMetadata>("expected");
        QTest::addColumn<int>("entries");

        const PluginMetadata full = fullMetadata();
        QTest::newRow("everything") << full << full << 21;
        PluginMetadata noImages = full;
        noImages.icon.clear();
        noImages.splash.clear();
        QTest::newRow("no images") << noImages << noImages << 19;
        PluginMetadata splashOnly = noImages;
        splashOnly.splash = full.splash;
        QTest::newRow("splash only") << splashOnly << splashOnly << 20;
        QTest::newRow("nothing set") << PluginMetadata() << PluginMetadata() << 19;

        // A text longer than a record takes is cut at a whole character.
        PluginMetadata tooLong;
        setText(tooLong, TovanKeys::Name, QStringLiteral("a") + QString(1024, QChar(0x2713)) + QStringLiteral("😀"));
        PluginMetadata cut;
        setText(cut, TovanKeys::Name, QStringLiteral("a") + QString(1024, QChar(0x2713)));
        QTest::newRow("text cut at a character") << tooLong << cut << 19;
    }

    void roundTrip()
    {
        QFETCH(PluginMetadata, metadata);
        QFETCH(PluginMetadata, expected);
        QFETCH(int, entries);
        const QByteArray record = encodeRecord(metadata);
        QCOMPARE(qFromLittleEndian<quint16>(record.constData() + 10), quint16(entries));
        QCOMPARE(qFromLittleEndian<quint32>(record.constData() + 12), quint32(record.size()));
        PluginMetadata decoded;
        QString error;
        QVERIFY2(decodeRecord(record, &decoded, &error), qPrintable(error));
        QCOMPARE(describe(decoded), describe(expected));
    }

    // The record tovan_plugin_metadata() builds into a module: one section
    // that holds the record and zero bytes, the bytes the console writes for
    // the metadata the module's init function returns, and strip keeps it.
    void moduleRecords_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<PluginMetadata>("expected");

        using namespace TovanKeys;
        PluginMetadata demo;
        setInt(demo, Id, 7001);
        setInt(demo, MajorVersion, 1);
        setInt(demo, MinorVersion, 0);
        setInt(demo, BuildVersion, 1);
        setInt(demo, VextorVersion, 20);
        setInt(demo, QtVersion, QT_VERSION);
        setInt(demo, DefaultPort, 7001);
        setInt(demo, MinimalWidth, 460);
        setInt(demo, MinimalHeight, 400);
        setInt(demo, PluginVersion, 1);
        setInt(demo, PluginMinVersion, 1);
        setText(demo, QtVersionStr, QStringLiteral(QT_VERSION_STR));
        setText(demo, Name, QStringLiteral("Demo Server"));
        setText(demo, ShortName, QStringLiteral("Demo"));
        setText(demo, FileName, QStringLiteral("demoadmin"));
        setText(demo, Edition, QStringLiteral("Demo"));
        setText(demo, HelpFileName, QStringLiteral("demoadmin"));
        setText(demo, HelpMenuItem, QStringLiteral("Demo Server &Help"));
        // What demoadmin.qrc maps ":/demoadmin/icon16.png" and
        // ":/demoadmin/splash.png" to.
        demo.icon = fileBytes(fromBuild(TOVAN_DEMO_SOURCE_DIR) + QStringLiteral("/images/icon16.png"));
        demo.splash = fileBytes(fromBuild(TOVAN_DEMO_SOURCE_DIR) + QStringLiteral("/images/splash.png"));
        QVERIFY(!demo.icon.isEmpty() && !demo.splash.isEmpty());
        QTest::newRow("demo plug-in") << fromBuild(TOVAN_DEMO_MODULE) << demo;

        PluginMetadata fixture;
        setInt(fixture, Id, 4250);
        setInt(fixture, MajorVersion, 1);
        setInt(fixture, BuildVersion, 7);
        setInt(fixture, VextorVersion, 20);
        setInt(fixture, QtVersion, 303);
        setInt(fixture, DefaultPort, 7300);
        setInt(fixture, MinimalWidth, 320);
        setInt(fixture, PluginVersion, 2);
        setInt(fixture, PluginMinVersion, 1);
        setText(fixture, QtVersionStr, QStringLiteral("3.0.3"));
        setText(fixture, Name, QStringLiteral("Recorded Server"));
        setText(fixture, ShortName, QStringLiteral("recorded"));
        setText(fixture, FileName, QStringLiteral("recorded"));
        setText(fixture, Edition, QStringLiteral("Test"));
        setText(fixture, HelpFileName, QStringLiteral("recorded.html"));
        setText(fixture, HelpMenuItem, QStringLiteral("Recorded Server Help"));
        fixture.icon = fileBytes(fromBuild(TOVAN_FIXTURE_SOURCE_DIR) + QStringLiteral("/icon16.png"));
        QVERIFY(!fixture.icon.isEmpty());
        QTest::newRow("fixture recorded.dll") << fromBuild(TOVAN_FIXTURE_DIR) + QStringLiteral("/recorded.dll") << fixture;

        // tests/sdk/CMakeLists.txt gives these.
        PluginMetadata texts;
        setInt(texts, Id, std::numeric_limits<qint32>::min());
        setInt(texts, MajorVersion, std::numeric_limits<qint32>::max());
        setInt(texts, MinorVersion, 7);
        setInt(texts, DefaultPort, -1);
        setText(texts, Name, QStringLiteral("Quote \" backslash \\ semicolon ; dollar ${NAME} $ bracket [=[ ]=] ]] hash # at @NAME@"));
        setText(texts, ShortName, QStringLiteral("Ünïcødé ✓ 😀"));
        setText(texts, FileName, QStringLiteral("\nleading line break"));
        setText(texts, Edition, QStringLiteral("tab\tand line\nbreak"));
        setText(texts, Configuration, QString(2048, QChar(0xe9)));
        setText(texts, HelpMenuItem, QStringLiteral("]==]"));
        texts.splash = fileBytes(fromBuild(TOVAN_FIXTURE_SOURCE_DIR) + QStringLiteral("/splash.png"));
        QVERIFY(!texts.splash.isEmpty());
        QTest::newRow("texts and limits") << fromBuild(TOVAN_TEXTS_MODULE) << texts;
    }

    void moduleRecords()
    {
        QFETCH(QString, module);
        QFETCH(PluginMetadata, expected);

        QList<QByteArray> sections;
        QVERIFY2(ElfSection::sections(module, TovanRecord::SectionName, &sections), qPrintable(module));
        QCOMPARE(sections.size(), 1);
        const QByteArray section = sections.first();
        QVERIFY(section.startsWith("TOVANREC"));
        const auto size = qsizetype(qFromLittleEndian<quint32>(section.constData() + 12));
        QVERIFY(size <= section.size());
        QCOMPARE(section.mid(size), QByteArray(section.size() - size, '\0'));

        PluginMetadata recorded;
        QString error;
        QVERIFY2(decodeRecord(section, &recorded, &error), qPrintable(error));
        QCOMPARE(describe(recorded), describe(expected));

        // The init function, run in this process, returns the same, and the
        // console would write the very same bytes for it.
        ModuleHandle handle{loadModule(module, &error)};
        QVERIFY2(handle.handle, qPrintable(error));
        const TovanInitInterface *contract = resolveInterface(handle.handle);
        QVERIFY(contract && contract->initFunction);
        const PluginMetadata returned = PluginMetadata::fromPlugin(contract->initFunction());
        QCOMPARE(describe(returned), describe(expected));
        QCOMPARE(section.left(size), encodeRecord(returned));

        const QString stripped = m_dir.filePath(QFileInfo(module).fileName() + QStringLiteral(".stripped"));
        QFile::remove(stripped);
        QString output;
        QVERIFY2(run(QStringLiteral("strip"), {QStringLiteral("-o"), stripped, module}, m_dir.path(), &output),
                 qPrintable(output));
        QList<QByteArray> strippedSections;
        QVERIFY(ElfSection::sections(stripped, TovanRecord::SectionName, &strippedSections));
        QCOMPARE(strippedSections, sections);
    }

    // Bad arguments stop CMake while it configures, with a message naming
    // what is wrong; the first row is the sound call they all vary.
    void refusedArguments_data()
    {
        QTest::addColumn<QByteArray>("call");
        QTest::addColumn<QString>("message");
        const QByteArray sound = "m ID 1 MAJOR_VERSION 2 MINOR_VERSION 3 NAME \"N\"";
        auto call = [](const QByteArray &arguments) { return "tovan_plugin_metadata(" + arguments + ")\n"; };

        QTest::newRow("sound, with images")
            << call(sound + " ICON icon.png SPLASH_SCREEN sub/splash.png") << QStringLiteral("call accepted");
        QTest::newRow("no ID") << call("m MAJOR_VERSION 2 MINOR_VERSION 3 NAME N")
                               << QStringLiteral("ID is missing; ID, MAJOR_VERSION, MINOR_VERSION and NAME are required");
        QTest::newRow("no MINOR_VERSION") << call("m ID 1 MAJOR_VERSION 2 NAME N") << QStringLiteral("MINOR_VERSION is missing");
        QTest::newRow("no NAME") << call("m ID 1 MAJOR_VERSION 2 MINOR_VERSION 3") << QStringLiteral("NAME is missing");
        QTest::newRow("empty NAME") << call("m ID 1 MAJOR_VERSION 2 MINOR_VERSION 3 NAME \"\"")
                                    << QStringLiteral("NAME is missing");
        QTest::newRow("unknown keyword") << call(sound + " SHORT_NAME x")
                                         << QStringLiteral("unknown argument(s) \"SHORT_NAME x\"");
        QTest::newRow("keyword without value") << call(sound + " EDITION") << QStringLiteral("no value after EDITION");
        QTest::newRow("integer with letters") << call(sound + " DEFAULT_PORT 12a")
                                              << QStringLiteral("DEFAULT_PORT must be a decimal integer, not \"12a\"");
        QTest::newRow("hexadecimal integer") << call(sound + " BUILD_VERSION 0x10")
                                             << QStringLiteral("BUILD_VERSION must be a decimal integer");
        QTest::newRow("empty integer") << call(sound + " MINIMAL_WIDTH \"\"")
                                       << QStringLiteral("MINIMAL_WIDTH must be a decimal integer");
        QTest::newRow("integer above 32 bits") << call(sound + " PLUGIN_VERSION 2147483648")
                                               << QStringLiteral("PLUGIN_VERSION 2147483648 does not fit in 32 bits");
        QTest::newRow("integer below 32 bits") << call(sound + " QT_VERSION -2147483649")
                                               << QStringLiteral("QT_VERSION -2147483649 does not fit in 32 bits");
        QTest::newRow("integer far too large") << call(sound + " VEXTOR_VERSION 123456789012345678901234567890")
                                               << QStringLiteral("VEXTOR_VERSION 123456789012345678901234567890 does not fit");
        QTest::newRow("text of 4097 bytes")
            << "string(REPEAT \"\xc3\xa9\" 2048 long)\n" + call(sound + " EDITION \"x${long}\"")
            << QStringLiteral("EDITION is 4097 bytes long; a text may have at most 4096 bytes");
        QTest::newRow("text not UTF-8") << call(sound + " SHORTNAME \"caf\xe9\"")
                                        << QStringLiteral("SHORTNAME is not UTF-8 text");
        QTest::newRow("text with an overlong form") << call(sound + " CONFIGURATION \"\xc0\xaf\"")
                                                    << QStringLiteral("CONFIGURATION is not UTF-8 text");
        QTest::newRow("text with a surrogate") << call(sound + " HELP_MENU_ITEM \"\xed\xa0\x80\"")
                                               << QStringLiteral("HELP_MENU_ITEM is not UTF-8 text");
        QTest::newRow("image missing") << call(sound + " ICON missing.png")
                                       << QStringLiteral("the ICON file %1/missing.png does not exist");
        QTest::newRow("image is a folder") << call(sound + " SPLASH_SCREEN sub")
                                           << QStringLiteral("the SPLASH_SCREEN file %1/sub is a folder");
        QTest::newRow("image empty") << call(sound + " ICON empty.png") << QStringLiteral("the ICON file %1/empty.png is empty");
        QTest::newRow("image without a name") << call(sound + " ICON \"\"") << QStringLiteral("ICON names no file");
        QTest::newRow("no such target") << call("nothing ID 1 MAJOR_VERSION 2 MINOR_VERSION 3 NAME N")
                                        << QStringLiteral("tovan_plugin_metadata(nothing): there is no target nothing");
        QTest::newRow("not a module") << call("i ID 1 MAJOR_VERSION 2 MINOR_VERSION 3 NAME N")
                                      << QStringLiteral("i is a INTERFACE_LIBRARY");
        QTest::newRow("second call") << call(sound) + call(sound)
                                     << QStringLiteral("called a second time; a module has one record");
        QTest::newRow("no Qt to take the version from")
            << "unset(Qt6Core_VERSION)\n" + call(sound) << QStringLiteral("no Qt 6 found");
        QTest::newRow("no Qt, versions given")
            << "unset(Qt6Core_VERSION)\n" + call(sound + " QT_VERSION 1 QT_VERSION_STR \"x\"")
            << QStringLiteral("call accepted");
    }

    void refusedArguments()
    {
        QFETCH(QByteArray, call);
        QFETCH(QString, message);
        QTemporaryDir project;
        QVERIFY(project.isValid());
        const QString folder = project.path();
        QVERIFY(QDir(folder).mkpath(QStringLiteral("sub")));
        auto write = [&folder](const QString &name, const QByteArray &bytes) {
            QFile file(folder + QLatin1Char('/') + name);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        QVERIFY(write(QStringLiteral("m.cpp"), QByteArray()));
        QVERIFY(write(QStringLiteral("empty.png"), QByteArray()));
        QVERIFY(write(QStringLiteral("icon.png"), "\x89PNG"));
        QVERIFY(write(QStringLiteral("sub/splash.png"), "\x89PNG"));
        // The package's copy of the function, without a compiler: the
        // checks come before anything is built.
        QVERIFY(write(QStringLiteral("CMakeLists.txt"),
                      "cmake_minimum_required(VERSION 3.21)\n"
                      "project(refusal LANGUAGES NONE)\n"
                      "include(\"" + QByteArray(TOVAN_SDK_PACKAGE_DIR) + "/TovanPluginRecord.cmake\")\n"
                      "set(Qt6Core_VERSION 6.4.2)\n"
                      "add_library(m MODULE m.cpp)\n"
                      "add_library(i INTERFACE)\n"
                      + call + "message(STATUS \"call accepted\")\n"));
        QString output;
        const bool configured = run(fromBuild(TOVAN_CMAKE_COMMAND),
                                    {QStringLiteral("-S"), folder, QStringLiteral("-B"), folder + QStringLiteral("/build")},
                                    folder, &output);
        const QString expected = message.contains(QLatin1String("%1")) ? message.arg(folder) : message;
        // CMake breaks long messages into lines.
        QVERIFY2(output.simplified().contains(expected), qPrintable(output));
        if (message == QLatin1String("call accepted")) {
            QVERIFY2(!output.contains(QLatin1String("tovan_plugin_metadata(")), qPrintable(output));
        } else {
            QVERIFY(!configured);
            QVERIFY(!output.contains(QLatin1String("call accepted")));
        }
    }

    // The generator run by hand as docs/SDK.md shows, with the demo
    // plug-in's values, writes what tovan_plugin_metadata() wrote for it.
    void generatorByHand()
    {
        const QString output = m_dir.filePath(QStringLiteral("demoadmin_record.cpp"));
        const QStringList arguments{
            QStringLiteral("-DOUTPUT=") + output,
            QStringLiteral("-DID=7001"),
            QStringLiteral("-DMAJOR_VERSION=1"),
            QStringLiteral("-DMINOR_VERSION=0"),
            QStringLiteral("-DBUILD_VERSION=1"),
            QStringLiteral("-DVEXTOR_VERSION=20"),
            QStringLiteral("-DDEFAULT_PORT=7001"),
            QStringLiteral("-DNAME=Demo Server"),
            QStringLiteral("-DSHORTNAME=Demo"),
            QStringLiteral("-DFILENAME=demoadmin"),
            QStringLiteral("-DHELP_FILENAME=demoadmin"),
            QStringLiteral("-DHELP_MENU_ITEM=Demo Server &Help"),
            QStringLiteral("-DEDITION=Demo"),
            QStringLiteral("-DMINIMAL_WIDTH=460"),
            QStringLiteral("-DMINIMAL_HEIGHT=400"),
            QStringLiteral("-DPLUGIN_VERSION=1"),
            QStringLiteral("-DPLUGIN_MIN_VERSION=1"),
            QStringLiteral("-DICON=images/icon16.png"),
            QStringLiteral("-DSPLASH_SCREEN=images/splash.png"),
            QStringLiteral("-DQT_VERSION_STR=" QT_VERSION_STR),
            QStringLiteral("-P"),
            fromBuild(TOVAN_SDK_PACKAGE_DIR) + QStringLiteral("/TovanPluginRecordGenerate.cmake")};
        QString messages;
        QVERIFY2(run(fromBuild(TOVAN_CMAKE_COMMAND), arguments, fromBuild(TOVAN_DEMO_SOURCE_DIR), &messages),
                 qPrintable(messages));
        const QByteArray written = fileBytes(output);
        QVERIFY(written.contains("__attribute__((section(\".tovan_metadata\")"));
        QCOMPARE(written, fileBytes(fromBuild(TOVAN_DEMO_RECORD_SOURCE)));
    }

    void generatorByHandRefuses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QStringList sound{QStringLiteral("-DID=1"), QStringLiteral("-DMAJOR_VERSION=2"),
                                QStringLiteral("-DMINOR_VERSION=3"), QStringLiteral("-DNAME=N"),
                                QStringLiteral("-DQT_VERSION_STR=6.4.2")};
        QTest::newRow("no output") << sound << QStringLiteral("give the source file to write as -DOUTPUT=<file>");
        QTest::newRow("no name") << QStringList{QStringLiteral("-DOUTPUT=x.cpp"), QStringLiteral("-DID=1"),
                                                QStringLiteral("-DMAJOR_VERSION=2"), QStringLiteral("-DMINOR_VERSION=3"),
                                                QStringLiteral("-DQT_VERSION_STR=6.4.2")}
                                 << QStringLiteral("NAME is missing");
        QTest::newRow("integer with letters") << sound + QStringList{QStringLiteral("-DOUTPUT=x.cpp"), QStringLiteral("-DDEFAULT_PORT=port")}
                                              << QStringLiteral("DEFAULT_PORT must be a decimal integer");
        QTest::newRow("image missing") << sound + QStringList{QStringLiteral("-DOUTPUT=x.cpp"), QStringLiteral("-DICON=missing.png")}
                                       << QStringLiteral("the ICON file %1/missing.png does not exist");
    }

    void generatorByHandRefuses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString output;
        QVERIFY(!run(fromBuild(TOVAN_CMAKE_COMMAND),
                     arguments + QStringList{QStringLiteral("-P"), fromBuild(TOVAN_SDK_PACKAGE_DIR)
                                                                       + QStringLiteral("/TovanPluginRecordGenerate.cmake")},
                     folder.path(), &output));
        const QString expected = message.contains(QLatin1String("%1")) ? message.arg(folder.path()) : message;
        QVERIFY2(output.simplified().contains(expected), qPrintable(output));
        // Nothing half-written is left behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    }
};

TOVAN_TEST_MAIN(TestPluginRecord)
#include "tst_pluginrecord.moc"
