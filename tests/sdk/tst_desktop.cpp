#include "tovantest.h"
#include "standinwindow.h"

#include "tovan/desktop.h"
#include "tovan/kontcontainer.h"

#include <QApplication>
#include <QIcon>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>

class TestDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void queries()
    {
        KontContainer c;
        Desktop desktop(nullptr, nullptr, &c);
        desktop.resize(500, 400);
        desktop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desktop));

        // An unregistered sub-window does not count as a plug-in window.
        desktop.addSubWindow(new QWidget)->show();
        QVERIFY(desktop.activeSubWindow());
        QCOMPARE(desktop.activePluginWindow(), nullptr);

        QSignalSpy added(&desktop, &Desktop::signalWindowAdded);
        auto *main = new StandInWindow(QStringLiteral("Main"));
        auto *dialog = new StandInWindow(QStringLiteral("Dialog"));
        desktop.addWindow(main);
        desktop.addWindow(dialog);
        desktop.setOwner(dialog, main);
        QCOMPARE(added.count(), 2);
        QCOMPARE(desktop.windows(), (QList<QWidget *>{main, dialog}));
        QCOMPARE(desktop.ownerOf(dialog), main);
        QCOMPARE(desktop.ownerOf(main), main);
        desktop.activateWindow(main);
        QCOMPARE(desktop.activePluginWindow(), main);

        // A destroyed window leaves the list and the owner table by itself.
        QSignalSpy removed(&desktop, &Desktop::signalWindowRemoved);
        delete main;
        QCOMPARE(desktop.windows(), (QList<QWidget *>{dialog}));
        QVERIFY(desktop.owners().isEmpty());
        QTRY_COMPARE(removed.count(), 1);
    }

    void logoStaysInCorner()
    {
        KontContainer c;
        Desktop desktop(nullptr, nullptr, &c);
        for (const QSize size : {QSize(400, 300), QSize(700, 520)}) {
            desktop.resize(size);
            const QImage shot = desktop.grab().toImage();
            const QRgb dark = desktop.palette().dark().color().rgb();
            const QSize v = desktop.viewport()->size();
            // The logo's box ends 18 pixels from the right and bottom edges:
            // something is drawn inside it, nothing but background outside.
            bool drawn = false;
            for (int y = v.height() - 50; y < v.height() - 18; ++y)
                for (int x = v.width() - 200; x < v.width() - 18; ++x)
                    drawn = drawn || shot.pixel(x, y) != dark;
            QVERIFY(drawn);
            for (int x = v.width() - 17; x < v.width(); ++x)
                QCOMPARE(shot.pixel(x, v.height() - 30), dark);
            for (int y = v.height() - 17; y < v.height(); ++y)
                QCOMPARE(shot.pixel(v.width() - 100, y), dark);
        }
    }

    void delayedCloseOfTwoWindows()
    {
        KontContainer c;
        Desktop desktop(nullptr, nullptr, &c);
        QPointer<StandInWindow> a = new StandInWindow(QStringLiteral("A"));
        QPointer<StandInWindow> b = new StandInWindow(QStringLiteral("B"));
        desktop.addWindow(a);
        desktop.addWindow(b);
        desktop.slotCloseWindow(a);
        desktop.slotCloseWindow(b);
        QVERIFY(a && b); // nothing happens while the caller's event runs
        QTRY_VERIFY(!a && !b);
        QVERIFY(desktop.windows().isEmpty());
    }

    // A plug-in window that closes or deletes itself takes its frame along.
    void windowTakesItsFrame_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close()") << QStringLiteral("close");
        QTest::newRow("delete") << QStringLiteral("delete");
        QTest::newRow("deleteLater()") << QStringLiteral("deleteLater");
    }

    void windowTakesItsFrame()
    {
        QFETCH(QString, how);
        KontContainer c;
        Desktop desktop(nullptr, nullptr, &c);
        desktop.resize(600, 400);
        desktop.show();
        QPointer<StandInWindow> kept = new StandInWindow(QStringLiteral("Kept"));
        QPointer<StandInWindow> w = new StandInWindow(QStringLiteral("W"));
        desktop.addWindow(kept);
        QPointer<QMdiSubWindow> frame = desktop.addWindow(w);
        QSignalSpy removed(&desktop, &Desktop::signalWindowRemoved);
        if (how == QLatin1String("close"))
            QVERIFY(w->close());
        else if (how == QLatin1String("delete"))
            delete w;
        else
            w->deleteLater();
        QTRY_VERIFY(!frame);
        QVERIFY(!w);
        QCOMPARE(desktop.subWindowList().size(), 1);
        QCOMPARE(desktop.windows(), (QList<QWidget *>{kept}));
        QTRY_COMPARE(removed.count(), 1);

        // A window that refuses stays, frame and all.
        kept->refuse = true;
        QVERIFY(!kept->close());
        QTest::qWait(20);
        QVERIFY(kept && kept->isVisible());
        QCOMPARE(desktop.subWindowList().size(), 1);
    }

    // The frame shows the plug-in window's own icon, set before or after it
    // came into the workspace, not the console's.
    void frameShowsWindowIcon()
    {
        auto iconOf = [](QColor colour) {
            QPixmap pixmap(16, 16);
            pixmap.fill(colour);
            return QIcon(pixmap);
        };
        auto colourOf = [](const QIcon &icon) { return icon.pixmap(16, 16).toImage().pixelColor(8, 8); };
        QApplication::setWindowIcon(iconOf(Qt::red));
        KontContainer c;
        Desktop desktop(nullptr, nullptr, &c);
        desktop.resize(600, 400);
        desktop.show();
        auto *w = new StandInWindow(QStringLiteral("W"));
        w->setWindowIcon(iconOf(Qt::blue));
        QMdiSubWindow *frame = desktop.addWindow(w);
        QCOMPARE(colourOf(frame->windowIcon()), QColor(Qt::blue));
        w->setWindowIcon(iconOf(Qt::green));
        QCOMPARE(colourOf(frame->windowIcon()), QColor(Qt::green));
        QApplication::setWindowIcon(QIcon());
    }

    // A window keeps the size its plug-in gave it, through Cascade too.
    void windowKeepsItsSize_data()
    {
        QTest::addColumn<bool>("resized"); // else: only a size hint
        QTest::newRow("resize()") << true;
        QTest::newRow("size hint") << false;
    }

    void windowKeepsItsSize()
    {
        QFETCH(bool, resized);
        KontContainer c;
        Desktop desktop(nullptr, nullptr, &c);
        desktop.resize(900, 700);
        desktop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desktop));

        class Hinted : public StandInWindow
        {
        public:
            Hinted() : StandInWindow(QStringLiteral("Hinted")) {}
            QSize sizeHint() const override { return QSize(380, 260); }
        };
        StandInWindow *w = resized ? new StandInWindow(QStringLiteral("Sized")) : new Hinted;
        if (resized)
            w->resize(420, 310);
        const QSize wanted = resized ? QSize(420, 310) : QSize(380, 260);
        desktop.addWindow(w);
        desktop.addWindow(new StandInWindow(QStringLiteral("Other")));
        QTRY_COMPARE(w->size(), wanted);
        desktop.cascadeSubWindows();
        QCoreApplication::processEvents();
        QCOMPARE(w->size(), wanted);
    }

    // A window that asks for its own closing again while it is being closed
    // (as a dialog's reject() does from its closeEvent()) is asked again on
    // the next pass, not in a loop that never gives the event loop back.
    void windowRequeuesItself()
    {
        KontContainer c;
        Desktop desktop(nullptr, nullptr, &c);
        class Requeuing : public StandInWindow
        {
        public:
            explicit Requeuing(Desktop *d) : StandInWindow(QStringLiteral("Dialog")), m_desktop(d) {}
            int *asked = nullptr;
            bool willClose = false;

        protected:
            void closeEvent(QCloseEvent *event) override
            {
                // Bounded, so a console that loops still gets out in the end.
                if (++*asked < 1000 && !willClose) {
                    m_desktop->slotCloseWindow(this);
                    event->ignore();
                } else {
                    event->accept();
                }
            }

        private:
            Desktop *m_desktop;
        };
        int asked = 0;
        QPointer<Requeuing> w = new Requeuing(&desktop);
        w->asked = &asked;
        desktop.addWindow(w);
        desktop.slotCloseWindow(w);
        QTRY_VERIFY(asked >= 1);
        QVERIFY2(asked < 10, qPrintable(QString::number(asked)));
        QVERIFY(w);
        w->willClose = true;
        QTRY_VERIFY(!w);
    }

    void closeAndReconnect()
    {
        KontContainer c;
        Desktop desktop(nullptr, nullptr, &c);
        c.setRunString(31000, QStringLiteral("host"), QStringLiteral("db.example:4100"));
        c.setRunString(31000, QStringLiteral("port"), QStringLiteral("9"));
        c.setRunString(31000, QStringLiteral("user"), QStringLiteral("alice"));
        c.setRunString(31000, QStringLiteral("passwd"), QStringLiteral("s3cret"));
        c.setRunBool(31000, QStringLiteral("log"), true);
        c.setRunInt(31000, QStringLiteral("pid"), 10001);

        QPointer<StandInWindow> w = new StandInWindow(QStringLiteral("W"));
        w->refuse = true; // the reconnect is emitted even when the window stays
        desktop.addWindow(w);

        QList<QVariantList> calls;
        connect(&desktop, &Desktop::signalReconnect, this,
                [&](int section, QString &host, QString &user, QString &passwd, bool log) {
                    calls.append({section, host, user, passwd, log, bool(w && w->closeRequests == 1)});
                });
        desktop.slotCloseWindow(w, 31000);
        QTRY_COMPARE(calls.size(), 1);
        QCOMPARE(calls.first(), (QVariantList{10001, QStringLiteral("db.example:4100"), QStringLiteral("alice"),
                                              QStringLiteral("s3cret"), true, true}));

        // An empty section gives empty values, not a crash.
        w->refuse = false;
        desktop.slotCloseWindow(w, 4242);
        QTRY_COMPARE(calls.size(), 2);
        QCOMPARE(calls.last().mid(0, 5), (QVariantList{0, QString(), QString(), QString(), false}));
        QTRY_VERIFY(!w);
    }
};

TOVAN_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
