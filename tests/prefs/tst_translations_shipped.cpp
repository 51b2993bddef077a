// The translations that ship beside the console, its own and the demo
// plug-in's. The compiled files in the program folder are found by the
// language lookup for their locale and for their preferred-language index,
// and a console started with one of them shows its menus and dialogs in that
// language, with room for the longer texts. Their sources are checked as a
// translator's work: every message finished, placeholders, plural forms and
// shortcuts intact, and no two entries of one menu or one dialog sharing an
// accelerator key.
#include "tovantest.h"

#include "connectfailure.h"
#include "dlgwindows.h"
#include "editbookmark.h"
#include "editdlg.h"
#include "encryptdlg.h"
#include "languages.h"
#include "messagebox.h"
#include "passwdedt.h"
#include "startup.h"
#include "tbookmark.h"
#include "tdlgabout.h"
#include "tdlgconnect.h"
#include "tdlgfailed.h"
#include "tdlgsettings.h"
#include "wndamain.h"
#include "wndprogress.h"

#include <QAbstractButton>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTranslator>
#include <QLibraryInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <memory>

using TovanTest::store;

namespace {

struct Message
{
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form
    QString type;             // "unfinished", "vanished", ... or empty when done
    bool numerus = false;
};

// The messages of a .ts file, in file order; the file's language in *language.
QList<Message> readTs(const QString &path, QString *language, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView element = xml.name();
        if (element == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (element == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (element == QLatin1String("message")) {
            Message message;
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            messages.append(message);
        } else if (element == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (element == QLatin1String("translation") && !messages.isEmpty()) {
            Message &message = messages.last();
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.numerus) {
                message.translations = {xml.readElementText()};
                continue;
            }
            while (xml.readNextStartElement())
                message.translations.append(xml.readElementText());
        } else if (element != QLatin1String("context")) {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// The accelerator keys a text marks with "&" ("&&" is a literal ampersand).
QString accelerators(const QString &text)
{
    QString keys;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        ++i;
        if (text.at(i) != QLatin1Char('&') && !text.at(i).isSpace())
            keys.append(text.at(i).toLower());
    }
    return keys;
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    std::sort(found.begin(), found.end());
    return found;
}

bool isShortcut(const QString &source)
{
    static const QRegularExpression shortcut(QStringLiteral("^(Ctrl|Shift|Alt|Meta)\\+\\S+$"));
    return shortcut.match(source).hasMatch();
}

// The main window's texts belong to several menus, each of which needs keys
// of its own. The Window menu numbers its window entries &1 to &9 and 1&0,
// so no word may take a digit there.
struct MenuGroup
{
    QString name;
    QStringList sources;
    QString reserved;
};

QList<MenuGroup> mainWindowMenus()
{
    return {
        {QStringLiteral("menu bar"),
         {QStringLiteral("&Action"), QStringLiteral("&Bookmarks"), QStringLiteral("&Settings"),
          QStringLiteral("&Window"), QStringLiteral("&Help")},
         {}},
        {QStringLiteral("Action menu"),
         {QStringLiteral("&Connect..."), QStringLiteral("&Quick connect..."), QStringLiteral("&Disconnect"),
          QStringLiteral("E&xit")},
         {}},
        {QStringLiteral("Window menu"),
         {QStringLiteral("&Cascade"), QStringLiteral("&Tile"), QStringLiteral("&Windows...")},
         QStringLiteral("0123456789")},
        {QStringLiteral("Bookmarks menu"), {QStringLiteral("&Manage bookmarks...")}, {}},
        {QStringLiteral("Help menu"), {QStringLiteral("&Plug-ins..."), QStringLiteral("&About")}, {}},
    };
}

const QLatin1String MainWindowContext("WndAMain");

// Adds to *clashes every key that two translations of the group share, or
// that the group keeps for itself.
void checkGroup(const QString &group, const QList<const Message *> &messages, const QString &reserved,
                QStringList *clashes)
{
    QHash<QChar, QString> taken;
    for (const QChar key : reserved)
        taken.insert(key, QStringLiteral("(kept for the menu's own entries)"));
    for (const Message *message : messages) {
        const QString text = message->translations.value(0);
        for (const QChar key : accelerators(text)) {
            if (taken.contains(key))
                clashes->append(QStringLiteral("%1: \"%2\" and %3 share &%4")
                                    .arg(group, text, taken.value(key), key));
            else
                taken.insert(key, QLatin1Char('"') + text + QLatin1Char('"'));
        }
    }
}

// The texts of a shown window that its layout cuts short: buttons and
// one-line labels narrower than their text, wrapped labels too low for their
// last line (a shortfall within the font's descent clips no letter).
QStringList cutShort(QWidget *window)
{
    window->show();
    if (window->layout())
        window->layout()->activate();
    QStringList cut;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        QString text;
        QSize room = widget->sizeHint();
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            text = label->text();
            if (label->wordWrap())
                room = QSize(widget->width(),
                             label->heightForWidth(widget->width()) - label->fontMetrics().descent());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            text = button->text();
        }
        if (text.isEmpty() || !widget->isVisibleTo(window) || widget->size().expandedTo(room) == widget->size())
            continue;
        cut.append(QStringLiteral("%1 \"%2\": %3 x %4 of %5 x %6 pixels")
                       .arg(QLatin1String(window->metaObject()->className()), text)
                       .arg(widget->width())
                       .arg(widget->height())
                       .arg(room.width())
                       .arg(room.height()));
    }
    window->hide();
    return cut;
}

// What a control's text looks like where a help page names it: without its
// accelerator mark, and a label also without its colon.
QStringList namesOf(const QString &text)
{
    QString name = text;
    name.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
    QStringList names{name};
    for (const QLatin1String colon : {QLatin1String(" :"), QLatin1String(":")})
        if (name.endsWith(colon))
            names.append(name.chopped(colon.size()));
    return names;
}

// The texts a help page marks as names of controls (<b>...</b>).
QStringList namedControls(const QString &page)
{
    static const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QStringList found;
    for (auto it = bold.globalMatch(page); it.hasNext();) {
        QString name = it.next().captured(1).simplified();
        name.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        found.append(name);
    }
    return found;
}

const char *const DamagedFileMessage =
    "The bookmark file %1 is damaged: %n lines could not be read, so some bookmarks may be missing.";

} // namespace

class TestTranslationsShipped : public QObject
{
    Q_OBJECT

    QTemporaryDir m_noPlugins;
    QString m_startFolder = QDir::currentPath();

    // The shipped languages, with the number of plural forms each one's
    // grammar has.
    struct Shipped
    {
        const char *name;
        const char *code;
        int index;
        int pluralForms;
    };
    static constexpr Shipped Languages[] = {
        {"Czech", "cs", Language::Czech, 3},   {"Slovak", "sk", Language::Slovak, 3},
        {"German", "de", Language::German, 2}, {"French", "fr", Language::French, 2},
        {"Russian", "ru", Language::Russian, 3}, {"Dutch", "nl", Language::Dutch, 2},
    };

    static void addLanguages()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("index");
        for (const Shipped &language : Languages)
            QTest::newRow(language.name) << QString::fromLatin1(language.code) << language.index;
    }

    // The .ts sources of the console and of the demo plug-in, which ships
    // the same languages.
    static void addSources()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("pluralForms");
        QTest::addColumn<bool>("console");
        for (const Shipped &language : Languages) {
            const QString code = QString::fromLatin1(language.code);
            QTest::addRow("%s", language.name)
                << QStringLiteral(TOVAN_TRANSLATION_SOURCES "/tadmin_") + code + QStringLiteral(".ts") << code
                << language.pluralForms << true;
            QTest::addRow("%s demo plug-in", language.name)
                << QStringLiteral(TOVAN_DEMO_TRANSLATION_SOURCES "/demoadmin_1_0_") + code + QStringLiteral(".ts")
                << code << language.pluralForms << false;
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        WndAMain::setPluginDirectory(m_noPlugins.path());
    }

    void cleanup()
    {
        setLanguageFolder(QString());
        setSystemLanguage(QString());
        QDir::setCurrent(m_startFolder);
        store().clear();
    }

    // English and the shipped languages, with the sources of the console's
    // and the demo plug-in's translations and the demo plug-in's help page.
    static void addLanguagesWithEnglish()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("consoleTs");
        QTest::addColumn<QString>("demoTs");
        QTest::addColumn<QString>("helpPage");
        const auto row = [](const char *name, const QString &code, const QString &tsCode, const QString &helpCode) {
            QTest::newRow(name) << code
                                << QStringLiteral(TOVAN_TRANSLATION_SOURCES "/tadmin_") + tsCode + QStringLiteral(".ts")
                                << QStringLiteral(TOVAN_DEMO_TRANSLATION_SOURCES "/demoadmin_1_0_") + tsCode
                                       + QStringLiteral(".ts")
                                << QStringLiteral(TOVAN_DEMO_HELP_SOURCES "/demoadmin_1_0_") + helpCode
                                       + QStringLiteral(".html");
        };
        // English is the sources of any translation.
        row("English", QString(), QStringLiteral("de"), QStringLiteral("en"));
        for (const Shipped &language : Languages) {
            const QString code = QString::fromLatin1(language.code);
            // The Dutch help page has no language code in its name.
            row(language.name, code, code, code == QLatin1String("nl") ? QString() : code);
        }
    }

    // The texts of a .ts file as the program shows them: the sources for
    // English, else the translations.
    static QStringList shownTexts(const QList<Message> &messages, bool english, const QString &context = QString())
    {
        QStringList texts;
        for (const Message &message : messages)
            if (context.isEmpty() || message.context == context)
                texts.append(english ? message.source : message.translations.value(0));
        return texts;
    }

    void pluginWindowsLeaveMenuLettersFree_data() { addLanguagesWithEnglish(); }

    // The demo plug-in's windows live inside the console's main window,
    // where Alt and a letter the menu bar takes opens that menu: no button
    // or label of theirs may mark such a letter, in any language.
    void pluginWindowsLeaveMenuLettersFree()
    {
        QFETCH(QString, code);
        QFETCH(QString, consoleTs);
        QFETCH(QString, demoTs);
        QString language;
        QString error;
        const QList<Message> console = readTs(consoleTs, &language, &error);
        const QList<Message> demo = readTs(demoTs, &language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const bool english = code.isEmpty();

        QHash<QChar, QString> menus;
        const MenuGroup menuBar = mainWindowMenus().constFirst();
        for (const Message &message : console)
            if (message.context == MainWindowContext && menuBar.sources.contains(message.source)) {
                const QString text = english ? message.source : message.translations.value(0);
                for (const QChar key : accelerators(text))
                    menus.insert(key, text);
            }
        QCOMPARE(menus.size(), menuBar.sources.size());

        QStringList clashes;
        for (const Message &message : demo) {
            // The help entry is one of the console's Help menu, not a window's.
            if (message.context == QLatin1String("DemoPlugin"))
                continue;
            const QString text = english ? message.source : message.translations.value(0);
            for (const QChar key : accelerators(text))
                if (menus.contains(key))
                    clashes.append(QStringLiteral("%1 \"%2\" takes &%3 of the menu \"%4\"")
                                       .arg(message.context, text, key, menus.value(key)));
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

    void helpNamesProgramControls_data() { addLanguagesWithEnglish(); }

    // Every control a help page names (in <b>) is one the program shows in
    // the page's language: the plug-in's own or the console's.
    void helpNamesProgramControls()
    {
        QFETCH(QString, code);
        QFETCH(QString, consoleTs);
        QFETCH(QString, demoTs);
        QFETCH(QString, helpPage);
        QString language;
        QString error;
        const bool english = code.isEmpty();
        QStringList known;
        for (const QString &ts : {consoleTs, demoTs})
            for (const QString &text : shownTexts(readTs(ts, &language, &error), english))
                known += namesOf(text);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QFile file(helpPage);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(helpPage));
        const QStringList named = namedControls(QString::fromUtf8(file.readAll()));
        QVERIFY(named.size() > 10);
        QStringList unknown;
        for (const QString &name : named)
            if (!known.contains(name) && !unknown.contains(name))
                unknown.append(name);
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("named, but not in the program: ") + unknown.join(QLatin1String(" | "))));
    }

    void messageBoxShowsCaption_data() { addLanguagesWithEnglish(); }

    // A message box as short as "OK." is still wide enough for the window
    // manager to show the console's name whole in its title bar.
    void messageBoxShowsCaption()
    {
        QFETCH(QString, code);
        QTranslator translator;
        if (!code.isEmpty()) {
            QVERIFY(translator.load(TovanTest::outputDir() + QStringLiteral("/tadmin_") + code + QStringLiteral(".qm")));
            QCoreApplication::installTranslator(&translator);
        }
        const QString caption = QCoreApplication::translate("QObject", "Tovan Administration Console");
        QCoreApplication::removeTranslator(&translator);
        QMessageBox box(QMessageBox::Information, caption, QStringLiteral("OK."), QMessageBox::Ok);
        ConsoleMessage::fitCaption(box);
        box.show();
        QVERIFY2(box.width() >= ConsoleMessage::captionWidth(caption),
                 qPrintable(QStringLiteral("%1 < %2").arg(box.width()).arg(ConsoleMessage::captionWidth(caption))));
    }

    void lookupPicksShippedFile_data() { addLanguages(); }

    // Both ways to ask for a language reach the file in the program folder:
    // the system's locale under Automatic, and the language's own index.
    void lookupPicksShippedFile()
    {
        QFETCH(QString, code);
        QFETCH(int, index);
        const QString expected = QStringLiteral("tadmin_") + code + QStringLiteral(".qm");
        setLanguageFolder(TovanTest::outputDir());

        setSystemLanguage(code);
        QCOMPARE(findTranslationFile(QStringLiteral("tadmin"), Language::Automatic, Language::Automatic), expected);
        setSystemLanguage(QStringLiteral("C"));
        QCOMPARE(findTranslationFile(QStringLiteral("tadmin"), index, Language::Automatic), expected);
        // English first keeps the built-in texts, whatever is shipped.
        QCOMPARE(findTranslationFile(QStringLiteral("tadmin"), Language::English, index), QString());
        // The demo plug-in's, under the name the connect workflow asks for.
        QCOMPARE(findTranslationFile(QStringLiteral("demoadmin_1_0"), index, Language::Automatic),
                 QStringLiteral("demoadmin_1_0_") + code + QStringLiteral(".qm"));
    }

    void pluginSpeaksLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("motd");
        QTest::addColumn<QString>("records22");
        QTest::newRow("Czech") << QStringLiteral("cs") << QStringLiteral("Zpráva dne") << QStringLiteral("22 záznamů");
        QTest::newRow("Slovak") << QStringLiteral("sk") << QStringLiteral("Správa dňa") << QStringLiteral("22 záznamov");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Tagesmeldung") << QStringLiteral("22 Einträge");
        QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("Message du jour")
                                << QStringLiteral("22 enregistrements");
        QTest::newRow("Russian") << QStringLiteral("ru") << QStringLiteral("Сообщение дня") << QStringLiteral("22 записи");
        QTest::newRow("Dutch") << QStringLiteral("nl") << QStringLiteral("Bericht van de dag")
                               << QStringLiteral("22 records");
    }

    // The demo plug-in's compiled translations lie beside the console too,
    // with their plural forms.
    void pluginSpeaksLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, motd);
        QFETCH(QString, records22);
        QTranslator translator;
        QVERIFY(translator.load(TovanTest::outputDir() + QStringLiteral("/demoadmin_1_0_") + code + QStringLiteral(".qm")));
        QCOMPARE(translator.translate("DemoStatusWindow", "Message of the day"), motd);
        QCOMPARE(translator.translate("DemoRecordsWindow", "%n records", nullptr, 22).replace(QStringLiteral("%n"), QStringLiteral("22")),
                 records22);
    }

    void consoleSpeaksLanguage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QString>("connectCaption");
        QTest::addColumn<QString>("startUpTab");
        QTest::addColumn<QString>("threeLines");
        QTest::addColumn<QString>("fiveLines");
        QTest::newRow("Czech") << int(Language::Czech)
            << QStringList{QStringLiteral("&Akce"), QStringLiteral("&Záložky"), QStringLiteral("&Nastavení"),
                           QStringLiteral("&Okno"), QStringLiteral("Nápo&věda")}
            << QStringLiteral("Připojit k serveru") << QStringLiteral("Spuštění")
            << QStringLiteral("3 řádky") << QStringLiteral("5 řádků");
        QTest::newRow("Slovak") << int(Language::Slovak)
            << QStringList{QStringLiteral("&Akcia"), QStringLiteral("&Záložky"), QStringLiteral("&Nastavenia"),
                           QStringLiteral("&Okno"), QStringLiteral("&Pomocník")}
            << QStringLiteral("Pripojiť k serveru") << QStringLiteral("Spustenie")
            << QStringLiteral("3 riadky") << QStringLiteral("5 riadkov");
        QTest::newRow("German") << int(Language::German)
            << QStringList{QStringLiteral("&Aktion"), QStringLiteral("&Lesezeichen"), QStringLiteral("&Einstellungen"),
                           QStringLiteral("&Fenster"), QStringLiteral("&Hilfe")}
            << QStringLiteral("Mit Server verbinden") << QStringLiteral("Start")
            << QStringLiteral("3 Zeilen") << QStringLiteral("5 Zeilen");
        QTest::newRow("French") << int(Language::French)
            << QStringList{QStringLiteral("A&ction"), QStringLiteral("&Signets"), QStringLiteral("&Paramètres"),
                           QStringLiteral("&Fenêtre"), QStringLiteral("&Aide")}
            << QStringLiteral("Connexion au serveur") << QStringLiteral("Démarrage")
            << QStringLiteral("3 lignes") << QStringLiteral("5 lignes");
        QTest::newRow("Russian") << int(Language::Russian)
            << QStringList{QStringLiteral("&Действия"), QStringLiteral("&Закладки"), QStringLiteral("&Настройки"),
                           QStringLiteral("&Окно"), QStringLiteral("&Справка")}
            << QStringLiteral("Подключение к серверу") << QStringLiteral("Запуск")
            << QStringLiteral("3 строки") << QStringLiteral("5 строк");
        QTest::newRow("Dutch") << int(Language::Dutch)
            << QStringList{QStringLiteral("&Actie"), QStringLiteral("&Bladwijzers"), QStringLiteral("&Instellingen"),
                           QStringLiteral("&Venster"), QStringLiteral("&Help")}
            << QStringLiteral("Verbinden met server") << QStringLiteral("Opstarten")
            << QStringLiteral("3 regels") << QStringLiteral("5 regels");
    }

    // A console started from its own folder with the language preferred:
    // start-up installs the shipped file, and the main window, the connect
    // dialog and the options dialog come up in that language. The plural
    // forms follow the language's own rules.
    void consoleSpeaksLanguage()
    {
        QFETCH(int, index);
        QFETCH(QStringList, menus);
        QFETCH(QString, connectCaption);
        QFETCH(QString, startUpTab);
        QFETCH(QString, threeLines);
        QFETCH(QString, fiveLines);

        QVERIFY(QDir::setCurrent(TovanTest::outputDir()));
        setSystemLanguage(QStringLiteral("C"));
        QSettings settings = store();
        settings.setValue(QStringLiteral("Admin/preferred_language_1"), index);

        QTranslator translator;
        QVERIFY(Startup::installTranslation(translator, settings));
        QStringList shown;
        {
            const WndAMain window;
            const QList<QAction *> titles = window.menuBar()->actions();
            for (const QAction *title : titles)
                shown.append(title->text());
        }
        const TDlgConnect connect;
        const TDlgSettings options;
        const QString three = QCoreApplication::translate("BookmarkFile", DamagedFileMessage, nullptr, 3);
        const QString five = QCoreApplication::translate("BookmarkFile", DamagedFileMessage, nullptr, 5);
        // Qt's own texts follow, where Qt ships the language.
        QTranslator toolkit;
        const bool toolkitShipped = QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                                  + QStringLiteral("/qtbase_%1.qm").arg(translator.language().left(2)));
        QCOMPARE(Startup::installToolkitTranslation(toolkit, translator), toolkitShipped);
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        // Not every language of Qt's has every text.
        const QString toolkitCancel = toolkit.translate("QPlatformTheme", "Cancel");
        QCoreApplication::removeTranslator(&toolkit);
        QCoreApplication::removeTranslator(&translator);
        if (!toolkitCancel.isEmpty())
            QCOMPARE(cancel, toolkitCancel);

        QCOMPARE(shown, menus);
        QCOMPARE(connect.windowTitle(), connectCaption);
        QCOMPARE(options.m_cb->tabText(0), startUpTab);
        QVERIFY2(three.contains(threeLines), qPrintable(three));
        QVERIFY2(five.contains(fiveLines), qPrintable(five));
    }

    void textsFit_data() { addLanguages(); }

    // Every dialog and the progress window, built in the language, make room
    // for their texts rather than clip them: translations run longer than
    // the English the forms were drawn for.
    void textsFit()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY(translator.load(TovanTest::outputDir() + QStringLiteral("/tadmin_") + code + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator);
        const std::function<std::unique_ptr<QWidget>()> windows[] = {
            [] { return std::make_unique<TDlgConnect>(); },
            [] { return std::make_unique<TDlgSettings>(); },
            [] { return std::make_unique<TDlgAbout>(); },
            [] {
                auto failed = std::make_unique<TDlgFailed>();
                fillConnectionFailure(*failed, 10061); // refused: the longest list of reasons
                return failed;
            },
            [] { return std::make_unique<WndProgress>(nullptr, QCoreApplication::translate("WndAMain", "Connecting..."), false, true); },
            [] { return std::make_unique<dlgwindows>(); },
            [] { return std::make_unique<tbookmark>(); },
            [] { return std::make_unique<editbookmark>(); },
            [] { return std::make_unique<editdlg>(); },
            [] { return std::make_unique<encryptdlg>(); },
            [] { return std::make_unique<passwdedt>(); },
        };
        QStringList cut;
        for (const auto &make : windows)
            cut += cutShort(make().get());
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void sourcesAreFinished_data() { addSources(); }

    // What lrelease would let through but a user would see: an entry left
    // unfinished or emptied, a placeholder lost or invented, a plural form
    // missing, an accelerator dropped or doubled, a shortcut the key parser
    // no longer reads. The file's language decides lrelease's plural rules.
    void sourcesAreFinished()
    {
        QFETCH(QString, path);
        QFETCH(QString, code);
        QFETCH(int, pluralForms);
        QString language;
        QString error;
        const QList<Message> messages = readTs(path, &language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(messages.size() > 50);
        QVERIFY2(language.startsWith(code), qPrintable(language));

        QStringList faults;
        for (const Message &message : messages) {
            const QString where = message.context + QStringLiteral(" \"") + message.source + QLatin1Char('"');
            if (!message.type.isEmpty())
                faults.append(where + QStringLiteral(": ") + message.type);
            if (message.translations.size() != (message.numerus ? pluralForms : 1))
                faults.append(where + QStringLiteral(": %1 forms").arg(message.translations.size()));
            for (const QString &text : message.translations) {
                if (text.isEmpty())
                    faults.append(where + QStringLiteral(": empty"));
                if (placeholders(text) != placeholders(message.source))
                    faults.append(where + QStringLiteral(": placeholders in \"") + text + QLatin1Char('"'));
                if (accelerators(text).size() != accelerators(message.source).size())
                    faults.append(where + QStringLiteral(": accelerators in \"") + text + QLatin1Char('"'));
                if (isShortcut(message.source)
                    && QKeySequence::fromString(text, QKeySequence::PortableText)
                           != QKeySequence::fromString(message.source, QKeySequence::PortableText))
                    faults.append(where + QStringLiteral(": shortcut \"") + text + QLatin1Char('"'));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void acceleratorsAreDistinct_data() { addSources(); }

    // Each dialog translates in the context of its form and each plug-in
    // window in its own, so a context is one dialog or window; the main
    // window's context holds all its menus and is split into them. An accelerated main-window text in no known menu is a fault
    // too, so a new entry cannot slip past the check.
    void acceleratorsAreDistinct()
    {
        QFETCH(QString, path);
        QFETCH(bool, console);
        QString language;
        QString error;
        const QList<Message> messages = readTs(path, &language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QStringList clashes;
        QMap<QString, QList<const Message *>> dialogs;
        QHash<QString, const Message *> mainWindow;
        for (const Message &message : messages) {
            if (console && message.context == MainWindowContext)
                mainWindow.insert(message.source, &message);
            else if (!accelerators(message.source).isEmpty())
                dialogs[message.context].append(&message);
        }
        for (auto it = dialogs.cbegin(); it != dialogs.cend(); ++it)
            checkGroup(it.key(), it.value(), QString(), &clashes);

        QStringList placed;
        const QList<MenuGroup> menus = console ? mainWindowMenus() : QList<MenuGroup>();
        for (const MenuGroup &menu : menus) {
            QList<const Message *> entries;
            for (const QString &source : menu.sources) {
                if (const Message *message = mainWindow.value(source))
                    entries.append(message);
                else
                    clashes.append(menu.name + QStringLiteral(": no entry \"") + source + QLatin1Char('"'));
            }
            checkGroup(menu.name, entries, menu.reserved, &clashes);
            placed += menu.sources;
        }
        for (auto it = mainWindow.cbegin(); it != mainWindow.cend(); ++it)
            if (!accelerators(it.key()).isEmpty() && !placed.contains(it.key()))
                clashes.append(QStringLiteral("\"%1\" is in no menu the check knows").arg(it.key()));
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }
};

TOVAN_TEST_MAIN(TestTranslationsShipped)

#include "tst_translations_shipped.moc"
