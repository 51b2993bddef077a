// decodeLine on arbitrary text: no crash or overrun, and whatever it yields,
// encodeLine and decodeLine under a fresh key give back the same bytes.
#include "bookmarkcipher.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the key, so different key schedules are covered.
    const QByteArray key = md5Digest(QByteArray(1, static_cast<char>(data[0])));
    const QByteArray text(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));

    BookmarkCipher cipher;
    cipher.setKey(key);
    const QByteArray plain = decodeLine(cipher, text);

    cipher.setKey(key);
    const QByteArray encoded = encodeLine(cipher, plain, true);
    cipher.setKey(key);
    if (decodeLine(cipher, encoded) != plain)
        std::abort();

    // The C forms with a room no larger than the text never write past it.
    std::uint8_t room[64];
    const int limit = static_cast<int>(qMin<std::size_t>(size - 1, sizeof room));
    QByteArray terminated = text;
    const int n = base64Decode(terminated.constData(), room, limit);
    if (n < 0 || (limit > 0 && n >= limit))
        std::abort();
    return 0;
}
