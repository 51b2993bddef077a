#include "demoprotocol.h"

#include <QStringDecoder>

#include <climits>

namespace DemoProtocol {

QByteArray greeting()
{
    QByteArray bytes;
    bytes.append(static_cast<char>(LibraryVersion));
    for (const quint16 value : {ApplicationId, MajorVersion, MinorVersion}) {
        bytes.append(static_cast<char>(value >> 8));
        bytes.append(static_cast<char>(value & 0xff));
    }
    return bytes;
}

bool isValidUserName(QByteArrayView name)
{
    if (name.isEmpty() || name.size() > MaxUserNameLength)
        return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'
            || c == '_' || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

namespace {

struct VerbEntry
{
    const char *name;
    Command::Kind kind;
};

constexpr VerbEntry verbs[] = {
    {"LOGIN", Command::Login}, {"LOGOUT", Command::Logout}, {"STATUS", Command::Status},
    {"MOTD", Command::Motd},   {"SETMOTD", Command::SetMotd}, {"LIST", Command::List},
    {"ADD", Command::Add},     {"EDIT", Command::Edit},       {"DEL", Command::Delete},
    {"NOOP", Command::Noop},
};

Command::Kind kindOf(QByteArrayView verb)
{
    for (const VerbEntry &entry : verbs) {
        if (verb.compare(QByteArrayView(entry.name), Qt::CaseInsensitive) == 0)
            return entry.kind;
    }
    return Command::Unknown;
}

// Record ids are written without sign or leading zeros, 1 to INT_MAX.
bool parseId(QByteArrayView digits, int *id)
{
    if (digits.isEmpty() || digits.size() > 10 || digits.front() == '0')
        return false;
    qint64 value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (value > INT_MAX)
        return false;
    *id = static_cast<int>(value);
    return true;
}

Command withError(Command::Kind kind, const char *error)
{
    Command command;
    command.kind = kind;
    command.error = error;
    return command;
}

// Texts are stored and sent back one per line: nothing that could end or
// split a line on the client's side gets in.
bool takeText(QByteArrayView bytes, bool mayBeEmpty, Command *command)
{
    if (bytes.isEmpty() && !mayBeEmpty) {
        command->error = "text is empty";
        return false;
    }
    if (bytes.size() > MaxTextLength) {
        command->error = "text is too long";
        return false;
    }
    command->text = QString::fromUtf8(bytes);
    return true;
}

} // namespace

Command parseCommand(QByteArrayView line)
{
    if (line.isEmpty())
        return withError(Command::Malformed, "empty line");
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            return withError(Command::Malformed, "control character in line");
    }
    {
        // Stateless, and an initial BOM is kept as a character: every line is
        // judged on its own bytes.
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString decoded = decoder.decode(line);
        if (decoder.hasError())
            return withError(Command::Malformed, "line is not valid UTF-8");
    }

    const qsizetype space = line.indexOf(' ');
    const QByteArrayView verb = space < 0 ? line : line.first(space);
    const bool hasArguments = space >= 0;
    const QByteArrayView arguments = hasArguments ? line.sliced(space + 1) : QByteArrayView();

    Command command;
    command.kind = kindOf(verb);
    switch (command.kind) {
    case Command::Malformed:
    case Command::Unknown:
        break;
    case Command::Logout:
    case Command::Status:
    case Command::Motd:
    case Command::List:
    case Command::Noop:
        if (hasArguments)
            command.error = "command takes no arguments";
        break;
    case Command::Login: {
        const qsizetype split = arguments.indexOf(' ');
        // The password is the rest of the line: it may hold spaces.
        if (split <= 0 || split + 1 >= arguments.size() || !isValidUserName(arguments.first(split))) {
            command.error = "usage: LOGIN <user> <password>";
            break;
        }
        command.user = arguments.first(split).toByteArray();
        command.password = arguments.sliced(split + 1).toByteArray();
        break;
    }
    case Command::SetMotd:
        takeText(arguments, true, &command);
        break;
    case Command::Add:
        takeText(arguments, false, &command);
        break;
    case Command::Edit: {
        const qsizetype split = arguments.indexOf(' ');
        if (split < 0 || !parseId(arguments.first(split), &command.id)) {
            command.error = "usage: EDIT <id> <text>";
            break;
        }
        takeText(arguments.sliced(split + 1), false, &command);
        break;
    }
    case Command::Delete:
        if (!parseId(arguments, &command.id))
            command.error = "usage: DEL <id>";
        break;
    }
    return command;
}

void LineReader::append(QByteArrayView bytes)
{
    m_buffer.append(bytes);
}

LineReader::Result LineReader::next(QByteArray *line)
{
    const qsizetype end = m_buffer.indexOf('\n', m_scanned);
    if (end < 0) {
        m_scanned = m_buffer.size();
        return m_buffer.size() > MaxLineLength ? TooLong : NeedMore;
    }
    m_scanned = 0;
    if (end > MaxLineLength)
        return TooLong;
    const qsizetype length = end > 0 && m_buffer.at(end - 1) == '\r' ? end - 1 : end;
    *line = m_buffer.left(length);
    m_buffer.remove(0, end + 1);
    return Line;
}

} // namespace DemoProtocol
