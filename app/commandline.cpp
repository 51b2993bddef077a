#include "commandline.h"

#include <cstring>

// An option is a dash, two letters, one separator character of any kind and
// the value, which starts at the fifth character.
static QString optionValue(const QString &argument)
{
    return argument.size() > 4 ? argument.mid(4) : QString();
}

static bool isHelp(const QString &argument)
{
    return argument.size() >= 2
        && (argument.at(0) == QLatin1Char('-') || argument.at(0) == QLatin1Char('/'))
        && (argument.at(1) == QLatin1Char('h') || argument.at(1) == QLatin1Char('?'));
}

bool CommandLineRequest::isDirectConnection() const
{
    return !host.isEmpty() && !id.isEmpty() && !user.isEmpty() && !passwd.isEmpty();
}

int CommandLineRequest::idValue() const
{
    bool ok = false;
    const int value = id.toInt(&ok, 10);
    return ok ? value : 0;
}

CommandLineRequest parseCommandLine(const QStringList &arguments)
{
    CommandLineRequest request;
    for (const QString &argument : arguments) {
        const QString option = argument.left(3);
        if (option == QLatin1String("-ip")) {
            const QString value = optionValue(argument);
            const qsizetype colon = value.indexOf(QLatin1Char(':'));
            if (colon < 0) {
                request.host = value;
            } else {
                request.host = value.left(colon);
                request.port = value.mid(colon + 1);
            }
        } else if (option == QLatin1String("-id")) {
            request.id = optionValue(argument);
        } else if (option == QLatin1String("-na")) {
            request.user = optionValue(argument);
        } else if (option == QLatin1String("-pa")) {
            // An empty password still counts as given.
            const QString value = optionValue(argument);
            request.passwd = value.isEmpty() ? QStringLiteral(" ") : value;
        } else if (option == QLatin1String("-po")) {
            request.port = optionValue(argument);
        } else if (isHelp(argument)) {
            request.help = true;
            return request;
        }
    }
    return request;
}

void hidePasswordArguments(int argc, char **argv)
{
    for (int i = 1; i < argc && argv[i]; ++i) {
        char *argument = argv[i];
        // The same arguments the parser takes as -pa: the first three
        // characters, the value from the fifth on.
        if (std::strncmp(argument, "-pa", 3) != 0)
            continue;
        const size_t length = std::strlen(argument);
        if (length > 4)
            std::memset(argument + 4, 'x', length - 4);
    }
}
