// Times the bookmark file with 10,000 bookmarks in 500 folders, plain and
// encrypted, and the feedback cipher against nettle's raw Blowfish.
// Run: bench_bookmarks [rounds]. Prints the median of the rounds.
#include "bookmarkfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void fill(BookmarkStore &store)
{
    // 500 folders of 20 bookmarks each, in pre-order.
    for (int f = 0; f < 500; ++f) {
        const int folder = store.createFolder(QStringLiteral("Servers of site %1").arg(f), nullptr, 0);
        store.order.append(folder);
        for (int i = 0; i < 20; ++i) {
            BookmarkItem item;
            item.name = QStringLiteral("Database %1.%2").arg(f).arg(i);
            item.parent = folder;
            item.application = 1 + i % 4;
            item.host = QStringLiteral("db%1-%2.example.org").arg(f).arg(i);
            item.username = QStringLiteral("admin%1").arg(i);
            item.password = QStringLiteral("secret-%1-%2").arg(f).arg(i);
            item.savePassword = i % 2 == 0;
            store.order.append(store.addItem(item));
        }
    }
}

double medianMs(int rounds, const std::function<void()> &run)
{
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        run();
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void benchFile(const QString &dir, bool encrypted, int rounds)
{
    BookmarkStore store;
    fill(store);
    const QString path = dir + (encrypted ? QStringLiteral("/enc.bkm") : QStringLiteral("/plain.bkm"));
    BookmarkFile file(store, path);
    if (encrypted) {
        file.passphraseDigest = md5Digest("benchmark passphrase");
        file.passphraseKnown = file.bookmarksEncrypted = true;
    }
    bool ok = true;
    const double save = medianMs(rounds, [&] { ok = ok && !file.saveBookmarks().failed(); });
    const double serialize = medianMs(rounds, [&] { file.serialize(); });
    int loaded = 0;
    const double load = medianMs(rounds, [&] {
        BookmarkStore in;
        BookmarkFile reader(in, path);
        if (encrypted) {
            reader.passphraseDigest = file.passphraseDigest;
            reader.passphraseKnown = true;
            reader.setCipherKey(reader.passphraseDigest);
        }
        reader.loadBookmarks({});
        loaded = static_cast<int>(in.items.size() + in.folders.size());
    });
    std::printf("%-9s file %8.1f KB  save %6.2f ms (of which building %5.2f ms)  load %6.2f ms  records %d%s\n",
                encrypted ? "encrypted" : "plain", static_cast<double>(QFileInfo(path).size()) / 1024.0,
                save, serialize, load, loaded, ok ? "" : "  SAVE FAILED");
}

void benchCipher(int rounds)
{
    const int size = 8 * 1024 * 1024;
    QByteArray data(size, 'x');
    const QByteArray key = md5Digest("throughput");

    blowfish_ctx raw;
    nettle_blowfish_set_key(&raw, 16, reinterpret_cast<const std::uint8_t *>(key.constData()));
    const double rawMs = medianMs(rounds, [&] {
        auto *p = reinterpret_cast<std::uint8_t *>(data.data());
        nettle_blowfish_encrypt(&raw, static_cast<size_t>(size), p, p);
    });

    BookmarkCipher cipher;
    cipher.setKey(key);
    const double modeMs = medianMs(rounds, [&] { cipher.encrypt(data); });

    const int lines = 100000;
    QByteArray line("username:administrator-of-the-database");
    const double lineMs = medianMs(rounds, [&] {
        for (int i = 0; i < lines; ++i)
            encodeLine(cipher, line, true);
    });

    const double mb = size / (1024.0 * 1024.0);
    std::printf("cipher    raw Blowfish (ECB, nettle) %7.1f MB/s\n", mb / (rawMs / 1000.0));
    std::printf("cipher    nine-byte feedback mode    %7.1f MB/s  (%.0f%% of raw)\n",
                mb / (modeMs / 1000.0), 100.0 * rawMs / modeMs);
    std::printf("cipher    encodeLine, %d-byte lines  %7.1f MB/s\n", static_cast<int>(line.size()),
                lines * static_cast<double>(line.size()) / (1024.0 * 1024.0) / (lineMs / 1000.0));
    const double keyMs = medianMs(rounds, [&] {
        for (int i = 0; i < 100; ++i)
            cipher.setKey(key);
    });
    std::printf("cipher    key schedule               %7.3f ms per key\n", keyMs / 100.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 9;
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    std::printf("10,000 bookmarks in 500 folders, median of %d rounds\n", rounds);
    benchFile(dir.path(), false, rounds);
    benchFile(dir.path(), true, rounds);
    benchCipher(rounds);
    return 0;
}
