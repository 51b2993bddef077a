#include "wndprogress.h"

#include "tovantest.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Lets the event loop run until the window's timer has ticked `n` times.
// Waiting for events (not polling) stops on the exact tick, which a fixed
// wait could overshoot.
bool runUntilTick(const WndProgress &w, int n)
{
    const QDeadlineTimer deadline(20000);
    while (w.ticks() < n && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return w.ticks() == n;
}

// Records what every tick of a window sees, including the ticks it lingers
// for after finish().
struct TickLog {
    int lastTick = 0;
    bool everVisible = false;
    bool hiddenDuringWait = false;
    int destroyedAt = -1;

    void attach(WndProgress *w)
    {
        QTimer *timer = w->findChild<QTimer *>();
        QVERIFY(timer);
        QObject::connect(timer, &QTimer::timeout, timer, [this, w] {
            lastTick = w->ticks();
            everVisible = everVisible || w->isVisible();
            if (destroyedAt >= 0 && !w->isVisible())
                hiddenDuringWait = true;
        });
    }
};

class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type type) : m_type(type) {}
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++count;
        return false;
    }

private:
    QEvent::Type m_type;
};

} // namespace

class TestWndProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construction();
    void showsAtNinthTick_data();
    void showsAtNinthTick();
    void destruction_data();
    void destruction();
    void abortEmitsAndHides();
    void leavesTheRestUsable();
    void escapeAborts();
};

void TestWndProgress::construction()
{
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    WndProgress w(&parent, QStringLiteral("Connecting..."), true, false);

    QVERIFY(!w.isVisible());
    QCOMPARE(w.ticks(), 0);
    QVERIFY(!w.aborted());
    QCOMPARE(w.txtLabel->objectName(), QStringLiteral("txtLabel"));
    QCOMPARE(w.txtLabel->text(), QStringLiteral("Connecting..."));
    QCOMPARE(w.btnAbort->objectName(), QStringLiteral("btnAbort"));
    QCOMPARE(w.btnAbort->text(), QStringLiteral("&Abort"));
    QVERIFY(!w.btnAbort->isEnabled());
    QCOMPARE(w.txtPixmap->objectName(), QStringLiteral("txtPixmap"));
    QCOMPARE(w.size(), QSize(220, 102));

    // The first tick shows frame 1, and the frame changes every third tick.
    QVERIFY(runUntilTick(w, 1));
    const QImage first = w.txtPixmap->pixmap().toImage();
    QCOMPARE(first.size(), QSize(101, 95));
    QCOMPARE(first, QImage(QStringLiteral(":/images/progress1.png")).convertToFormat(first.format()));
    QVERIFY(runUntilTick(w, 3));
    QCOMPARE(w.txtPixmap->pixmap().toImage(), first);
    QVERIFY(runUntilTick(w, 4));
    QVERIFY(w.txtPixmap->pixmap().toImage() != first);
}

void TestWndProgress::showsAtNinthTick_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<bool>("center");

    QTest::newRow("centred in parent") << true << true;
    QTest::newRow("centred on screen") << false << true;
    QTest::newRow("not centred") << true << false;
}

void TestWndProgress::showsAtNinthTick()
{
    QFETCH(bool, withParent);
    QFETCH(bool, center);

    QWidget parent;
    parent.resize(637, 451);
    parent.show();
    WndProgress w(withParent ? &parent : nullptr, QStringLiteral("Connecting..."), center, true);

    QVERIFY(runUntilTick(w, 8));
    QVERIFY(!w.isVisible());
    QVERIFY(runUntilTick(w, 9));
    QCOMPARE(w.isVisible(), center);
    if (!center)
        return;

    // The layout makes room for the 101 x 95 picture before centring.
    QVERIFY(w.height() >= 95 + 2 * 11);
    const QRect ref = withParent ? parent.rect() : QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(w.pos(), QPoint(ref.x() + ref.width() / 2 - w.width() / 2,
                             ref.y() + ref.height() / 2 - w.height() / 2));
}

void TestWndProgress::destruction_data()
{
    QTest::addColumn<int>("destroyAt");
    QTest::addColumn<bool>("abort");
    QTest::addColumn<int>("lastTick");
    QTest::addColumn<bool>("everVisible");

    // Ended before it showed: gone at once, never on screen.
    QTest::newRow("before the ninth tick") << 5 << false << 5 << false;
    QTest::newRow("just before showing") << 8 << false << 8 << false;
    // Shown: stays up until a second after its creation.
    QTest::newRow("at the ninth tick") << 9 << false << 20 << true;
    QTest::newRow("at the tenth tick") << 10 << false << 20 << true;
    QTest::newRow("at the nineteenth tick") << 19 << false << 20 << true;
    QTest::newRow("after the minimum") << 25 << false << 25 << true;
    // Aborted: no waiting.
    QTest::newRow("aborted") << 10 << true << 10 << true;
}

void TestWndProgress::destruction()
{
    QFETCH(int, destroyAt);
    QFETCH(bool, abort);
    QFETCH(int, lastTick);
    QFETCH(bool, everVisible);

    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    auto *w = new WndProgress(&parent, QStringLiteral("Connecting..."), true, true);
    TickLog log;
    log.attach(w);

    QVERIFY(runUntilTick(*w, destroyAt));
    if (abort) {
        QTest::mouseClick(w->btnAbort, Qt::LeftButton);
        QVERIFY(w->aborted());
    }
    log.destroyedAt = w->ticks();
    QPointer<WndProgress> guard(w);
    w->finish();
    QTRY_VERIFY(guard.isNull());

    QCOMPARE(log.lastTick, lastTick);
    QCOMPARE(log.everVisible, everVisible);
    QVERIFY(abort || !log.hiddenDuringWait);
}

void TestWndProgress::abortEmitsAndHides()
{
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    WndProgress w(&parent, QStringLiteral("Connecting..."), true, true);
    QSignalSpy aborted(&w, &WndProgress::signalAborted);

    QVERIFY(runUntilTick(w, 9));
    QVERIFY(w.isVisible());
    QTest::mouseClick(w.btnAbort, Qt::LeftButton);

    QCOMPARE(aborted.count(), 1);
    QVERIFY(w.m_aborted);
    QVERIFY(w.aborted());
    QVERIFY(!w.isVisible());
}

// Beside the window, the rest of the application takes clicks, keys, its
// menus and a close request as if it were not there.
void TestWndProgress::leavesTheRestUsable()
{
    QMainWindow main;
    QMenu *fileMenu = main.menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->addAction(QStringLiteral("&Quit"));
    auto *central = new QWidget;
    auto *other = new QPushButton(QStringLiteral("Other"), central);
    auto *edit = new QLineEdit(central);
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(other);
    layout->addWidget(edit);
    layout->addStretch();
    main.setCentralWidget(central);
    main.resize(640, 480);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QSignalSpy otherClicked(other, &QPushButton::clicked);

    auto *w = new WndProgress(central, QStringLiteral("Connecting..."), true, true);
    EventCounter paints(QEvent::Paint);
    w->txtPixmap->installEventFilter(&paints);
    QVERIFY(runUntilTick(*w, 9));
    QVERIFY(w->isVisible());

    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, other->mapTo(&main, other->rect().center()));
    QCOMPARE(otherClicked.count(), 1);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("abc"));
    QCOMPARE(edit->text(), QStringLiteral("abc"));
    QTRY_VERIFY(paints.count >= 2); // its animation goes on meanwhile
    QVERIFY(!w->aborted());

    QPointer<WndProgress> guard(w);
    QVERIFY(main.close());
    QVERIFY(!main.isVisible());
    QVERIFY(!w->aborted());
    delete w;
}

// Escape in the window aborts it, once; with Abort disabled it does nothing.
void TestWndProgress::escapeAborts()
{
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    WndProgress w(&parent, QStringLiteral("Connecting..."), true, true);
    QSignalSpy aborted(&w, &WndProgress::signalAborted);
    QVERIFY(runUntilTick(w, 9));
    QVERIFY(w.isVisible());
    QCOMPARE(QApplication::focusWidget(), w.btnAbort); // Escape reaches it at once

    QTest::keyClick(&w, Qt::Key_Escape);
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(aborted.count(), 1);
    QVERIFY(w.aborted());
    QVERIFY(!w.isVisible());

    WndProgress fixed(&parent, QStringLiteral("Connecting..."), true, false);
    QSignalSpy notAborted(&fixed, &WndProgress::signalAborted);
    QTest::keyClick(&fixed, Qt::Key_Escape);
    QCOMPARE(notAborted.count(), 0);
    QVERIFY(!fixed.aborted());
}

TOVAN_TEST_MAIN(TestWndProgress)
#include "tst_wndprogress.moc"
