// The primitives that protect the bookmark file: the passphrase digest, the
// Blowfish-based byte stream cipher and the Base64 text form of its output.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <nettle/blowfish.h>

#include <cstdint>

// MD5 digest (16 bytes) of the passphrase bytes, used whole as the cipher key.
QByteArray md5Digest(const QByteArray &text);

// Blowfish in the bookmark file's own feedback mode: a cipher feedback with a
// nine-byte cycle. Eight bytes of each cycle are masked by the block
// encryption of the register, the ninth by byte 8 of the register as it stood
// at the refresh. Readers of existing files depend on every detail here.
class BookmarkCipher
{
public:
    static constexpr int kRegisterSize = 16;

    // Fixed initial vector, loaded into the register and the keystream block
    // whenever the context is keyed. Files written with one value can only be
    // read with the same one, so it never changes. Its ninth byte (0xa5)
    // masks the ninth byte of the first cycle and must not be zero.
    static const std::uint8_t kInitialVector[kRegisterSize];

    // Standard Blowfish key schedule, then the stream starts afresh.
    void setKey(const std::uint8_t *key, int length);
    void setKey(const QByteArray &key);

    // Transform n bytes in place, continuing the running stream; n <= 0 does
    // nothing.
    void encrypt(std::uint8_t *data, int n);
    void decrypt(std::uint8_t *data, int n);
    void encrypt(QByteArray &data);
    void decrypt(QByteArray &data);

    // One Blowfish block (8 bytes, big-endian halves) under the current key.
    void encryptBlock(const std::uint8_t in[8], std::uint8_t out[8]) const;

    int position() const { return m_position; }
    bool isKeyed() const { return m_keyed; }

private:
    template <bool Decrypt> void transform(std::uint8_t *data, int n);
    template <bool Decrypt> void transform(QByteArray &data);
    void refresh();
    // Decrypts whole cycles, starting at a refresh.
    void decryptCycles(std::uint8_t *data, int cycles);

    blowfish_ctx m_blowfish{};                  // S-boxes, then the P-array
    std::uint8_t m_register[kRegisterSize]{};   // the feedback register
    std::uint8_t m_keyBlock[kRegisterSize]{};   // the current keystream block
    int m_position = 9;                         // next keystream byte in m_keyBlock
    bool m_keyed = false;
};

// Base64 (RFC 2045 alphabet, "=" padding, no line breaks) of n source bytes
// into target, followed by a zero byte. A group of four characters is written
// only while at least 5 bytes of room remain; the rest of the source is then
// dropped. Returns the number of characters written.
int base64Encode(const std::uint8_t *source, int n, char *target, int targetSize);

// Decodes the zero-terminated text into target, followed by a zero byte.
// Characters are looked up by their low seven bits, characters outside the
// alphabet are skipped, "=" marks padding (and does not end the decoding), a
// group is decoded only while at least 4 bytes of room remain and an
// incomplete trailing group is ignored. Returns the number of bytes written.
int base64Decode(const char *text, std::uint8_t *target, int targetSize);

// Room that base64Encode needs to encode n bytes whole, terminator included.
int base64EncodedRoom(int n);

// Base64 of all n source bytes into target, which holds
// base64EncodedRoom(n) bytes; returns the characters written, before the
// terminating zero byte.
qsizetype base64EncodeInto(const std::uint8_t *source, qsizetype n, char *target);
// Decodes text, up to its end or a zero byte, with a room equal to its
// length (as decodeLine does) into target, which holds text.size() + 1
// bytes; returns the bytes written, before the terminating zero byte.
qsizetype base64DecodeInto(QByteArrayView text, std::uint8_t *target);

// Base64 of all bytes (never shortened).
QByteArray base64Encode(const QByteArray &bytes);
// Base64 decoding of text with a room equal to its length, which never loses
// a complete group. Like the C form, it stops at a zero byte.
QByteArray base64Decode(QByteArrayView text);

// One record line as written to the file: encrypted and Base64-encoded when
// encrypted is true, unchanged otherwise. The whole line is encoded, however
// long.
QByteArray encodeLine(BookmarkCipher &cipher, QByteArray line, bool encrypted);

// The inverse for an encrypted line: Base64-decode, then decrypt exactly the
// bytes decoded.
QByteArray decodeLine(BookmarkCipher &cipher, QByteArrayView text);
