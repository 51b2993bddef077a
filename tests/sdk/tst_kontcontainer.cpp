#include "tovantest.h"

#include "tovan/kontcontainer.h"

#include <QSettings>

class TestKontContainer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tovan"));
        s.clear();
    }

    void layouts()
    {
        KontContainer c;
        c.setString(1, QStringLiteral("s"), QStringLiteral("héllo"), QStringLiteral("-"), false);
        c.setBool(1, QStringLiteral("b"), true, QStringLiteral("-"), false);
        c.setInt(1, QStringLiteral("i"), -7, QStringLiteral("-"), false);
        const char raw[3] = {'a', 0, 'b'};
        c.setData(1, QStringLiteral("r"), raw, 3);

        int size = -1;
        QCOMPARE(QByteArray(c.getData(1, QStringLiteral("s"), &size)), QByteArray("h\xc3\xa9llo"));
        QCOMPARE(size, 7); // UTF-8 length plus the zero byte
        c.getData(1, QStringLiteral("b"), &size);
        QCOMPARE(size, 1);
        c.getData(1, QStringLiteral("i"), &size);
        QCOMPARE(size, 4);
        const char *r = c.getData(1, QStringLiteral("r"), &size);
        QCOMPARE(size, 3);
        QCOMPARE(QByteArray(r, 4), QByteArray("a\0b\0", 4)); // always followed by a zero byte
        QCOMPARE(c.getInt(1, QStringLiteral("i"), false, QString(), 0), -7);
        QCOMPARE(c.getString(1, QStringLiteral("s"), false, QString(), QString()), QStringLiteral("héllo"));

        // Key case matters; keys in other sections are separate.
        QCOMPARE(c.getData(1, QStringLiteral("S")), nullptr);
        QCOMPARE(c.getData(2, QStringLiteral("s")), nullptr);

        c.setData(1, QStringLiteral("empty"), nullptr, 0);
        const char *e = c.getData(1, QStringLiteral("empty"), &size);
        QVERIFY(e);
        QCOMPARE(size, 0);
        QCOMPARE(*e, '\0');
        QCOMPARE(c.getData(1, QStringLiteral("missing"), &size), nullptr);
        QCOMPARE(size, 0);

        c.setAddress(0, QStringLiteral("desktop"), quintptr(&c));
        QCOMPARE(c.getPointer<KontContainer>(0, QStringLiteral("desktop")), &c);
    }

    // Bytes handed over as an array are shared, never the caller's own
    // buffer: an array over foreign bytes is copied (and gets its zero).
    void sharedBytes()
    {
        KontContainer c;
        const QByteArray image(4096, 'x');
        c.setData(1, QStringLiteral("image"), image);
        int size = 0;
        QCOMPARE(c.getData(1, QStringLiteral("image"), &size), image.constData());
        QCOMPARE(size, 4096);

        char foreign[4] = {'a', 'b', 'c', 'd'};
        c.setData(1, QStringLiteral("raw"), QByteArray::fromRawData(foreign, 3));
        foreign[0] = 'z';
        foreign[3] = 'q';
        const char *raw = c.getData(1, QStringLiteral("raw"), &size);
        QCOMPARE(size, 3);
        QCOMPARE(QByteArray(raw, 4), QByteArray("abc\0", 4));

        c.setData(1, QStringLiteral("raw"), QByteArray());
        QVERIFY(c.getData(1, QStringLiteral("raw"), &size));
        QCOMPARE(size, 0);
    }

    // Every getter's three cases: record present, absent without the
    // settings store, absent with it.
    void getters_data()
    {
        QTest::addColumn<bool>("recordExists");
        QTest::addColumn<bool>("useSettings");
        QTest::addColumn<QString>("settingsKey");
        QTest::addColumn<QVariant>("stored");   // in the settings store, or invalid
        QTest::addColumn<int>("expectInt");
        QTest::addColumn<bool>("expectBool");
        QTest::addColumn<QString>("expectString");
        QTest::addColumn<bool>("cached");        // a plain read afterwards finds the record

        // Plain read of a key never written: 0, false, "", no default, nothing created.
        QTest::newRow("absent, plain") << false << false << QStringLiteral("/Admin/k") << QVariant() << 0 << false << QString() << false;
        // Settings-backed read with an empty settings key behaves like a plain one.
        QTest::newRow("absent, empty path") << false << true << QString() << QVariant() << 0 << false << QString() << false;
        // Missing record and missing entry: the default, cached.
        QTest::newRow("absent, default") << false << true << QStringLiteral("/Admin/k") << QVariant() << 42 << true << QStringLiteral("def") << true;
        QTest::newRow("absent, from store") << false << true << QStringLiteral("/Admin/k") << QVariant(QStringLiteral("5")) << 5 << true << QStringLiteral("5") << true;
        // An existing record re-reads the store every time; a missing entry gives the default.
        QTest::newRow("present, default") << true << true << QStringLiteral("/Admin/k") << QVariant() << 42 << true << QStringLiteral("def") << true;
        QTest::newRow("present, from store") << true << true << QStringLiteral("/Admin/k") << QVariant(QStringLiteral("9")) << 9 << true << QStringLiteral("9") << true;
        QTest::newRow("present, plain") << true << false << QStringLiteral("/Admin/k") << QVariant(QStringLiteral("9")) << 1 << true << QStringLiteral("x") << true;
        // Hand-edited garbage in the store reads as absent.
        QTest::newRow("garbage entry") << false << true << QStringLiteral("/Admin/k") << QVariant(QStringLiteral("abc")) << 42 << true << QStringLiteral("abc") << true;
    }

    void getters()
    {
        QFETCH(bool, recordExists);
        QFETCH(bool, useSettings);
        QFETCH(QString, settingsKey);
        QFETCH(QVariant, stored);
        QFETCH(int, expectInt);
        QFETCH(bool, expectBool);
        QFETCH(QString, expectString);
        QFETCH(bool, cached);

        KontContainer c;
        if (stored.isValid())
            c.settings().setValue(settingsKey, stored);
        if (recordExists) {
            c.setInt(3, QStringLiteral("i"), 1, QStringLiteral("-"), false);
            c.setBool(3, QStringLiteral("b"), true, QStringLiteral("-"), false);
            c.setString(3, QStringLiteral("s"), QStringLiteral("x"), QStringLiteral("-"), false);
        }
        QCOMPARE(c.getInt(3, QStringLiteral("i"), useSettings, settingsKey, 42), expectInt);
        QCOMPARE(c.getBool(3, QStringLiteral("b"), useSettings, settingsKey, true), expectBool);
        QCOMPARE(c.getString(3, QStringLiteral("s"), useSettings, settingsKey, QStringLiteral("def")), expectString);
        QCOMPARE(c.contains(3, QStringLiteral("i")), cached);
        if (cached) {
            QCOMPARE(c.getInt(3, QStringLiteral("i"), false, QString(), 0), expectInt);
            QCOMPARE(c.getString(3, QStringLiteral("s"), false, QString(), QString()), expectString);
        }
    }

    void unicodeSurvivesSettingsRead()
    {
        KontContainer c;
        const QString text = QStringLiteral("Žluťoučký kůň 日本");
        c.setString(0, QStringLiteral("last_user"), text, QStringLiteral("/Admin/last_user"), true);
        QCOMPARE(c.getString(0, QStringLiteral("last_user"), true, QStringLiteral("/Admin/last_user"), QStringLiteral("Admin")), text);
    }

    void settingsKeys()
    {
        KontContainer c;
        // Write-through with an empty path stores the value only.
        c.setString(0, QStringLiteral("a"), QStringLiteral("v"), QString(), true);
        QCOMPARE(c.getString(0, QStringLiteral("a"), false, QString(), QString()), QStringLiteral("v"));
        QVERIFY(c.settings().allKeys().isEmpty());
        // "-" without write-through records "-" as the path.
        c.setString(0, QStringLiteral("b"), QStringLiteral("v"), QStringLiteral("-"), false);
        QCOMPARE(c.settingsKeyOf(0, QStringLiteral("b")), QStringLiteral("-"));
        QVERIFY(c.settings().allKeys().isEmpty());
        // setData keeps the path; write-through reaches the store under "Admin/...".
        c.setInt(0, QStringLiteral("w"), 640, QStringLiteral("/Admin/width"), true);
        c.setData(0, QStringLiteral("w"), "xy", 2);
        QCOMPARE(c.settingsKeyOf(0, QStringLiteral("w")), QStringLiteral("/Admin/width"));
        QCOMPARE(c.settings().value(QStringLiteral("Admin/width")).toInt(), 640);
    }

    void removeSection()
    {
        KontContainer c;
        QVERIFY(!c.removeSection(7));
        c.setInt(7, QStringLiteral("open"), 2, QStringLiteral("-"), false);
        QVERIFY(c.removeSection(7));
        QVERIFY(!c.hasSection(7));
        QCOMPARE(c.getInt(7, QStringLiteral("open"), false, QString(), 5), 0);
        QCOMPARE(c.getData(7, QStringLiteral("open")), nullptr);
        QVERIFY(!c.removeSection(7));
    }
};

TOVAN_TEST_MAIN(TestKontContainer)
#include "tst_kontcontainer.moc"
