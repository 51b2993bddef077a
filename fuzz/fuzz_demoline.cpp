// Bytes from a demo server client, cut into lines and answered by a session:
// no crash or overrun, and whatever comes in, the answers keep the shape
// clients rely on.
#include "credentials.h"
#include "demoprotocol.h"
#include "demosession.h"

#include <algorithm>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void checkAnswer(const QByteArray &answer)
{
    check(answer.endsWith('\n'));
    const QList<QByteArray> lines = answer.chopped(1).split('\n');
    for (const QByteArray &line : lines)
        check(line.size() <= DemoProtocol::MaxLineLength);
    const QByteArray &first = lines.constFirst();
    check(first.startsWith("OK ") || first.startsWith("ERR "));
    if (first.startsWith("OK LIST ")) {
        // Count, one line per record, then ".".
        check(lines.size() == first.mid(8).toInt() + 2 && lines.constLast() == ".");
    } else {
        check(lines.size() == 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // One round keeps the runs fast; the seeds log in with this password.
    static const Credentials users = [] {
        Credentials accounts(1);
        accounts.setPassword("admin", "pw");
        return accounts;
    }();
    if (size < 1)
        return 0;
    // The first byte sets the size of each read, so lines that arrive in
    // pieces are covered.
    const std::size_t chunk = data[0] % 64 + 1;

    DemoState state;
    DemoSession session(state, users);
    DemoProtocol::LineReader reader;
    bool closed = false;
    for (std::size_t pos = 1; pos < size && !closed; pos += chunk) {
        const std::size_t length = std::min(chunk, size - pos);
        reader.append(QByteArrayView(data + pos, static_cast<qsizetype>(length)));
        for (;;) {
            QByteArray line;
            const DemoProtocol::LineReader::Result result = reader.next(&line);
            if (result == DemoProtocol::LineReader::NeedMore)
                break;
            if (result == DemoProtocol::LineReader::TooLong) {
                closed = true;
                break;
            }
            check(line.size() <= DemoProtocol::MaxLineLength && !line.contains('\n'));
            checkAnswer(session.handle(line));
            if (session.finished()) {
                closed = true;
                break;
            }
        }
        // Never more than an unfinished line and the last read.
        check(reader.buffered() <= DemoProtocol::MaxLineLength + static_cast<qsizetype>(chunk));
    }
    check(state.records.size() <= DemoProtocol::MaxRecords);
    return 0;
}
