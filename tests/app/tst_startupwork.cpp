// What the console's start leaves for later: the bookmark file is read once
// the window has painted (at once for a window not shown, and after a while
// for one never painted); libsodium is opened only when a secret or the
// sealed form is needed; and the program names the libraries nearly every
// symbol comes from first, so the binding at start passes no others.
#include "tovantest.h"

#include "bookmarkfile.h"
#include "bookmarksmenu.h"
#include "bookmarkstore.h"
#include "sealedform.h"
#include "wndamain.h"

#include <QFile>
#include <QMenuBar>
#include <QWindow>

#include <elf.h>
#include <link.h>

#include <cstring>

namespace {

// Whether a shared object whose file name starts with prefix is loaded.
bool libraryLoaded(const char *prefix)
{
    struct Search
    {
        const char *prefix;
        bool found;
    } search{prefix, false};
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            auto *s = static_cast<Search *>(data);
            const char *slash = info->dlpi_name ? std::strrchr(info->dlpi_name, '/') : nullptr;
            const char *name = slash ? slash + 1 : info->dlpi_name;
            if (name && std::strncmp(name, s->prefix, std::strlen(s->prefix)) == 0)
                s->found = true;
            return 0;
        },
        &search);
    return search.found;
}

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

// The names a program's dynamic section lists as needed, in order, and
// whether it asks for every symbol to be bound at start. Empty when the file
// is no 64-bit ELF program.
struct DynamicSection
{
    QStringList needed;
    bool bindNow = false;
};

DynamicSection readDynamicSection(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const auto at = [&bytes](qsizetype offset, qsizetype size) {
        return offset >= 0 && size >= 0 && offset <= bytes.size() - size ? bytes.constData() + offset : nullptr;
    };
    Elf64_Ehdr header;
    const char *h = at(0, sizeof header);
    if (!h || std::memcmp(h, ELFMAG, SELFMAG) != 0 || h[EI_CLASS] != ELFCLASS64)
        return {};
    std::memcpy(&header, h, sizeof header);
    QList<Elf64_Phdr> loads;
    Elf64_Phdr dynamic{};
    for (int i = 0; i < header.e_phnum; ++i) {
        const char *p = at(qsizetype(header.e_phoff + quint64(i) * header.e_phentsize), sizeof(Elf64_Phdr));
        if (!p)
            return {};
        Elf64_Phdr segment;
        std::memcpy(&segment, p, sizeof segment);
        if (segment.p_type == PT_LOAD)
            loads.append(segment);
        else if (segment.p_type == PT_DYNAMIC)
            dynamic = segment;
    }
    // The string table is named by its address; the file offset is the
    // loaded segment's.
    const auto offsetOf = [&loads](quint64 address) -> qsizetype {
        for (const Elf64_Phdr &load : loads)
            if (address >= load.p_vaddr && address < load.p_vaddr + load.p_filesz)
                return qsizetype(address - load.p_vaddr + load.p_offset);
        return -1;
    };
    QList<quint64> neededOffsets;
    quint64 strtab = 0;
    DynamicSection result;
    for (quint64 offset = 0; offset + sizeof(Elf64_Dyn) <= dynamic.p_filesz; offset += sizeof(Elf64_Dyn)) {
        const char *d = at(qsizetype(dynamic.p_offset + offset), sizeof(Elf64_Dyn));
        if (!d)
            return {};
        Elf64_Dyn entry;
        std::memcpy(&entry, d, sizeof entry);
        if (entry.d_tag == DT_NULL)
            break;
        if (entry.d_tag == DT_NEEDED)
            neededOffsets.append(entry.d_un.d_val);
        else if (entry.d_tag == DT_STRTAB)
            strtab = entry.d_un.d_ptr;
        else if ((entry.d_tag == DT_FLAGS && (entry.d_un.d_val & DF_BIND_NOW))
                 || (entry.d_tag == DT_FLAGS_1 && (entry.d_un.d_val & DF_1_NOW)))
            result.bindNow = true;
    }
    const qsizetype strings = offsetOf(strtab);
    for (const quint64 name : std::as_const(neededOffsets)) {
        const char *text = at(strings + qsizetype(name), 1);
        if (strings < 0 || !text)
            return {};
        result.needed.append(QString::fromLatin1(text, qstrnlen(text, size_t(bytes.constData() + bytes.size() - text))));
    }
    return result;
}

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

    // Reading a plain or an encrypted file, at start or later, and wiping
    // a buffer leave libsodium unloaded; the first secret it keeps loads it.
    void libsodiumOnlyWhenNeeded()
    {
        QVERIFY(!libraryLoaded("libsodium"));
        writeBookmarkFile();
        {
            WndAMain window;
            window.show();
            QTRY_VERIFY(bookmarksRead(window));
        }
        writeBookmarkFile("a passphrase");
        BookmarkStore store;
        BookmarkFile file(store);
        const auto prompt = [&file] {
            return file.unlock(QStringLiteral("a passphrase")) == BookmarkFile::PassphraseCorrect;
        };
        QCOMPARE(file.loadBookmarks(prompt), BookmarkFile::Loaded);
        QVERIFY(!store.isEmpty());
        QByteArray secret("secret");
        wipeBytes(secret);
        QCOMPARE(secret, QByteArray(6, '\0'));
        QVERIFY(!libraryLoaded("libsodium"));

        const SecureBytes key(SealedForm::kKeyBytes);
        QCOMPARE(key.size(), std::size_t(SealedForm::kKeyBytes));
        QVERIFY(libraryLoaded("libsodium"));
    }

    // The console names Qt Core, the C++ and C libraries, Qt Gui and Widgets
    // before the libraries of its own features, and not libsodium at all.
    void programLibraryOrder()
    {
#ifndef TOVAN_TEST_LIBRARY_ORDER
        QSKIP("this build does not order the console's libraries (not hardened, sanitized or not GCC)");
#endif
        const DynamicSection tadmin = readDynamicSection(TovanTest::outputDir() + QStringLiteral("/tadmin"));
        QVERIFY2(!tadmin.needed.isEmpty(), qPrintable(TovanTest::outputDir()));
        QVERIFY(tadmin.bindNow);
        const auto position = [&tadmin](const char *prefix) {
            for (qsizetype i = 0; i < tadmin.needed.size(); ++i)
                if (tadmin.needed.at(i).startsWith(QLatin1String(prefix)))
                    return i;
            return qsizetype(-1);
        };
        const QString order = tadmin.needed.join(QLatin1Char(' '));
        for (const char *feature : {"libnettle", "libqt6keychain", "libtovansdk"}) {
            QVERIFY2(position(feature) >= 0, qPrintable(QLatin1String(feature) + QStringLiteral(" not in ") + order));
            for (const char *common : {"libQt6Core", "libstdc++", "libc.", "libQt6Gui", "libQt6Widgets"}) {
                QVERIFY2(position(common) >= 0, qPrintable(QLatin1String(common) + QStringLiteral(" not in ") + order));
                QVERIFY2(position(common) < position(feature), qPrintable(order));
            }
        }
        QCOMPARE(position("libsodium"), qsizetype(-1));
    }
};

TOVAN_TEST_MAIN(TestStartupWork)
#include "tst_startupwork.moc"
