// The Plug-ins dialog over a folder of fixture modules, registered and
// refused, and its ways in through the main window: the Help menu, the about
// dialog's button, and the status bar's word on refused modules.
#include "consolefixture.h"
#include "modalscript.h"
#include "tovantest.h"

#include "moduleexaminer.h"
#include "pluginmanager.h"
#include "pluginsdialog.h"
#include "registrycache.h"
#include "tdlgabout.h"
#include "wndamain.h"
#include "tovan/kontcontainer.h"
#include "tovan/plugininterface.h"

#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using namespace TovanKeys;

namespace {

// A plug-in folder holding copies of fixture modules, scanned once.
class Scanned
{
public:
    explicit Scanned(const QStringList &modules, bool withCache = false)
    {
        for (const QString &name : modules)
            QFile::copy(TovanTest::fixtureDir() + QLatin1Char('/') + name, m_dir.filePath(name));
        scan(withCache);
    }

    // A fresh manager over the same folder, as the next start has.
    void scan(bool withCache)
    {
        m_container = std::make_unique<KontContainer>();
        m_manager = std::make_unique<PluginManager>(*m_container);
        if (withCache) {
            RegistryCache cache(RegistryCache::fileFor(m_dir.path()));
            m_manager->scan(m_dir.path(), &cache);
            cache.save();
        } else {
            m_manager->scan(m_dir.path());
        }
    }

    PluginManager &manager() { return *m_manager; }
    KontContainer &container() { return *m_container; }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    const PluginSpec &module(const QString &fileName) const
    {
        for (const auto &module : m_manager->modules())
            if (module->fileName() == fileName)
                return *module;
        qFatal("no module %s", qPrintable(fileName));
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<KontContainer> m_container;
    std::unique_ptr<PluginManager> m_manager;
};

QStringList column(const QTreeWidget *list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        texts << list->topLevelItem(row)->text(column);
    return texts;
}

QTreeWidgetItem *row(const QTreeWidget *list, const QString &fileName)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(PluginsDialog::FileColumn) == fileName)
            return list->topLevelItem(i);
    return nullptr;
}

void select(QTreeWidget *list, const QStringList &fileNames)
{
    list->clearSelection();
    for (const QString &name : fileNames)
        row(list, name)->setSelected(true);
}

QAction *helpEntry(WndAMain &window, const QString &text)
{
    for (QAction *action : window.helpMenu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// The status bar's word on refused modules, or an empty text when there is
// none.
QString notice(WndAMain &window)
{
    auto *text = window.statusBar()->findChild<QLabel *>(QStringLiteral("refused modules text"));
    return text ? text->text() : QString();
}

} // namespace

class TestPluginsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        ModuleExaminer::setProgram(TovanTest::outputDir() + QStringLiteral("/tadmin-examine"));
        QLoggingCategory::setFilterRules(QStringLiteral("tovan.plugins.warning=false"));
        ConsoleMessage::setHandler([](QMessageBox::Icon, const QString &) {});
    }

    // ---- the dialog over a scanned folder -----------------------------------------

    // A row per module file in the scan's order (name order ignoring case),
    // the metadata of a registered module, and for a refused one its mark
    // and reason.
    void rowPerModule()
    {
        Scanned folder({QStringLiteral("junk.dll"), QStringLiteral("recorded.dll"), QStringLiteral("good.dll"),
                        QStringLiteral("iface5.dll"), QStringLiteral("noicon.dll")});
        PluginsDialog dialog(folder.manager());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Plug-ins"));
        const QTreeWidget *list = dialog.list();
        QCOMPARE(column(list, PluginsDialog::FileColumn),
                 (QStringList{QStringLiteral("good.dll"), QStringLiteral("iface5.dll"), QStringLiteral("junk.dll"),
                              QStringLiteral("noicon.dll"), QStringLiteral("recorded.dll")}));
        QCOMPARE(column(list, PluginsDialog::StateColumn),
                 (QStringList{QStringLiteral("Registered"), QStringLiteral("Refused"), QStringLiteral("Refused"),
                              QStringLiteral("Registered"), QStringLiteral("Registered")}));
        QCOMPARE(column(list, PluginsDialog::NameColumn),
                 (QStringList{QStringLiteral("Fixture Server"), QString(), QString(), QStringLiteral("Iconless Server"),
                              QStringLiteral("Recorded Server")}));
        QCOMPARE(column(list, PluginsDialog::ApplicationColumn),
                 (QStringList{QStringLiteral("4242"), QString(), QString(), QStringLiteral("4243"),
                              QStringLiteral("4250")}));
        QCOMPARE(column(list, PluginsDialog::VersionColumn),
                 (QStringList{QStringLiteral("5.3 (build 7)"), QString(), QString(), QStringLiteral("1.0 (build 7)"),
                              QStringLiteral("1.0 (build 7)")}));
        QCOMPARE(column(list, PluginsDialog::LibraryColumn),
                 (QStringList{QStringLiteral("20"), QString(), QString(), QStringLiteral("20"), QStringLiteral("20")}));

        // The reason is the scan's own, whole.
        const QStringList reasons = column(list, PluginsDialog::ReasonColumn);
        QCOMPARE(reasons.at(0), QString());
        QCOMPARE(reasons.at(1), folder.module(QStringLiteral("iface5.dll")).errorString());
        QVERIFY2(reasons.at(1).contains(QLatin1String("5")), qPrintable(reasons.at(1)));
        QCOMPARE(reasons.at(2), folder.module(QStringLiteral("junk.dll")).errorString());
        QVERIFY(!reasons.at(2).isEmpty());

        // Icons: the plug-in's own, a blank one where it has none (so the
        // names line up), the style's warning sign for refused modules.
        for (const QString &drawn : {QStringLiteral("good.dll"), QStringLiteral("recorded.dll")})
            QVERIFY2(TovanTest::iconIsDrawn(row(list, drawn)->icon(PluginsDialog::FileColumn)), qPrintable(drawn));
        const QIcon blank = row(list, QStringLiteral("noicon.dll"))->icon(PluginsDialog::FileColumn);
        QVERIFY(!blank.isNull());
        QVERIFY(!TovanTest::iconIsDrawn(blank));
        for (const QString &refused : {QStringLiteral("iface5.dll"), QStringLiteral("junk.dll")})
            QVERIFY2(TovanTest::iconIsDrawn(row(list, refused)->icon(PluginsDialog::FileColumn)), qPrintable(refused));
    }

    // The state is read when the dialog opens: whether the module is loaded
    // and how many sessions run in it.
    void stateIsLive_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("sessions");
        QTest::addColumn<QString>("state");
        QTest::newRow("registered") << false << 0 << QStringLiteral("Registered");
        QTest::newRow("loaded, waiting for its unload") << true << 0 << QStringLiteral("Loaded");
        QTest::newRow("one session") << true << 1 << QStringLiteral("Loaded, one session");
        QTest::newRow("two sessions") << true << 2 << QStringLiteral("Loaded, 2 sessions");
    }

    void stateIsLive()
    {
        QFETCH(bool, loaded);
        QFETCH(int, sessions);
        QFETCH(QString, state);
        Scanned folder({QStringLiteral("recorded.dll")});
        const int section = folder.module(QStringLiteral("recorded.dll")).section();
        folder.container().setAddress(section, Dll, loaded ? quintptr(0x1000) : 0);
        folder.container().setRunInt(section, Open, sessions);
        PluginsDialog dialog(folder.manager());
        QCOMPARE(dialog.list()->topLevelItem(0)->text(PluginsDialog::StateColumn), state);
        QVERIFY2(dialog.detailsText().contains(QStringLiteral("State: ") + state), qPrintable(dialog.detailsText()));
    }

    // The details pane tells the selected modules' path, state, reason and
    // where the metadata came from, one block each in scan order; Copy and
    // Ctrl+C put exactly that on the clipboard.
    void detailsAndCopy()
    {
        Scanned folder({QStringLiteral("recorded.dll"), QStringLiteral("junk.dll"), QStringLiteral("iface5.dll")});
        PluginsDialog dialog(folder.manager());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidget *list = dialog.list();

        // Opened on the first refused module.
        QCOMPARE(list->currentItem()->text(PluginsDialog::FileColumn), QStringLiteral("iface5.dll"));
        QVERIFY(list->currentItem()->isSelected());
        QVERIFY(list->hasFocus());

        select(list, {QStringLiteral("junk.dll")});
        const QString junk = QStringList{
            QStringLiteral("junk.dll"),
            QStringLiteral("Path: ") + folder.path(QStringLiteral("junk.dll")),
            QStringLiteral("State: Refused"),
            QStringLiteral("Reason: ") + folder.module(QStringLiteral("junk.dll")).errorString(),
            QStringLiteral("Metadata: none, the module was refused before any was read"),
        }.join(QLatin1Char('\n'));
        QCOMPARE(dialog.details()->toPlainText(), junk);

        select(list, {QStringLiteral("recorded.dll")});
        const QString recorded = QStringList{
            QStringLiteral("recorded.dll"),
            QStringLiteral("Path: ") + folder.path(QStringLiteral("recorded.dll")),
            QStringLiteral("State: Registered"),
            QStringLiteral("Name: Recorded Server"),
            QStringLiteral("Application ID: 4250"),
            QStringLiteral("Version: 1.0 (build 7)"),
            QStringLiteral("Library version: 20"),
            QStringLiteral("Metadata: read from its metadata record"),
        }.join(QLatin1Char('\n'));
        QCOMPARE(dialog.details()->toPlainText(), recorded);

        QApplication::clipboard()->clear();
        QTest::mouseClick(dialog.copyButton(), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), recorded);

        // Selected out of order, given in scan order.
        select(list, {QStringLiteral("recorded.dll"), QStringLiteral("junk.dll")});
        QCOMPARE(dialog.details()->toPlainText(), junk + QStringLiteral("\n\n") + recorded);
        QApplication::clipboard()->clear();
        list->setFocus();
        QTest::keySequence(list, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), junk + QStringLiteral("\n\n") + recorded);

        // Nothing selected: nothing to copy, and the clipboard is left alone.
        list->clearSelection();
        QVERIFY(!dialog.copyButton()->isEnabled());
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        QTest::keySequence(list, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    // Where the metadata came from, for each of the scan's ways: the record
    // in the file, the init function in a separate process, and what an
    // earlier start remembered of that.
    void metadataSource()
    {
        Scanned folder({QStringLiteral("good.dll"), QStringLiteral("recorded.dll")}, true);
        auto sourceOf = [&folder](const QString &name) {
            PluginsDialog dialog(folder.manager());
            select(dialog.list(), {name});
            const QStringList lines = dialog.detailsText().split(QLatin1Char('\n'));
            return lines.filter(QStringLiteral("Metadata: ")).value(0);
        };
        QCOMPARE(sourceOf(QStringLiteral("recorded.dll")), QStringLiteral("Metadata: read from its metadata record"));
        QCOMPARE(sourceOf(QStringLiteral("good.dll")),
                 QStringLiteral("Metadata: from its init function, run in a separate process"));
        folder.scan(true);
        QCOMPARE(sourceOf(QStringLiteral("good.dll")), QStringLiteral("Metadata: remembered from an earlier start"));
        QCOMPARE(sourceOf(QStringLiteral("recorded.dll")), QStringLiteral("Metadata: read from its metadata record"));
    }

    // With no refused module the first row is the current one; with none at
    // all the pane says so and Copy has nothing to do.
    void openingSelection()
    {
        Scanned two({QStringLiteral("recorded.dll"), QStringLiteral("good.dll")});
        PluginsDialog dialog(two.manager());
        QCOMPARE(dialog.list()->currentItem()->text(PluginsDialog::FileColumn), QStringLiteral("good.dll"));
        QVERIFY(dialog.detailsText().startsWith(QLatin1String("good.dll\n")));

        // A refused module below a registered one.
        Scanned mixed({QStringLiteral("good.dll"), QStringLiteral("junk.dll")});
        PluginsDialog refused(mixed.manager());
        QCOMPARE(refused.list()->currentItem()->text(PluginsDialog::FileColumn), QStringLiteral("junk.dll"));
        QCOMPARE(refused.list()->selectedItems(), QList<QTreeWidgetItem *>{refused.list()->currentItem()});

        Scanned none({});
        PluginsDialog empty(none.manager());
        QCOMPARE(empty.list()->topLevelItemCount(), 0);
        QCOMPARE(empty.details()->toPlainText(), QStringLiteral("No plug-in module was found in the program folder."));
        QVERIFY(!empty.copyButton()->isEnabled());
    }

    // Every control has an accessible name, every label a buddy and a
    // mnemonic, every column a header; Escape and the Close button close.
    void keyboardAndAccessibility()
    {
        Scanned folder({QStringLiteral("recorded.dll"), QStringLiteral("junk.dll")});
        PluginsDialog dialog(folder.manager());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        const QList<QWidget *> controls{dialog.list(), dialog.details(), dialog.copyButton(), dialog.closeButton()};
        for (QWidget *control : controls) {
            QVERIFY2(!control->accessibleName().isEmpty(), control->metaObject()->className());
            QVERIFY2(control->focusPolicy() & Qt::TabFocus, control->metaObject()->className());
        }
        const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
        QCOMPARE(labels.size(), 2);
        for (const QLabel *label : labels) {
            QVERIFY2(label->buddy(), qPrintable(label->text()));
            QVERIFY2(label->text().contains(QLatin1Char('&')), qPrintable(label->text()));
        }
        QVERIFY(controls.contains(labels.at(0)->buddy()) && controls.contains(labels.at(1)->buddy()));

        QTreeWidget *list = dialog.list();
        QVERIFY(!list->header()->isHidden());
        QCOMPARE(list->columnCount(), int(PluginsDialog::ColumnCount));
        for (int column = 0; column < list->columnCount(); ++column)
            QVERIFY2(!list->headerItem()->text(column).isEmpty(), qPrintable(QString::number(column)));

        // Tab walks from the list through the details to the buttons.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.details());
        QTest::keyClick(dialog.details(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog.copyButton()));

        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        dialog.show();
        QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    // ---- through the main window --------------------------------------------------

    // The Help menu's entry, before About, also after the menu was rebuilt
    // for a workspace change; it opens the dialog over what the scan met.
    void helpMenuOpensDialog()
    {
        ConnectTest::Console console({QStringLiteral("good.dll"), QStringLiteral("junk.dll")});
        WndAMain &window = console.window();
        window.slotMenuWindow();
        QAction *entry = helpEntry(window, QStringLiteral("&Plug-ins..."));
        QVERIFY(entry);
        QCOMPARE(entry, window.pluginsAction());
        const QList<QAction *> help = window.helpMenu()->actions();
        QCOMPARE(help.indexOf(entry) + 1, help.indexOf(helpEntry(window, QStringLiteral("&About"))));

        QStringList listed;
        QWidget *parent = nullptr;
        ModalScript script({[&](QDialog *dialog) {
            auto *plugins = qobject_cast<PluginsDialog *>(dialog);
            QVERIFY(plugins);
            listed = column(plugins->list(), PluginsDialog::FileColumn)
                   + column(plugins->list(), PluginsDialog::StateColumn);
            parent = plugins->parentWidget();
            dialog->reject();
        }});
        entry->trigger();
        QVERIFY(script.finished());
        QCOMPARE(listed, (QStringList{QStringLiteral("good.dll"), QStringLiteral("junk.dll"),
                                      QStringLiteral("Registered"), QStringLiteral("Refused")}));
        QCOMPARE(parent, &window);
    }

    // The about dialog's button opens the same dialog over it.
    void aboutButtonOpensDialog()
    {
        ConnectTest::Console console({QStringLiteral("junk.dll")});
        QStringList listed;
        bool overAbout = false;
        QPointer<TDlgAbout> about;
        ModalScript script({[&](QDialog *dialog) {
                                about = qobject_cast<TDlgAbout *>(dialog);
                                QVERIFY(about);
                                QCOMPARE(about->m_pbPlugins->text(), QStringLiteral("&Plug-ins..."));
                                // The click returns once the Plug-ins dialog
                                // was closed, or at once when none opened.
                                QTimer::singleShot(0, about, [about] {
                                    about->m_pbPlugins->click();
                                    about->reject();
                                });
                            },
                            [&](QDialog *dialog) {
                                auto *plugins = qobject_cast<PluginsDialog *>(dialog);
                                QVERIFY(plugins);
                                listed = column(plugins->list(), PluginsDialog::FileColumn);
                                overAbout = about && plugins->parentWidget() == about;
                                dialog->reject();
                            }});
        console.window().slotAboutAbout();
        QVERIFY(script.finished());
        QCOMPARE(listed, QStringList{QStringLiteral("junk.dll")});
        QVERIFY(overAbout);
    }

    // The status bar says how many modules were refused, in place of
    // "Ready.", exactly when any was.
    void statusBarNotice_data()
    {
        QTest::addColumn<QStringList>("modules");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no module") << QStringList() << QString();
        QTest::newRow("all registered") << QStringList{QStringLiteral("good.dll"), QStringLiteral("noicon.dll")}
                                        << QString();
        QTest::newRow("one refused") << QStringList{QStringLiteral("good.dll"), QStringLiteral("junk.dll")}
                                     << QStringLiteral("One plug-in module was refused: see Help > Plug-ins.");
        QTest::newRow("two refused") << QStringList{QStringLiteral("iface5.dll"), QStringLiteral("junk.dll")}
                                     << QStringLiteral("2 plug-in modules were refused: see Help > Plug-ins.");
    }

    void statusBarNotice()
    {
        QFETCH(QStringList, modules);
        QFETCH(QString, notice);
        ConnectTest::Console console(modules);
        WndAMain &window = console.window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *ready = window.statusBar()->findChild<QLabel *>(QStringLiteral("ready"));
        QVERIFY(ready);
        QCOMPARE(::notice(window), notice);
        QCOMPARE(ready->isVisible(), notice.isEmpty());
        if (notice.isEmpty())
            return;
        QVERIFY(window.statusBar()->findChild<QWidget *>(QStringLiteral("refused modules"))->isVisible());

        // Once the dialog was opened, "Ready." is back.
        ModalScript script({[](QDialog *dialog) { dialog->reject(); }});
        window.pluginsAction()->trigger();
        QVERIFY(script.finished());
        QTRY_COMPARE(::notice(window), QString());
        QVERIFY(ready->isVisible());
    }
};

TOVAN_TEST_MAIN(TestPluginsDialog)

#include "tst_pluginsdialog.moc"
