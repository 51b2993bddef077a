#include "tovantest.h"

#include "paintonlywait.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

using namespace std::chrono_literals;

namespace {
// Counts its paints and notes whether one came while a held call still waited.
class PaintCounter : public QWidget
{
public:
    int paints = 0;
    bool paintedWhileHeld = false;
    const qint64 *queuedAt = nullptr;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        if (queuedAt && *queuedAt < 0)
            paintedWhileHeld = true;
        QPainter(this).fillRect(rect(), Qt::darkGray);
    }
    void keyPressEvent(QKeyEvent *) override { keyAt = clock ? clock->elapsed() : 0; }

public:
    const QElapsedTimer *clock = nullptr;
    qint64 keyAt = -1;
};
} // namespace

class TestPaintOnlyWait : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Everything that would run console or plug-in code waits for the end;
    // repaints do not.
    void holdsAllButPainting()
    {
        PaintCounter w;
        w.resize(200, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(w.paints > 0);

        QElapsedTimer clock;
        qint64 queuedAt = -1, zeroTimerAt = -1, timerAt = -1;
        w.queuedAt = &queuedAt;
        w.clock = &clock;
        QMetaObject::invokeMethod(&w, [&] { queuedAt = clock.elapsed(); }, Qt::QueuedConnection);
        QTimer::singleShot(0, &w, [&] { zeroTimerAt = clock.elapsed(); });
        QTimer::singleShot(20, &w, [&] { timerAt = clock.elapsed(); });
        QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
        const int paintsBefore = w.paints;
        w.update();

        clock.start();
        PaintOnlyWait::run(300ms);

        QVERIFY(w.paints > paintsBefore);
        QVERIFY(w.paintedWhileHeld);
        QTRY_VERIFY(queuedAt >= 0 && zeroTimerAt >= 0 && timerAt >= 0 && w.keyAt >= 0);
        QVERIFY2(queuedAt >= 300, qPrintable(QString::number(queuedAt)));
        QVERIFY2(zeroTimerAt >= 300, qPrintable(QString::number(zeroTimerAt)));
        QVERIFY2(timerAt >= 300, qPrintable(QString::number(timerAt)));
        QVERIFY2(w.keyAt >= 300, qPrintable(QString::number(w.keyAt)));
    }

    void endsWhenDone()
    {
        int polls = 0;
        QElapsedTimer clock;
        clock.start();
        PaintOnlyWait::run(60s, [&polls] { return ++polls > 3; });
        QVERIFY(clock.elapsed() < 30000);
    }
};

TOVAN_TEST_MAIN(TestPaintOnlyWait)
#include "tst_paintonlywait.moc"
