#include "bookmarkcipher.h"

#include <QCryptographicHash>

#include <cstring>

// Chosen once for this program; see the header. Any change makes every
// encrypted bookmark file written before it unreadable.
const std::uint8_t BookmarkCipher::kInitialVector[BookmarkCipher::kRegisterSize] = {
    0x3a, 0x91, 0x5c, 0x07, 0xe2, 0x6b, 0xd4, 0x18,
    0xa5, 0x4f, 0x72, 0xc9, 0x0e, 0xb3, 0x66, 0x2d,
};

QByteArray md5Digest(const QByteArray &text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Md5);
}

void BookmarkCipher::setKey(const std::uint8_t *key, int length)
{
    if (!key || length <= 0)
        return;
    if (length > BLOWFISH_MAX_KEY_SIZE)
        length = BLOWFISH_MAX_KEY_SIZE;
    // The return value only flags a "weak" key (a repeated S-box entry); the
    // schedule is complete either way, and refusing such a passphrase would
    // lock its owner out of the file.
    static_cast<void>(nettle_blowfish_set_key(&m_blowfish, static_cast<size_t>(length), key));
    std::memcpy(m_register, kInitialVector, kRegisterSize);
    std::memcpy(m_keyBlock, kInitialVector, kRegisterSize);
    m_position = 9;
    m_keyed = true;
}

void BookmarkCipher::setKey(const QByteArray &key)
{
    setKey(reinterpret_cast<const std::uint8_t *>(key.constData()), static_cast<int>(key.size()));
}

void BookmarkCipher::encryptBlock(const std::uint8_t in[8], std::uint8_t out[8]) const
{
    nettle_blowfish_encrypt(&m_blowfish, BLOWFISH_BLOCK_SIZE, out, in);
}

void BookmarkCipher::refresh()
{
    // Bytes 8 to 15 of the register travel along unchanged: byte 8 becomes
    // the mask of the ninth byte of the cycle.
    m_position = 0;
    std::memcpy(m_keyBlock, m_register, kRegisterSize);
    nettle_blowfish_encrypt(&m_blowfish, BLOWFISH_BLOCK_SIZE, m_keyBlock, m_register);
}

// Encryption and decryption differ only in which side of the XOR feeds the
// register: always the cipher byte.
template <bool Decrypt>
void BookmarkCipher::transform(std::uint8_t *data, int n)
{
    if (!data)
        return;
    while (n > 0) {
        if (m_position > 8)
            refresh();
        if (m_position == 0 && n >= 9) {
            // A whole cycle at once: the same bytes as the loop below.
            std::uint64_t in;
            std::uint64_t mask;
            std::memcpy(&in, data, 8);
            std::memcpy(&mask, m_keyBlock, 8);
            const std::uint64_t out = in ^ mask;
            std::memcpy(m_register, Decrypt ? &in : &out, 8);
            std::memcpy(data, &out, 8);
            const std::uint8_t last = data[8] ^ m_keyBlock[8];
            m_register[8] = Decrypt ? data[8] : last;
            data[8] = last;
            m_position = 9;
            data += 9;
            n -= 9;
            continue;
        }
        const int run = qMin(9 - m_position, n);
        for (int i = 0; i < run; ++i) {
            const std::uint8_t out = data[i] ^ m_keyBlock[m_position + i];
            m_register[m_position + i] = Decrypt ? data[i] : out;
            data[i] = out;
        }
        m_position += run;
        data += run;
        n -= run;
    }
}

void BookmarkCipher::encrypt(std::uint8_t *data, int n)
{
    transform<false>(data, n);
}

void BookmarkCipher::decrypt(std::uint8_t *data, int n)
{
    transform<true>(data, n);
}

template <bool Decrypt>
void BookmarkCipher::transform(QByteArray &data)
{
    // The QByteArray may be larger than int can count; go in slices.
    qsizetype done = 0;
    while (done < data.size()) {
        const int n = static_cast<int>(qMin<qsizetype>(data.size() - done, 1 << 30));
        transform<Decrypt>(reinterpret_cast<std::uint8_t *>(data.data()) + done, n);
        done += n;
    }
}

void BookmarkCipher::encrypt(QByteArray &data)
{
    transform<false>(data);
}

void BookmarkCipher::decrypt(QByteArray &data)
{
    transform<true>(data);
}

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kSkip = -1;
constexpr std::int8_t kPad = 64;

struct DecodeTable
{
    std::int8_t value[128];
    constexpr DecodeTable() : value()
    {
        for (int i = 0; i < 128; ++i)
            value[i] = kSkip;
        for (int i = 0; i < 64; ++i)
            value[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
        value[static_cast<unsigned char>('=')] = kPad;
    }
};
constexpr DecodeTable kDecode;

qsizetype encodeGroups(const std::uint8_t *source, qsizetype n, char *target, qsizetype room)
{
    if (!target || room <= 0)
        return 0;
    if (!source || n < 0)
        n = 0;
    qsizetype out = 0;
    qsizetype i = 0;
    while (i < n && room - out >= 5) {
        const qsizetype left = n - i;
        const std::uint32_t b0 = source[i];
        const std::uint32_t b1 = left > 1 ? source[i + 1] : 0;
        const std::uint32_t b2 = left > 2 ? source[i + 2] : 0;
        const std::uint32_t bits = (b0 << 16) | (b1 << 8) | b2;
        target[out] = kAlphabet[(bits >> 18) & 63];
        target[out + 1] = kAlphabet[(bits >> 12) & 63];
        target[out + 2] = left > 1 ? kAlphabet[(bits >> 6) & 63] : '=';
        target[out + 3] = left > 2 ? kAlphabet[bits & 63] : '=';
        out += 4;
        i += 3;
    }
    target[out] = '\0';
    return out;
}

// Reads text up to its zero terminator or length characters, whichever
// comes first.
qsizetype decodeGroups(const char *text, qsizetype length, std::uint8_t *target, qsizetype room)
{
    if (!target || room <= 0)
        return 0;
    qsizetype written = 0;
    if (text) {
        std::uint8_t group[4] = {};
        bool pad[4] = {};
        int kept = 0;
        const char *const end = text + length;
        for (const char *p = text; p != end && *p && room - written >= 4; ++p) {
            const std::int8_t v = kDecode.value[static_cast<unsigned char>(*p) & 0x7f];
            if (v == kSkip)
                continue;
            pad[kept] = v == kPad;
            group[kept] = pad[kept] ? 0 : static_cast<std::uint8_t>(v);
            if (++kept < 4)
                continue;
            kept = 0;
            target[written++] = static_cast<std::uint8_t>((group[0] << 2) | (group[1] >> 4));
            if (pad[2])
                continue;
            target[written++] = static_cast<std::uint8_t>(((group[1] & 15) << 4) | (group[2] >> 2));
            if (pad[3])
                continue;
            target[written++] = static_cast<std::uint8_t>(((group[2] & 3) << 6) | group[3]);
        }
    }
    target[written] = 0;
    return written;
}

} // namespace

int base64Encode(const std::uint8_t *source, int n, char *target, int targetSize)
{
    return static_cast<int>(encodeGroups(source, n, target, targetSize));
}

int base64Decode(const char *text, std::uint8_t *target, int targetSize)
{
    return static_cast<int>(decodeGroups(text, text ? static_cast<qsizetype>(std::strlen(text)) : 0,
                                         target, targetSize));
}

int base64EncodedRoom(int n)
{
    return n <= 0 ? 1 : static_cast<int>(4 * ((static_cast<qint64>(n) + 2) / 3) + 1);
}

QByteArray base64Encode(const QByteArray &bytes)
{
    const qsizetype room = 4 * ((bytes.size() + 2) / 3) + 1;
    QByteArray out(room, Qt::Uninitialized);
    const qsizetype n = encodeGroups(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                     bytes.size(), out.data(), room);
    out.truncate(n);
    return out;
}

QByteArray base64Decode(QByteArrayView text)
{
    // A room equal to the text's length always keeps every complete group:
    // each group of four characters yields at most three bytes.
    QByteArray out(text.size() + 1, Qt::Uninitialized);
    const qsizetype n = decodeGroups(text.data(), text.size(),
                                     reinterpret_cast<std::uint8_t *>(out.data()), text.size());
    out.truncate(n);
    return out;
}

QByteArray encodeLine(BookmarkCipher &cipher, QByteArray line, bool encrypted)
{
    if (!encrypted)
        return line;
    cipher.encrypt(line);
    return base64Encode(line);
}

QByteArray decodeLine(BookmarkCipher &cipher, QByteArrayView text)
{
    QByteArray bytes = base64Decode(text);
    cipher.decrypt(bytes);
    return bytes;
}
