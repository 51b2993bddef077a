// The main window's options dialog, help entry and about dialog, driven
// through their widgets.
#include "standinwindow.h"
#include "tovantest.h"

#include "helpviewer.h"
#include "languages.h"
#include "messagebox.h"
#include "tdlgabout.h"
#include "tdlgsettings.h"
#include "wndamain.h"
#include "tovan/desktop.h"
#include "tovan/plugininterface.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <functional>

using namespace TovanKeys;

namespace {

using TovanTest::store;

// Runs open(), which is expected to show a modal dialog of type Dialog, and
// hands the dialog to answer() once it shows. A dialog that answer() leaves
// open is rejected, so a failed check never hangs the test. Returns how many
// such dialogs showed.
template <typename Dialog>
int answerModal(const std::function<void()> &open, const std::function<void(Dialog *)> &answer)
{
    int shown = 0;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        ++shown;
        answer(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    poll.start();
    open();
    return shown;
}

const QStringList languageEntries = {
    QStringLiteral("Automatic"), QStringLiteral("English"), QStringLiteral("Czech"), QStringLiteral("Slovak"),
    QStringLiteral("German"), QStringLiteral("French"), QStringLiteral("Russian"), QStringLiteral("Dutch")};

QStringList entriesOf(const QComboBox *combo)
{
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    return entries;
}

const QString restartMessage = QStringLiteral("Changes in language settings require restart of Administration Console.");

QByteArray png16()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Registers plug-ins by hand: one section per id, from 10000 up.
void registerPlugins(KontContainer &c, const QList<int> &ids)
{
    for (int i = 0; i < ids.size(); ++i) {
        c.setRunInt(10000 + i, Id, ids.at(i));
        // Names run against the ids, so name order is never id order.
        c.setRunString(10000 + i, Name, QStringLiteral("Server %1").arg(QChar(u'Z' - i)));
    }
    c.setRunInt(0, Modules, 10000 + int(ids.size()));
}

} // namespace

class TestPrefsDialogs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_noPlugins;
    QStringList m_messages;
    QList<QUrl> m_opened;

private Q_SLOTS:
    void initTestCase()
    {
        WndAMain::setPluginDirectory(m_noPlugins.path());
        ConsoleMessage::setHandler([this](QMessageBox::Icon, const QString &text) { m_messages.append(text); });
        setHelpOpener([this](const QUrl &url) { m_opened.append(url); });
    }

    void cleanupTestCase()
    {
        ConsoleMessage::setHandler({});
        setHelpOpener({});
    }

    void init()
    {
        store().clear();
        m_messages.clear();
        m_opened.clear();
    }

    void cleanup()
    {
        setLanguageFolder(QString());
        setSystemLanguage(QString());
    }

    // ---- options --------------------------------------------------------------

    // First run: everything on, both languages Automatic; OK stores all five.
    void optionsFirstRun()
    {
        WndAMain w;
        QAction *entry = w.settingsMenu()->actions().value(0);
        QVERIFY(entry);
        const int shown = answerModal<TDlgSettings>([entry] { entry->trigger(); }, [](TDlgSettings *d) {
            QCOMPARE(d->objectName(), QStringLiteral("TDlgSettings"));
            QCOMPARE(d->windowTitle(), QStringLiteral("Options"));
            QCOMPARE(d->m_cb->tabText(0), QStringLiteral("Start Up"));
            QCOMPARE(d->m_cb->tabText(1), QStringLiteral("Language"));
            QVERIFY(d->m_chbShowConnect->isChecked());
            QVERIFY(d->m_chbSplashMain->isChecked());
            QVERIFY(d->m_chbSplashModule->isChecked());
            QCOMPARE(entriesOf(d->m_cbLanguage1), languageEntries);
            QCOMPARE(entriesOf(d->m_cbLanguage2), languageEntries);
            QVERIFY(!d->m_cbLanguage1->isEditable());
            QCOMPARE(d->m_cbLanguage1->currentIndex(), 0);
            QCOMPARE(d->m_cbLanguage2->currentIndex(), 0);
            QTest::mouseClick(d->PushButton1, Qt::LeftButton);
        });
        QCOMPARE(shown, 1);
        QCOMPARE(m_messages, QStringList());
        QSettings s = store();
        for (const char *key : {"Admin/show_connect_dialog", "Admin/show_main_splash", "Admin/show_plugin_splash"}) {
            QVERIFY2(s.contains(QLatin1String(key)), key);
            QCOMPARE(s.value(QLatin1String(key)).toBool(), true);
        }
        for (const char *key : {"Admin/preferred_language_1", "Admin/preferred_language_2"}) {
            QVERIFY2(s.contains(QLatin1String(key)), key);
            QCOMPARE(s.value(QLatin1String(key)).toInt(), 0);
        }
    }

    // Each check box shows and stores its own preference.
    void optionsSwitches()
    {
        QSettings s = store();
        s.setValue(QStringLiteral("Admin/show_connect_dialog"), false);
        s.setValue(QStringLiteral("Admin/show_main_splash"), true);
        s.setValue(QStringLiteral("Admin/show_plugin_splash"), false);
        WndAMain w;
        const int shown = answerModal<TDlgSettings>([&w] { w.slotPopupSettings(1); }, [](TDlgSettings *d) {
            QCOMPARE(d->m_chbShowConnect->isChecked(), false);
            QCOMPARE(d->m_chbSplashMain->isChecked(), true);
            QCOMPARE(d->m_chbSplashModule->isChecked(), false);
            for (QCheckBox *box : {d->m_chbShowConnect, d->m_chbSplashMain, d->m_chbSplashModule})
                QTest::keyClick(box, Qt::Key_Space);
            QTest::mouseClick(d->PushButton1, Qt::LeftButton);
        });
        QCOMPARE(shown, 1);
        QCOMPARE(s.value(QStringLiteral("Admin/show_connect_dialog")).toBool(), true);
        QCOMPARE(s.value(QStringLiteral("Admin/show_main_splash")).toBool(), false);
        QCOMPARE(s.value(QStringLiteral("Admin/show_plugin_splash")).toBool(), true);
        // The running console sees the new values at once.
        QCOMPARE(w.container().getBool(0, QStringLiteral("show_main_splash"), false, QString(), true), false);
        QCOMPARE(m_messages, QStringList());
    }

    void optionsLanguages_data()
    {
        QTest::addColumn<QVariant>("stored1"); // invalid: absent
        QTest::addColumn<QVariant>("stored2");
        QTest::addColumn<QList<int>>("picks1"); // indices chosen one after the other
        QTest::addColumn<QList<int>>("picks2");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("shown1");
        QTest::addColumn<int>("shown2");
        QTest::addColumn<int>("messages");
        QTest::addColumn<QVariant>("saved1"); // invalid: not in the settings store
        QTest::addColumn<QVariant>("saved2");
        using P = QList<int>;
        const QVariant none;

        QTest::newRow("unchanged") << none << none << P{} << P{} << true << 0 << 0 << 0 << QVariant(0) << QVariant(0);
        QTest::newRow("second only") << none << none << P{} << P{4} << true << 0 << 0 << 1 << QVariant(0) << QVariant(4);
        QTest::newRow("first only") << QVariant(4) << QVariant(2) << P{5} << P{} << true << 4 << 2 << 1
                                    << QVariant(5) << QVariant(2);
        QTest::newRow("both, one message") << none << none << P{2} << P{3} << true << 0 << 0 << 1
                                           << QVariant(2) << QVariant(3);
        QTest::newRow("cancelled") << none << none << P{6} << P{7} << false << 0 << 0 << 0 << none << none;
        QTest::newRow("set back") << QVariant(4) << QVariant(2) << P{5, 4} << P{0, 2} << true << 4 << 2 << 0
                                  << QVariant(4) << QVariant(2);
        // An index that names no language reads as Automatic.
        QTest::newRow("stored past the list") << QVariant(8) << QVariant(-1) << P{} << P{} << true << 0 << 0 << 0
                                              << QVariant(0) << QVariant(0);
        QTest::newRow("stored past the list, changed") << QVariant(12) << QVariant(0) << P{4} << P{} << true << 0 << 0 << 1
                                                       << QVariant(4) << QVariant(0);
    }

    void optionsLanguages()
    {
        QFETCH(QVariant, stored1);
        QFETCH(QVariant, stored2);
        QFETCH(QList<int>, picks1);
        QFETCH(QList<int>, picks2);
        QFETCH(bool, accept);
        QFETCH(int, shown1);
        QFETCH(int, shown2);
        QFETCH(int, messages);
        QFETCH(QVariant, saved1);
        QFETCH(QVariant, saved2);

        const QString key1 = QStringLiteral("Admin/preferred_language_1");
        const QString key2 = QStringLiteral("Admin/preferred_language_2");
        QSettings s = store();
        if (stored1.isValid())
            s.setValue(key1, stored1);
        if (stored2.isValid())
            s.setValue(key2, stored2);

        WndAMain w;
        const int shown = answerModal<TDlgSettings>([&w] { w.slotPopupSettings(1); }, [&](TDlgSettings *d) {
            QCOMPARE(d->m_cbLanguage1->currentIndex(), shown1);
            QCOMPARE(d->m_cbLanguage2->currentIndex(), shown2);
            d->m_cb->setCurrentIndex(1);
            for (int pick : picks1)
                d->m_cbLanguage1->setCurrentIndex(pick);
            for (int pick : picks2)
                d->m_cbLanguage2->setCurrentIndex(pick);
            QTest::mouseClick(accept ? d->PushButton1 : d->PushButton2, Qt::LeftButton);
        });
        QCOMPARE(shown, 1);
        QCOMPARE(m_messages, QStringList(messages, restartMessage));
        QCOMPARE(s.contains(key1) ? s.value(key1).toInt() : QVariant(), saved1);
        QCOMPARE(s.contains(key2) ? s.value(key2).toInt() : QVariant(), saved2);
        if (!accept)
            QCOMPARE(s.allKeys(), QStringList());
    }

    void optionsOtherEntriesIgnored()
    {
        WndAMain w;
        for (int id : {0, 2, -1, 100}) {
            const int shown = answerModal<QDialog>([&w, id] { w.slotPopupSettings(id); }, [](QDialog *) {});
            QCOMPARE(shown, 0);
        }
        QCOMPARE(store().allKeys(), QStringList());
    }

    // ---- help -------------------------------------------------------------------

    void helpWithoutPluginWindow()
    {
        QTemporaryDir folder;
        QVERIFY(QFile(folder.filePath(QStringLiteral("_0_0_en.html"))).open(QIODevice::WriteOnly));
        setLanguageFolder(folder.path());
        WndAMain w;
        w.show();
        w.slotHelp();
        // A window that is not a plug-in's carries no help.
        auto *plain = new QWidget;
        w.desktop()->addWindow(plain);
        w.desktop()->activateWindow(plain);
        w.slotHelp();
        QCOMPARE(m_opened, QList<QUrl>());
    }

    void helpOpensActivePluginsFile_data()
    {
        QTest::addColumn<int>("language1");
        QTest::addColumn<int>("language2");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected"); // empty: nothing opened
        const QStringList both{QStringLiteral("manual_5_2_en.html"), QStringLiteral("manual_5_2_de.html"),
                               QStringLiteral("guide_1_0_de.html")};
        QTest::newRow("German") << 4 << 0 << QStringLiteral("C") << both << QStringLiteral("manual_5_2_de.html");
        QTest::newRow("Automatic is English") << 0 << 0 << QStringLiteral("de") << both << QStringLiteral("manual_5_2_en.html");
        QTest::newRow("French, then German") << 5 << 4 << QStringLiteral("C") << both << QStringLiteral("manual_5_2_de.html");
        QTest::newRow("no file") << 4 << 5 << QStringLiteral("C") << QStringList{QStringLiteral("manual_5_2_cs.html")}
                                 << QString();
        QTest::newRow("stored past the list") << 9 << 0 << QStringLiteral("de") << both << QStringLiteral("manual_5_2_en.html");
    }

    void helpOpensActivePluginsFile()
    {
        QFETCH(int, language1);
        QFETCH(int, language2);
        QFETCH(QString, system);
        QFETCH(QStringList, files);
        QFETCH(QString, expected);

        QTemporaryDir folder;
        for (const QString &name : files)
            QVERIFY(QFile(folder.filePath(name)).open(QIODevice::WriteOnly));
        setLanguageFolder(folder.path());
        setSystemLanguage(system);
        store().setValue(QStringLiteral("Admin/preferred_language_1"), language1);
        store().setValue(QStringLiteral("Admin/preferred_language_2"), language2);

        WndAMain w;
        w.show();
        KontContainer &c = w.container();
        c.setRunString(10000, HelpFileName, QStringLiteral("manual"));
        c.setRunInt(10000, MajorVersion, 5);
        c.setRunInt(10000, MinorVersion, 2);
        c.setRunInt(0, Modules, 10001);
        auto *window = new StandInWindow(QStringLiteral("Plug-in"), 10000);
        w.desktop()->addWindow(window);
        w.desktop()->activateWindow(window);

        w.slotHelp();
        const QList<QUrl> wanted = expected.isEmpty() ? QList<QUrl>()
                                                      : QList<QUrl>{QUrl::fromLocalFile(folder.filePath(expected))};
        QCOMPARE(m_opened, wanted);
    }

    // No desktop handler takes the page (no xdg-open): the console's own
    // viewer shows it, the page for the chosen language with its text; a
    // desktop that takes it gets it and no viewer opens.
    void helpWithoutDesktopHandler()
    {
        QTemporaryDir folder;
        QFile page(folder.filePath(QStringLiteral("manual_5_2_de.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body><h1>Handbuch</h1><p>Seite eins</p></body></html>");
        page.close();
        setLanguageFolder(folder.path());
        store().setValue(QStringLiteral("Admin/preferred_language_1"), 4);

        WndAMain w;
        w.show();
        KontContainer &c = w.container();
        c.setRunString(10000, HelpFileName, QStringLiteral("manual"));
        c.setRunInt(10000, MajorVersion, 5);
        c.setRunInt(10000, MinorVersion, 2);
        c.setRunInt(0, Modules, 10001);
        auto *window = new StandInWindow(QStringLiteral("Plug-in"), 10000);
        w.desktop()->addWindow(window);
        w.desktop()->activateWindow(window);

        setHelpOpener({});
        QList<QUrl> offered;
        bool desktopTakes = true;
        setDesktopOpener([&](const QUrl &url) {
            offered << url;
            return desktopTakes;
        });
        const auto restore = qScopeGuard([this] {
            setDesktopOpener({});
            setHelpOpener([this](const QUrl &url) { m_opened.append(url); });
            if (ownHelpViewer())
                delete ownHelpViewer()->window();
        });

        w.slotHelp();
        QCOMPARE(offered.size(), 1);
        QVERIFY(!ownHelpViewer());

        desktopTakes = false;
        w.slotHelp();
        QCOMPARE(offered.size(), 2);
        QTextBrowser *viewer = ownHelpViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->window()->isVisible());
        QCOMPARE(viewer->source(), QUrl::fromLocalFile(page.fileName()));
        QVERIFY2(viewer->toPlainText().contains(QStringLiteral("Seite eins")), qPrintable(viewer->toPlainText()));
        QVERIFY(!viewer->accessibleName().isEmpty());
        // The next page goes to the same window.
        w.slotHelp();
        QCOMPARE(ownHelpViewer(), viewer);
    }

    // The help is the active window's plug-in's, not the first one registered.
    void helpFollowsActiveWindow()
    {
        QTemporaryDir folder;
        for (const char *name : {"manual_5_2_en.html", "guide_1_0_en.html"})
            QVERIFY(QFile(folder.filePath(QLatin1String(name))).open(QIODevice::WriteOnly));
        setLanguageFolder(folder.path());

        WndAMain w;
        w.show();
        KontContainer &c = w.container();
        c.setRunString(10000, HelpFileName, QStringLiteral("manual"));
        c.setRunInt(10000, MajorVersion, 5);
        c.setRunInt(10000, MinorVersion, 2);
        c.setRunString(10001, HelpFileName, QStringLiteral("guide"));
        c.setRunInt(10001, MajorVersion, 1);
        c.setRunInt(10001, MinorVersion, 0);
        c.setRunInt(0, Modules, 10002);
        auto *manual = new StandInWindow(QStringLiteral("Manual"), 10000);
        auto *guide = new StandInWindow(QStringLiteral("Guide"), 10001);
        w.desktop()->addWindow(manual);
        w.desktop()->addWindow(guide);

        w.desktop()->activateWindow(guide);
        w.slotHelp();
        w.desktop()->activateWindow(manual);
        w.slotHelp();
        QCOMPARE(m_opened, (QList<QUrl>{QUrl::fromLocalFile(folder.filePath(QStringLiteral("guide_1_0_en.html"))),
                                        QUrl::fromLocalFile(folder.filePath(QStringLiteral("manual_5_2_en.html")))}));
    }

    // ---- about --------------------------------------------------------------------

    void aboutWithoutPlugins()
    {
        WndAMain w;
        QAction *about = nullptr;
        for (QAction *a : w.helpMenu()->actions())
            if (a->text() == QLatin1String("&About"))
                about = a;
        QVERIFY(about);
        const int shown = answerModal<TDlgAbout>([about] { about->trigger(); }, [](TDlgAbout *d) {
            QCOMPARE(d->objectName(), QStringLiteral("TDlgAbout"));
            QCOMPARE(d->windowTitle(), QStringLiteral("About"));
            QCOMPARE(d->tabwidget->tabText(0), QStringLiteral("About"));
            QCOMPARE(d->tabwidget->tabText(1), QStringLiteral("Installed plugins"));
            QCOMPARE(d->m_txName->text(), QStringLiteral("Tovan Administration Console"));
            QVERIFY(d->m_txName->font().bold());
            QCOMPARE(d->m_txVersion->text(), QStringLiteral("Version 1.2.0"));
            QVERIFY2(d->m_txCopyright->text().startsWith(QLatin1String("Copyright")), qPrintable(d->m_txCopyright->text()));
            QVERIFY(!d->PixmapLabel1->pixmap().isNull());
            QCOMPARE(d->m_lvModules->topLevelItemCount(), 0);
            QStringList headers;
            for (int i = 0; i < d->m_lvModules->columnCount(); ++i)
                headers << d->m_lvModules->headerItem()->text(i);
            QCOMPARE(headers, (QStringList{QStringLiteral("Name"), QStringLiteral("ID"), QStringLiteral("Plugin version"),
                                           QStringLiteral("DB"), QStringLiteral("Port")}));
            QCOMPARE(d->PushButton17->minimumSize(), QSize(80, 30));
            QVERIFY(d->PushButton17->isDefault());
            QTest::mouseClick(d->PushButton17, Qt::LeftButton);
            QVERIFY(!d->isVisible());
            QCOMPARE(d->result(), int(QDialog::Accepted));
        });
        QCOMPARE(shown, 1);
    }

    void aboutListsPluginsById_data()
    {
        QTest::addColumn<QList<int>>("ids"); // in registration order
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("12, 3, 100") << QList<int>{12, 3, 100}
                                    << QStringList{QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("100")};
        QTest::newRow("100, 10, 9") << QList<int>{100, 10, 9}
                                    << QStringList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("100")};
        QTest::newRow("one") << QList<int>{4242} << QStringList{QStringLiteral("4242")};
    }

    void aboutListsPluginsById()
    {
        QFETCH(QList<int>, ids);
        QFETCH(QStringList, listed);
        WndAMain w;
        registerPlugins(w.container(), ids);
        const int shown = answerModal<TDlgAbout>([&w] { w.slotAboutAbout(); }, [&](TDlgAbout *d) {
            QStringList column;
            for (int i = 0; i < d->m_lvModules->topLevelItemCount(); ++i)
                column << d->m_lvModules->topLevelItem(i)->text(PluginListItem::IdColumn);
            QCOMPARE(column, listed);
        });
        QCOMPARE(shown, 1);
    }

    void aboutPluginColumns()
    {
        WndAMain w;
        KontContainer &c = w.container();
        c.setRunString(10000, Name, QStringLiteral("Fixture Server"));
        c.setRunInt(10000, Id, 4242);
        c.setRunInt(10000, MajorVersion, 6);
        c.setRunInt(10000, MinorVersion, 1);
        c.setRunInt(10000, BuildVersion, 42);
        c.setRunInt(10000, VextorVersion, 20);
        c.setRunInt(10000, DefaultPort, 7300);
        const QByteArray icon = png16();
        c.setData(10000, Icon16, icon.constData(), int(icon.size()));
        // Keys missing, and an icon that is no image: zeros and no icon.
        c.setRunString(10001, Name, QStringLiteral("Bare Server"));
        c.setRunInt(10001, Id, 4243);
        c.setData(10001, Icon16, "junk", 4);
        c.setRunInt(0, Modules, 10002);

        const int shown = answerModal<TDlgAbout>([&w] { w.slotAboutAbout(); }, [](TDlgAbout *d) {
            QCOMPARE(d->m_lvModules->topLevelItemCount(), 2);
            const QTreeWidgetItem *full = d->m_lvModules->topLevelItem(0);
            QCOMPARE(full->text(0), QStringLiteral("Fixture Server"));
            QCOMPARE(full->text(1), QStringLiteral("4242"));
            QCOMPARE(full->text(2), QStringLiteral("6.1 (build 42)"));
            QCOMPARE(full->text(3), QStringLiteral("20"));
            QCOMPARE(full->text(4), QStringLiteral("7300"));
            QVERIFY(TovanTest::iconIsDrawn(full->icon(0)));
            const QTreeWidgetItem *bare = d->m_lvModules->topLevelItem(1);
            QCOMPARE(bare->text(0), QStringLiteral("Bare Server"));
            QCOMPARE(bare->text(2), QStringLiteral("0.0 (build 0)"));
            QCOMPARE(bare->text(3), QStringLiteral("0"));
            QCOMPARE(bare->text(4), QStringLiteral("0"));
            QVERIFY(!bare->icon(0).isNull()); // blank, for the names to line up
            QVERIFY(!TovanTest::iconIsDrawn(bare->icon(0)));
        });
        QCOMPARE(shown, 1);
    }
};

TOVAN_TEST_MAIN(TestPrefsDialogs)

#include "tst_prefsdialogs.moc"
