// Every built-in image has its drawing at twice the size, and on a dense
// screen (this test runs with QT_SCALE_FACTOR=2) the console shows that one
// in the plain image's place.

#include "pixmaps.h"
#include "tovantest.h"

#include <QDirIterator>
#include <QIcon>
#include <QImageReader>

class TestImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    void denseDrawings_data()
    {
        QTest::addColumn<QString>("path");
        int count = 0;
        for (const QString &folder : {QStringLiteral(":/images"), QStringLiteral(":/sdk")}) {
            QDirIterator it(folder, {QStringLiteral("*.png")});
            while (it.hasNext()) {
                const QString path = it.next();
                // The application icon comes in the desktop's sizes instead.
                if (path.contains(QLatin1String("@2x")) || path.contains(QLatin1String("/app_")))
                    continue;
                QTest::newRow(qPrintable(path)) << path;
                ++count;
            }
        }
        QVERIFY(count > 20);
    }

    void denseDrawings()
    {
        QFETCH(QString, path);
        QString densePath = path;
        densePath.insert(densePath.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        const QSize plain = QImageReader(path).size();
        QCOMPARE(QImageReader(densePath).size(), plain * 2);

        // Shown as a pixmap: the fine drawing, laid out at the plain size.
        const QPixmap pixmap = Pixmaps::load(path);
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), plain);
        QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32),
                 QImage(densePath).convertToFormat(QImage::Format_ARGB32));
        // As an icon, Qt picks it by itself.
        QCOMPARE(QIcon(path).pixmap(plain).size(), plain * 2);
    }
};

TOVAN_TEST_MAIN(TestImages)
#include "tst_images.moc"
