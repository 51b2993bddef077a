// The bookmark file's cipher: Blowfish through our context, the nine-byte
// feedback mode, MD5 and the Base64 room rules.
#include "bookmarkcipher.h"

#include "tovantest.h"

#include <QRandomGenerator>

#include <cstring>

namespace {

QByteArray bytes(int n, int seed)
{
    QByteArray b(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        b[i] = static_cast<char>((i * 37 + seed * 11 + 5) & 0xff);
    return b;
}

std::uint8_t *u8(QByteArray &b) { return reinterpret_cast<std::uint8_t *>(b.data()); }

} // namespace

class TestBookmarkCipher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blowfishVectors_data();
    void blowfishVectors();
    void md5();
    void feedbackCycles();
    void splitCalls_data();
    void splitCalls();
    void changedFirstByte();
    void rekeyRestartsStream();
    void base64Encode_data();
    void base64Encode();
    void base64EncodeMatchesStandard();
    void base64Decode_data();
    void base64Decode();
    void linesAreNeverCut();
};

void TestBookmarkCipher::blowfishVectors_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");
    // Eric Young's published Blowfish test vectors.
    QTest::newRow("zeros") << QByteArray("0000000000000000") << QByteArray("0000000000000000")
                           << QByteArray("4EF997456198DD78");
    QTest::newRow("ones") << QByteArray("FFFFFFFFFFFFFFFF") << QByteArray("FFFFFFFFFFFFFFFF")
                          << QByteArray("51866FD5B85ECB8A");
    QTest::newRow("3000") << QByteArray("3000000000000000") << QByteArray("1000000000000001")
                          << QByteArray("7D856F9A613063F2");
    QTest::newRow("0123") << QByteArray("0123456789ABCDEF") << QByteArray("1111111111111111")
                          << QByteArray("61F9C3802281B096");
    QTest::newRow("16-byte key") << QByteArray("F0E1D2C3B4A5968778695A4B3C2D1E0F")
                                 << QByteArray("FEDCBA9876543210") << QByteArray("93142887EE3BE15C");
}

void TestBookmarkCipher::blowfishVectors()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);
    BookmarkCipher c;
    c.setKey(QByteArray::fromHex(key));
    const QByteArray in = QByteArray::fromHex(plain);
    std::uint8_t out[8];
    c.encryptBlock(reinterpret_cast<const std::uint8_t *>(in.constData()), out);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), 8).toHex().toUpper(), cipher);
}

void TestBookmarkCipher::md5()
{
    QCOMPARE(md5Digest("abc").toHex(), QByteArray("900150983cd24fb0d6963f7d28e17f72"));
    // A digest with a zero byte is still 16 bytes long.
    const QByteArray withZero = md5Digest("pass14");
    QCOMPARE(withZero.size(), 16);
    QVERIFY(withZero.contains('\0'));
}

// Each cycle is nine bytes: eight masked by the block encryption of the
// register (the previous cycle's first eight ciphertext bytes, or the initial
// vector), the ninth by byte 8 of the register as it stood at the refresh.
void TestBookmarkCipher::feedbackCycles()
{
    const QByteArray key = md5Digest("secret");
    BookmarkCipher c;
    c.setKey(key);
    QCOMPARE(c.position(), 9);

    const QByteArray plain = bytes(40, 1);
    QByteArray enc = plain;
    c.encrypt(u8(enc), static_cast<int>(enc.size()));

    blowfish_ctx ref;
    nettle_blowfish_set_key(&ref, 16, reinterpret_cast<const std::uint8_t *>(key.constData()));
    std::uint8_t reg[16];
    std::memcpy(reg, BookmarkCipher::kInitialVector, 16);
    for (int cycle = 0; cycle * 9 < plain.size(); ++cycle) {
        std::uint8_t mask[8];
        nettle_blowfish_encrypt(&ref, 8, mask, reg);
        const int base = cycle * 9;
        for (int i = 0; i < 9 && base + i < plain.size(); ++i) {
            const std::uint8_t m = i < 8 ? mask[i] : reg[8];
            QCOMPARE(static_cast<std::uint8_t>(enc[base + i]),
                     static_cast<std::uint8_t>(plain[base + i] ^ m));
        }
        for (int i = 0; i < 9 && base + i < plain.size(); ++i)
            reg[i] = static_cast<std::uint8_t>(enc[base + i]);
    }
    // The very first ninth byte is masked by the initial vector alone.
    QCOMPARE(static_cast<std::uint8_t>(enc[8]),
             static_cast<std::uint8_t>(plain[8] ^ BookmarkCipher::kInitialVector[8]));
}

void TestBookmarkCipher::splitCalls_data()
{
    QTest::addColumn<QList<int>>("encryptSplit");
    QTest::addColumn<QList<int>>("decryptSplit");
    QTest::newRow("15+20") << QList<int>{15, 20} << QList<int>{35};
    QTest::newRow("byte by byte") << QList<int>(35, 1) << QList<int>{9, 9, 9, 8};
    QTest::newRow("on cycle edges") << QList<int>{9, 9, 17} << QList<int>{8, 1, 26};
    QTest::newRow("empty and negative calls") << QList<int>{0, 35, -4} << QList<int>{-1, 3, 0, 32};
}

void TestBookmarkCipher::splitCalls()
{
    QFETCH(QList<int>, encryptSplit);
    QFETCH(QList<int>, decryptSplit);
    const QByteArray key = md5Digest("split");
    const QByteArray plain = bytes(35, 2);

    BookmarkCipher whole;
    whole.setKey(key);
    QByteArray expected = plain;
    whole.encrypt(u8(expected), 35);

    BookmarkCipher parts;
    parts.setKey(key);
    QByteArray enc = plain;
    int at = 0;
    for (const int n : encryptSplit) {
        parts.encrypt(u8(enc) + at, n);
        at += qMax(n, 0);
    }
    QCOMPARE(enc, expected);

    parts.setKey(key);
    at = 0;
    for (const int n : decryptSplit) {
        parts.decrypt(u8(enc) + at, n);
        at += qMax(n, 0);
    }
    QCOMPARE(enc, plain);
}

void TestBookmarkCipher::changedFirstByte()
{
    const QByteArray key = md5Digest("diffusion");
    const QByteArray plain = bytes(36, 3);
    QByteArray changed = plain;
    changed[0] = static_cast<char>(changed[0] ^ 0x5a);

    BookmarkCipher c;
    c.setKey(key);
    QByteArray a = plain;
    c.encrypt(a);
    c.setKey(key);
    QByteArray b = changed;
    c.encrypt(b);

    // Byte 0 itself, and as a whole the first eight bytes of every later
    // cycle (a single byte may match by chance); never the rest of the first
    // cycle nor the ninth byte of any cycle.
    QVERIFY(a[0] != b[0]);
    QCOMPARE(b.mid(1, 8), a.mid(1, 8));
    for (int cycle = 1; cycle < 4; ++cycle) {
        QVERIFY(a.mid(cycle * 9, 8) != b.mid(cycle * 9, 8));
        QCOMPARE(b.at(cycle * 9 + 8), a.at(cycle * 9 + 8));
    }
}

void TestBookmarkCipher::rekeyRestartsStream()
{
    const QByteArray plain = bytes(30, 4);
    BookmarkCipher c;
    c.setKey(md5Digest("again"));
    QByteArray first = plain;
    c.encrypt(first);
    c.setKey(md5Digest("again"));
    QByteArray second = plain;
    c.encrypt(second);
    QCOMPARE(second, first);

    c.setKey(md5Digest("other"));
    QByteArray other = plain;
    c.encrypt(other);
    QVERIFY(other != first);
}

void TestBookmarkCipher::base64Encode_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("room");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("empty") << QByteArray() << 1000 << QByteArray();
    QTest::newRow("1 byte") << QByteArray("a") << 1000 << QByteArray("YQ==");
    QTest::newRow("2 bytes") << QByteArray("ab") << 1000 << QByteArray("YWI=");
    QTest::newRow("3 bytes") << QByteArray("abc") << 1000 << QByteArray("YWJj");
    QTest::newRow("room for one group") << QByteArray("abcdef") << 5 << QByteArray("YWJj");
    QTest::newRow("room for none") << QByteArray("abc") << 4 << QByteArray();
    const QByteArray long748 = bytes(748, 5);
    QTest::newRow("748 bytes lose the last") << long748 << 1000 << long748.left(747).toBase64();
}

void TestBookmarkCipher::base64Encode()
{
    QFETCH(QByteArray, source);
    QFETCH(int, room);
    QFETCH(QByteArray, expected);
    QByteArray target(room + 8, '#');
    const int n = ::base64Encode(reinterpret_cast<const std::uint8_t *>(source.constData()),
                                 static_cast<int>(source.size()), target.data(), room);
    QCOMPARE(n, expected.size());
    QCOMPARE(target.left(n), expected);
    QCOMPARE(target.at(n), '\0');
    QVERIFY(target.mid(room).count('#') == 8); // nothing beyond the room
}

// The codec used for whole lines gives the standard bytes for every length.
void TestBookmarkCipher::base64EncodeMatchesStandard()
{
    QRandomGenerator rng(7);
    for (int n = 0; n < 300; ++n) {
        QByteArray b(n, Qt::Uninitialized);
        for (char &ch : b)
            ch = static_cast<char>(rng.bounded(256));
        QCOMPARE(::base64Encode(b), b.toBase64());
        QCOMPARE(::base64Decode(b.toBase64()), b);
    }
}

void TestBookmarkCipher::base64Decode_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("room");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("plain") << QByteArray("YWJj") << 100 << QByteArray("abc");
    QTest::newRow("line break inside") << QByteArray("YW\r\nJj") << 100 << QByteArray("abc");
    QTest::newRow("spaces and stray signs") << QByteArray(" Y-W J*j ") << 100 << QByteArray("abc");
    QTest::newRow("low seven bits") << QByteArray("\xd9WJj") << 100 << QByteArray("abc");
    QTest::newRow("incomplete end dropped") << QByteArray("YWJjZA") << 100 << QByteArray("abc");
    QTest::newRow("padding does not stop") << QByteArray("YQ==YWI=") << 100 << QByteArray("aab");
    QTest::newRow("room for one group") << QByteArray("YWJjZGVm") << 4 << QByteArray("abc");
    QTest::newRow("room below a group") << QByteArray("YWJj") << 3 << QByteArray();
    QTest::newRow("empty") << QByteArray() << 100 << QByteArray();
}

void TestBookmarkCipher::base64Decode()
{
    QFETCH(QByteArray, text);
    QFETCH(int, room);
    QFETCH(QByteArray, expected);
    QByteArray target(room + 8, '#');
    const int n = ::base64Decode(text.constData(), u8(target), room);
    QCOMPARE(n, expected.size());
    QCOMPARE(target.left(n), expected);
    QCOMPARE(target.at(n), '\0');
    QVERIFY(target.mid(room).count('#') == 8);
}

void TestBookmarkCipher::linesAreNeverCut()
{
    const QByteArray key = md5Digest("long");
    const QByteArray line = bytes(2000, 6);
    BookmarkCipher c;
    QCOMPARE(encodeLine(c, line, false), line);

    c.setKey(key);
    const QByteArray text = encodeLine(c, line, true);
    QCOMPARE(text.size(), 4 * 667);
    c.setKey(key);
    QCOMPARE(decodeLine(c, text), line);
}

TOVAN_TEST_MAIN(TestBookmarkCipher)
#include "tst_bookmarkcipher.moc"
