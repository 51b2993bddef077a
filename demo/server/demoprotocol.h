// Wire format of the demo server: the greeting, the limits, the answer texts
// and the line parser. docs/demo-protocol.md is the reference for clients;
// a client mirrors these values from there, it never includes this header.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace DemoProtocol {

// The seven-byte greeting: library version, then application id, major and
// minor version as big-endian 16-bit values.
constexpr quint8 LibraryVersion = 20;
constexpr quint16 ApplicationId = 7001;
constexpr quint16 MajorVersion = 1;
constexpr quint16 MinorVersion = 0;
constexpr quint16 DefaultPort = 7001;

// Bytes before the "\n", a "\r" included.
constexpr qsizetype MaxLineLength = 1024;
// A record text or the message of the day, in UTF-8 bytes; keeps every
// answer line within MaxLineLength.
constexpr qsizetype MaxTextLength = 1000;
constexpr int MaxRecords = 100;
constexpr int MaxUserNameLength = 32;
constexpr int DefaultIdleTimeoutSeconds = 300;
// Time to log in after connecting, unless the idle limit is shorter.
constexpr int DefaultLoginTimeoutSeconds = 10;
constexpr int DefaultMaxClients = 32;

QByteArray greeting();

// Answers the server sends on its own, outside a command.
inline constexpr char LineTooLong[] = "ERR 413 line too long\n";
inline constexpr char IdleTimeout[] = "ERR 408 idle timeout\n";
inline constexpr char TooManyClients[] = "ERR 503 too many clients\n";

bool isValidUserName(QByteArrayView name);

struct Command
{
    enum Kind { Malformed, Unknown, Login, Logout, Status, Motd, SetMotd, List, Add, Edit, Delete, Noop };

    Kind kind = Malformed;
    // Set when the line is malformed or a known command has bad arguments;
    // the text of the ERR 400 answer.
    QByteArray error;
    QByteArray user;
    QByteArray password;
    QString text;
    int id = 0;
};

// One line as the reader hands it over, without its "\n" or "\r".
Command parseCommand(QByteArrayView line);

// Cuts the byte stream into lines. Holds at most MaxLineLength bytes of an
// unfinished line beyond the last chunk appended, so a client that never
// sends "\n" cannot make it grow.
class LineReader
{
public:
    enum Result { NeedMore, Line, TooLong };

    void append(QByteArrayView bytes);
    Result next(QByteArray *line);
    qsizetype buffered() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
    qsizetype m_scanned = 0;
};

} // namespace DemoProtocol
