// What the console's start leaves until its window is on the screen: the
// bookmark file is read once the window has painted (at once for a window
// not shown, and after a while for one never painted).
#include "tovantest.h"

#include "bookmarkfile.h"
#include "bookmarksmenu.h"
#include "bookmarkstore.h"
#include "wndamain.h"

#include <QFile>
#include <QMenuBar>
#include <QWindow>

namespace {

// "_admin.bkm" with one bookmark, encrypted when a passphrase is given.
void writeBookmarkFile(const QByteArray &passphrase = QByteArray())
{
    BookmarkStore store;
    BookmarkItem item;
    item.name = QStringLiteral("db");
    item.host = QStringLiteral("db.example.com");
    item.application = 4242;
    store.order.append(store.addItem(item));
    BookmarkFile file(store);
    if (!passphrase.isEmpty())
        file.setPassphrase(passphrase);
    QVERIFY(!file.saveBookmarks().failed());
}

bool bookmarksRead(WndAMain &window)
{
    return !window.bookmarkFile().store().isEmpty();
}

// Notes whether the bookmarks were read when widget first painted.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *widget, WndAMain &window) : m_window(window) { widget->installEventFilter(this); }

    bool painted = false;
    bool bookmarksReadBefore = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            bookmarksReadBefore = bookmarksRead(m_window);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    WndAMain &m_window;
};

} // namespace

class TestStartupWork : public QObject
{
    Q_OBJECT

    QTemporaryDir m_noPlugins;

private Q_SLOTS:
    void initTestCase()
    {
        WndAMain::setPluginDirectory(m_noPlugins.path());
        TovanTest::store().setValue(QStringLiteral("Admin/show_connect_dialog"), false);
    }

    void init() { QFile::remove(BookmarkFile::defaultPath()); }

    // Shown at start, the window paints before the bookmark file is read,
    // even when the load falls due before its exposure is handled; the file
    // is read right after.
    void bookmarksReadAfterFirstPaint()
    {
        writeBookmarkFile();
        WndAMain window;
        FirstPaint watch(window.menuBar(), window);
        window.show();
        QTest::qSleep(20);
        QTRY_VERIFY(bookmarksRead(window));
        QVERIFY(watch.painted);
        QVERIFY2(!watch.bookmarksReadBefore, "the bookmark file was read before the window's first painting");
    }

    // A window that is shown but never reaches the screen still gets its
    // bookmarks, once the load has waited long enough.
    void bookmarksReadWithoutPainting()
    {
        writeBookmarkFile();
        WndAMain window;
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(bookmarksRead(window), 5 * BookmarksMenu::FirstPaintWaitMs);
        QVERIFY(window.windowHandle());
        QVERIFY(!window.windowHandle()->isExposed());
    }
};

TOVAN_TEST_MAIN(TestStartupWork)
#include "tst_startupwork.moc"
