// The forgiving search: what is found, what is not, and in which order.
#include "tovantest.h"

#include "fuzzymatch.h"

#include <algorithm>

using FuzzyMatch::Pattern;
using namespace Qt::StringLiterals;

class TestFuzzyMatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matches_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");

        QTest::newRow("gaps") << u"dbprd"_s << u"db-prod-01"_s << true;
        QTest::newRow("case") << u"DBPROD"_s << u"db-Prod-01"_s << true;
        QTest::newRow("non-ASCII case") << u"ŽIL"_s << u"žilina-01"_s << true;
        QTest::newRow("order matters") << u"dpb"_s << u"db-prod-01"_s << false;
        QTest::newRow("letter missing") << u"dbx"_s << u"db-prod-01"_s << false;
        QTest::newRow("longer than the text") << u"db-prod-01x"_s << u"db-prod-01"_s << false;
        QTest::newRow("repeated letter needs two") << u"dd"_s << u"db-prod"_s << true;
        QTest::newRow("repeated letter, only one") << u"ddd"_s << u"db-prod"_s << false;
        QTest::newRow("words in any order") << u"prod db"_s << u"db-prod-01"_s << true;
        QTest::newRow("every word needed") << u"prod web"_s << u"db-prod-01"_s << false;
        QTest::newRow("white space alone") << u"   "_s << u"anything"_s << true;
        QTest::newRow("empty text") << u"a"_s << u""_s << false;
    }

    void matches()
    {
        QFETCH(QString, query);
        QFETCH(QString, text);
        QFETCH(bool, found);
        const Pattern pattern(query);
        QCOMPARE(pattern.score(FuzzyMatch::fold(text)) != Pattern::NoMatch, found);
    }

    // Best first: the order of a list sorted by score.
    void ranking_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("best");

        QTest::newRow("word starts before scattered letters")
            << u"dbprd"_s << QStringList{u"db-prod-01"_s, u"dab-pariad"_s, u"xdxbxpxrxd"_s};
        QTest::newRow("whole word before a longer one")
            << u"web"_s << QStringList{u"web"_s, u"web-01"_s, u"my-web"_s, u"wxexb"_s};
        QTest::newRow("tight stretch after a loose one")
            << u"prd"_s << QStringList{u"prd-7"_s, u"x-prd"_s, u"paradise"_s};
        QTest::newRow("at the start before further in")
            << u"mail"_s << QStringList{u"mail-03"_s, u"backup-mail"_s, u"smail"_s};
    }

    void ranking()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, best);
        const Pattern pattern(query);
        QStringList shuffled = best;
        std::reverse(shuffled.begin(), shuffled.end());
        std::stable_sort(shuffled.begin(), shuffled.end(), [&pattern](const QString &a, const QString &b) {
            return pattern.score(FuzzyMatch::fold(a)) > pattern.score(FuzzyMatch::fold(b));
        });
        QCOMPARE(shuffled, best);
    }

    // Each word may be found in another field; the field's weight counts.
    void fields()
    {
        const QString name = FuzzyMatch::fold(QStringLiteral("DB accounting"));
        const QString host = FuzzyMatch::fold(QStringLiteral("db-prod-01.example.org"));
        const FuzzyMatch::Field fields[] = {{name, 5}, {host, 0}};

        QVERIFY(Pattern(QStringLiteral("acc prod")).match(fields, 2) != Pattern::NoMatch);
        QCOMPARE(Pattern(QStringLiteral("acc zzz")).match(fields, 2), Pattern::NoMatch);
        QCOMPARE(Pattern(QString()).match(fields, 2), 0);
        // "db" is in both: the name's weight decides.
        QCOMPARE(Pattern(QStringLiteral("db")).match(fields, 2),
                 Pattern(QStringLiteral("db")).score(name) + 5);
    }
};

TOVAN_TEST_MAIN(TestFuzzyMatch)
#include "tst_fuzzymatch.moc"
