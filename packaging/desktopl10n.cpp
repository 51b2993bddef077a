// Writes the desktop entry or the metainfo from its template, with every
// marked text followed by its translations from the console's own .qm files,
// so the desktop shows the console's name and description in the languages
// the console speaks, worded as the console words them.
//
//   desktopl10n TEMPLATE OUTPUT LANGUAGE=QMFILE...
//
// A desktop entry template marks a key with a leading underscore
// ("_Name=..."); it is written as "Name=..." followed by "Name[de]=...". A
// metainfo template marks an element written on one line ("<_p>...</_p>");
// it is written as "<p>...</p>" followed by '<p xml:lang="de">...</p>'. The
// texts are looked up in the context "DesktopEntry"; packaging/CMakeLists.txt
// hands the same marked texts to lupdate. A language without a translation
// of a text is left out for that text, as the desktop then shows the English.

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Language
{
    QString code;
    std::unique_ptr<QTranslator> translator;
};

int fail(const QString &message)
{
    std::fprintf(stderr, "desktopl10n: %s\n", qPrintable(message));
    return 1;
}

QString translated(const Language &language, const QString &text)
{
    return language.translator->translate("DesktopEntry", text.toUtf8().constData());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3)
        return fail(QStringLiteral("usage: desktopl10n TEMPLATE OUTPUT LANGUAGE=QMFILE..."));

    std::vector<Language> languages;
    for (const QString &arg : args.mid(3)) {
        const qsizetype equals = arg.indexOf(QLatin1Char('='));
        Language language{arg.left(equals), std::make_unique<QTranslator>()};
        if (equals <= 0 || !language.translator->load(arg.mid(equals + 1)))
            return fail(QStringLiteral("cannot load the translation %1").arg(arg));
        languages.push_back(std::move(language));
    }

    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1: %2").arg(in.fileName(), in.errorString()));
    const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));

    static const QRegularExpression desktopKey(QStringLiteral(R"(^_([A-Za-z]+)=(.*)$)"));
    static const QRegularExpression xmlElement(QStringLiteral(R"(^(\s*)<_(\w+)((?:\s[^>]*)?)>(.*)</_\2>\s*$)"));
    QString out;
    int lineNumber = 0;
    for (const QString &line : lines) {
        ++lineNumber;
        if (const QRegularExpressionMatch m = desktopKey.match(line); m.hasMatch()) {
            const QString key = m.captured(1);
            const QString text = m.captured(2);
            out += key + QLatin1Char('=') + text + QLatin1Char('\n');
            for (const Language &language : languages) {
                const QString t = translated(language, text);
                if (t.contains(QLatin1Char('\n')))
                    return fail(QStringLiteral("%1: the %2 translation of \"%3\" has a line break")
                                    .arg(in.fileName(), language.code, text));
                if (!t.isEmpty())
                    out += QStringLiteral("%1[%2]=%3\n").arg(key, language.code, t);
            }
        } else if (const QRegularExpressionMatch e = xmlElement.match(line); e.hasMatch()) {
            const QString indent = e.captured(1);
            const QString tag = e.captured(2);
            const QString attributes = e.captured(3);
            const QString text = e.captured(4);
            // Marked texts are plain, so the text lupdate sees is the text here.
            if (text.contains(QLatin1Char('&')) || text.contains(QLatin1Char('<')))
                return fail(QStringLiteral("%1:%2: a marked text holds markup or an entity")
                                .arg(in.fileName())
                                .arg(lineNumber));
            out += QStringLiteral("%1<%2%3>%4</%2>\n").arg(indent, tag, attributes, text);
            for (const Language &language : languages) {
                const QString t = translated(language, text);
                if (!t.isEmpty())
                    out += QStringLiteral("%1<%2%3 xml:lang=\"%4\">%5</%2>\n")
                               .arg(indent, tag, attributes, language.code, t.toHtmlEscaped());
            }
        } else if (line.contains(QLatin1String("<_")) || line.startsWith(QLatin1Char('_'))) {
            return fail(QStringLiteral("%1:%2: a marked text must stand on one line of its own")
                            .arg(in.fileName())
                            .arg(lineNumber));
        } else {
            out += line + QLatin1Char('\n');
        }
    }
    out.chop(1); // the split gave one line more than there were line ends

    QSaveFile file(args.at(2));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(out.toUtf8()) < 0 || !file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
    return 0;
}
