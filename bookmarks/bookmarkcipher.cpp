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
    // Bytes 9 to 15 of the register and the keystream block hold the initial
    // vector for good; byte 8 of the register travels along and becomes the
    // mask of the ninth byte of the cycle.
    m_position = 0;
    m_keyBlock[8] = m_register[8];
    nettle_blowfish_encrypt(&m_blowfish, BLOWFISH_BLOCK_SIZE, m_keyBlock, m_register);
}

// Decrypting, the register of every cycle is the cipher text of the cycle
// before, all known in advance: the block encryptions do not wait for each
// other, and run as one batch of blocks. The bytes are those of the loop in
// transform().
void BookmarkCipher::decryptCycles(std::uint8_t *data, int cycles)
{
    constexpr int kChunk = 256;
    std::uint8_t in[kChunk * 8];
    std::uint8_t keystream[kChunk * 8];
    while (cycles > 0) {
        const int m = qMin(cycles, kChunk);
        std::memcpy(in, m_register, 8);
        for (int k = 1; k < m; ++k)
            std::memcpy(in + 8 * k, data + 9 * (k - 1), 8);
        nettle_blowfish_encrypt(&m_blowfish, size_t(8 * m), keystream, in);
        std::uint8_t mask8 = m_register[8];
        for (int k = 0; k < m; ++k) {
            std::uint8_t *cycle = data + 9 * k;
            if (k == m - 1) {
                std::memcpy(m_register, cycle, 9);
                std::memcpy(m_keyBlock, keystream + 8 * k, 8);
                m_keyBlock[8] = mask8;
            }
            std::uint64_t text;
            std::uint64_t mask;
            std::memcpy(&text, cycle, 8);
            std::memcpy(&mask, keystream + 8 * k, 8);
            text ^= mask;
            std::memcpy(cycle, &text, 8);
            const std::uint8_t cipher8 = cycle[8];
            cycle[8] = cipher8 ^ mask8;
            mask8 = cipher8;
        }
        m_position = 9;
        data += 9 * m;
        cycles -= m;
    }
}

// Encryption and decryption differ only in which side of the XOR feeds the
// register: always the cipher byte.
template <bool Decrypt>
void BookmarkCipher::transform(std::uint8_t *data, int n)
{
    if (!data)
        return;
    while (n > 0) {
        if (Decrypt && m_position > 8 && n >= 18) {
            const int cycles = n / 9;
            decryptCycles(data, cycles);
            data += 9 * cycles;
            n -= 9 * cycles;
            continue;
        }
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

// Two characters for each 12 bits, so that a group takes two lookups.
struct PairTable
{
    char pair[4096][2];
    constexpr PairTable() : pair()
    {
        for (int i = 0; i < 4096; ++i) {
            pair[i][0] = kAlphabet[i >> 6];
            pair[i][1] = kAlphabet[i & 63];
        }
    }
};
constexpr PairTable kPairs;

qsizetype encodeGroups(const std::uint8_t *source, qsizetype n, char *target, qsizetype room)
{
    if (!target || room <= 0)
        return 0;
    if (!source || n < 0)
        n = 0;
    qsizetype out = 0;
    qsizetype i = 0;
    // Whole groups while the room lasts, then the last one or two bytes.
    while (n - i >= 3 && room - out >= 5) {
        const std::uint32_t bits = (std::uint32_t(source[i]) << 16) | (std::uint32_t(source[i + 1]) << 8)
            | source[i + 2];
        std::memcpy(target + out, kPairs.pair[bits >> 12], 2);
        std::memcpy(target + out + 2, kPairs.pair[bits & 4095], 2);
        out += 4;
        i += 3;
    }
    if (i < n && n - i < 3 && room - out >= 5) {
        const std::uint32_t b1 = n - i > 1 ? source[i + 1] : 0;
        const std::uint32_t bits = (std::uint32_t(source[i]) << 16) | (b1 << 8);
        target[out] = kAlphabet[bits >> 18];
        target[out + 1] = kAlphabet[(bits >> 12) & 63];
        target[out + 2] = n - i > 1 ? kAlphabet[(bits >> 6) & 63] : '=';
        target[out + 3] = '=';
        out += 4;
    }
    target[out] = '\0';
    return out;
}

// The value of each byte that may stand in a group read in one step: an
// alphabet character, looked up by its low seven bits. Everything else (the
// terminator, "=", characters to skip) is -1 and takes the careful path.
struct GroupTable
{
    std::int8_t value[256];
    constexpr GroupTable() : value()
    {
        for (int c = 0; c < 256; ++c) {
            const std::int8_t v = c == 0 ? kSkip : kDecode.value[c & 0x7f];
            value[c] = v == kPad ? kSkip : v;
        }
    }
};
constexpr GroupTable kGroup;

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
        const char *p = text;
        const char *const end = text + length;
        while (p != end && room - written >= 4) {
            if (kept == 0) {
                // Groups of four alphabet characters: the common case, a
                // group at a time while the room lasts for each (the careful
                // path below checks it at every character, but only writes
                // at the fourth, so the check is the same).
                const qsizetype groups = qMin((end - p) / 4, (room - written - 4) / 3 + 1);
                const auto *u = reinterpret_cast<const unsigned char *>(p);
                std::uint8_t *out = target + written;
                qsizetype g = 0;
                for (; g < groups; ++g, u += 4, out += 3) {
                    const std::int32_t bits = (std::int32_t(kGroup.value[u[0]]) * (1 << 18))
                        | (std::int32_t(kGroup.value[u[1]]) * (1 << 12))
                        | (std::int32_t(kGroup.value[u[2]]) * (1 << 6)) | std::int32_t(kGroup.value[u[3]]);
                    // Any character outside the alphabet reads as -1 and
                    // sets the sign bit.
                    if (bits < 0)
                        break;
                    out[0] = static_cast<std::uint8_t>(bits >> 16);
                    out[1] = static_cast<std::uint8_t>(bits >> 8);
                    out[2] = static_cast<std::uint8_t>(bits);
                }
                p += 4 * g;
                written += 3 * g;
                if (p == end || room - written < 4)
                    break;
                if (end - p == 4) {
                    // The last group of a line, with its padding.
                    const int a = kGroup.value[u[0]];
                    const int b = kGroup.value[u[1]];
                    const int c = kGroup.value[u[2]];
                    const int d = kGroup.value[u[3]];
                    const bool pad3 = kDecode.value[u[2] & 0x7f] == kPad;
                    const bool pad4 = kDecode.value[u[3] & 0x7f] == kPad;
                    if ((a | b) >= 0 && (d >= 0 || pad4) && (pad3 || (c >= 0 && pad4))) {
                        target[written++] = static_cast<std::uint8_t>((a << 2) | (b >> 4));
                        if (!pad3)
                            target[written++] = static_cast<std::uint8_t>(((b & 15) << 4) | (c >> 2));
                        break;
                    }
                }
            }
            if (!*p)
                break;
            const std::int8_t v = kDecode.value[static_cast<unsigned char>(*p++) & 0x7f];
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

qsizetype base64EncodeInto(const std::uint8_t *source, qsizetype n, char *target)
{
    return encodeGroups(source, n, target, 4 * ((qMax<qsizetype>(n, 0) + 2) / 3) + 1);
}

qsizetype base64DecodeInto(QByteArrayView text, std::uint8_t *target)
{
    return decodeGroups(text.data(), text.size(), target, text.size());
}

QByteArray base64Encode(const QByteArray &bytes)
{
    const qsizetype room = 4 * ((bytes.size() + 2) / 3) + 1;
    QByteArray out(room, Qt::Uninitialized);
    const qsizetype n = base64EncodeInto(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                         bytes.size(), out.data());
    out.truncate(n);
    return out;
}

QByteArray base64Decode(QByteArrayView text)
{
    // A room equal to the text's length always keeps every complete group:
    // each group of four characters yields at most three bytes.
    QByteArray out(text.size() + 1, Qt::Uninitialized);
    const qsizetype n = base64DecodeInto(text, reinterpret_cast<std::uint8_t *>(out.data()));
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
