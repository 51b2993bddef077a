// Which translation and help file the two preferred languages and the
// system's language pick from the files beside the program.
#include "tovantest.h"

#include "languages.h"

#include <QFile>

namespace {

// Empty files (or, for names ending in "/", folders) in a fresh folder, in
// the order given.
bool createFiles(const QString &folder, const QStringList &names)
{
    for (const QString &name : names) {
        if (name.endsWith(QLatin1Char('/'))) {
            if (!QDir(folder).mkdir(name.chopped(1)))
                return false;
            continue;
        }
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        setLanguageFolder(QString());
        setSystemLanguage(QString());
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("kind"); // "translation" or "help"
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("language1");
        QTest::addColumn<int>("language2");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");

        const QString tr = QStringLiteral("translation");
        const QString tadmin = QStringLiteral("tadmin");
        const QString de = QStringLiteral("tadmin_de.qm");
        const QString cs = QStringLiteral("tadmin_cs.qm");
        const QString en = QStringLiteral("tadmin_en.qm");
        const QString C = QStringLiteral("C");
        using L = QStringList;

        // Automatic follows a usable system language; without one it is English.
        QTest::newRow("tr auto/auto, C") << tr << tadmin << 0 << 0 << C << L{de, en} << QString();
        QTest::newRow("tr auto/auto, de") << tr << tadmin << 0 << 0 << QStringLiteral("de") << L{cs, de} << de;
        QTest::newRow("tr auto/auto, de, no de file") << tr << tadmin << 0 << 0 << QStringLiteral("de") << L{cs, en} << QString();
        QTest::newRow("tr auto/auto, three letters") << tr << tadmin << 0 << 0 << QStringLiteral("fil")
                                                     << L{QStringLiteral("tadmin_fil.qm"), en} << QString();
        QTest::newRow("tr Czech/auto, de") << tr << tadmin << 2 << 0 << QStringLiteral("de") << L{de} << de;
        QTest::newRow("tr Czech/auto, C") << tr << tadmin << 2 << 0 << C << L{de, en} << en;
        // The first language wins wherever it lies in the listing.
        QTest::newRow("tr Czech/German, only de") << tr << tadmin << 2 << 4 << C << L{de} << de;
        QTest::newRow("tr Czech/German, de then cs") << tr << tadmin << 2 << 4 << C << L{de, cs} << cs;
        QTest::newRow("tr Czech/German, cs then de") << tr << tadmin << 2 << 4 << C << L{cs, de} << cs;
        QTest::newRow("tr Czech/German, neither") << tr << tadmin << 2 << 4 << C << L{en} << QString();
        // English is built in: nothing is loaded, whatever comes second.
        QTest::newRow("tr English/German") << tr << tadmin << 1 << 4 << QStringLiteral("de") << L{de, en} << QString();
        QTest::newRow("tr Czech/English") << tr << tadmin << 2 << 1 << C << L{en} << en;
        QTest::newRow("tr Dutch") << tr << tadmin << 7 << 0 << C << L{QStringLiteral("tadmin_nl.qm")}
                                  << QStringLiteral("tadmin_nl.qm");
        // Extension in any case, kept as the file has it; name case-sensitive;
        // the extension is everything after the first ".".
        QTest::newRow("tr upper-case extension") << tr << tadmin << 2 << 0 << C << L{QStringLiteral("tadmin_cs.QM")}
                                                 << QStringLiteral("tadmin_cs.QM");
        QTest::newRow("tr upper-case name") << tr << tadmin << 2 << 0 << C << L{QStringLiteral("TADMIN_cs.qm")} << QString();
        QTest::newRow("tr longer extensions") << tr << tadmin << 2 << 4 << C
                                              << L{QStringLiteral("tadmin_cs.qm.bak"), QStringLiteral("tadmin_de.old.qm")}
                                              << QString();
        QTest::newRow("tr longer names") << tr << tadmin << 2 << 0 << C
                                         << L{QStringLiteral("tadmin_cs_x.qm"), QStringLiteral("xtadmin_cs.qm")} << QString();
        QTest::newRow("tr folder, not file") << tr << tadmin << 2 << 0 << C << L{QStringLiteral("tadmin_cs.qm/")} << QString();
        QTest::newRow("tr plug-in base") << tr << QStringLiteral("good_5_3") << 4 << 0 << C
                                         << L{de, QStringLiteral("good_5_3_de.qm")} << QStringLiteral("good_5_3_de.qm");
        // An index that names no language means Automatic.
        QTest::newRow("tr first 9, cs") << tr << tadmin << 9 << 4 << QStringLiteral("cs") << L{de, cs} << cs;
        QTest::newRow("tr first 9, C") << tr << tadmin << 9 << 4 << C << L{de, cs} << QString();
        QTest::newRow("tr second -1, C") << tr << tadmin << 2 << -1 << C << L{de, en} << en;

        const QString help = QStringLiteral("help");
        const QString manual = QStringLiteral("manual_5_2_");
        const QString hEn = QStringLiteral("manual_5_2_en.html");
        const QString hCs = QStringLiteral("manual_5_2_cs.html");
        const QString hFr = QStringLiteral("manual_5_2_fr.html");
        const QString hBare = QStringLiteral("manual_5_2_.html");

        QTest::newRow("help French/Czech, only en") << help << manual << 5 << 2 << C << L{hEn} << hEn;
        QTest::newRow("help French/Czech, en and cs") << help << manual << 5 << 2 << C << L{hEn, hCs} << hCs;
        QTest::newRow("help French/Czech, all") << help << manual << 5 << 2 << C << L{hCs, hEn, hFr} << hFr;
        QTest::newRow("help French/Czech, none") << help << manual << 5 << 2 << C
                                                 << L{QStringLiteral("other_5_2_en.html"), QStringLiteral("manual_5_3_cs.html")}
                                                 << QString();
        // Automatic first means English help, whatever the system's language.
        QTest::newRow("help auto/auto, cs") << help << manual << 0 << 0 << QStringLiteral("cs") << L{hCs, hEn} << hEn;
        QTest::newRow("help auto/Czech, cs") << help << manual << 0 << 2 << QStringLiteral("cs") << L{hCs, hEn} << hEn;
        QTest::newRow("help auto/Czech, no en") << help << manual << 0 << 2 << QStringLiteral("cs") << L{hCs} << hCs;
        QTest::newRow("help German/auto, cs") << help << manual << 4 << 0 << QStringLiteral("cs") << L{hCs, hEn} << hCs;
        QTest::newRow("help German/auto, C") << help << manual << 4 << 0 << C << L{hCs, hEn} << hEn;
        // Dutch help is the bare base.
        QTest::newRow("help Dutch/Czech, bare") << help << manual << 7 << 2 << C << L{hCs, hBare} << hBare;
        QTest::newRow("help Dutch/Czech, no bare") << help << manual << 7 << 2 << C << L{hEn, hCs} << hCs;
        QTest::newRow("help Dutch/French, no bare") << help << manual << 7 << 5 << C << L{hEn, hCs} << hEn;
        QTest::newRow("help French/Dutch") << help << manual << 5 << 7 << C << L{hEn, hBare} << hBare;
        QTest::newRow("help upper-case extension") << help << manual << 4 << 1 << C
                                                   << L{QStringLiteral("manual_5_2_en.HTML")}
                                                   << QStringLiteral("manual_5_2_en.HTML");
        QTest::newRow("help compiled help") << help << manual << 4 << 1 << C << L{QStringLiteral("manual_5_2_en.chm")}
                                            << QString();
        QTest::newRow("help first 8, cs") << help << manual << 8 << 0 << QStringLiteral("cs") << L{hCs, hEn} << hEn;
        QTest::newRow("help second 100, C") << help << manual << 2 << 100 << C << L{hEn} << hEn;
    }

    void lookup()
    {
        QFETCH(QString, kind);
        QFETCH(QString, base);
        QFETCH(int, language1);
        QFETCH(int, language2);
        QFETCH(QString, system);
        QFETCH(QStringList, files);
        QFETCH(QString, expected);

        QTemporaryDir folder;
        QVERIFY(createFiles(folder.path(), files));
        setLanguageFolder(folder.path());
        setSystemLanguage(system);

        const QString found = kind == QLatin1String("help") ? findHelpFile(base, language1, language2)
                                                            : findTranslationFile(base, language1, language2);
        QCOMPARE(found, expected);
    }

    void missingFolderFindsNothing()
    {
        QTemporaryDir parent;
        setLanguageFolder(parent.filePath(QStringLiteral("missing")));
        setSystemLanguage(QStringLiteral("de"));
        QCOMPARE(findTranslationFile(QStringLiteral("tadmin"), 0, 0), QString());
        QCOMPARE(findHelpFile(QStringLiteral("manual_5_2_"), 4, 0), QString());
    }
};

TOVAN_TEST_MAIN(TestLanguages)

#include "tst_languages.moc"
