// The sealed bookmark form against the plain form: load and save of 10,000
// bookmarks in 500 folders, with the key derivation taken out (the cheapest
// cost, well under a tenth of a millisecond), and the key derivation at the
// cost new files get, on its own. The aim: sealed load and save at most 1.2
// times the plain form's.
// Run: bench_sealedbookmarks [rounds]. Prints medians.
#include "benchutil.h"
#include "bookmarkfile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

void fill(BookmarkStore &store)
{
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

struct FormFigures
{
    Bench::Figures save;
    Bench::Figures load;
    qint64 bytes = 0;
};

FormFigures measureForm(const QString &path, bool sealed, int rounds)
{
    BookmarkStore store;
    fill(store);
    BookmarkFile file(store, path);
    file.sealedParameters = SealedForm::cheapestParameters();
    if (sealed)
        file.setSealedPassphrase("benchmark passphrase");
    FormFigures figures;
    // The first save of a run also keeps a backup: not part of the figures.
    if (file.saveBookmarks().failed())
        return figures;
    figures.save = Bench::measure(rounds, [&] { return !file.saveBookmarks().failed(); });
    figures.load = Bench::measure(rounds, [&] {
        BookmarkStore in;
        BookmarkFile reader(in, path);
        if (sealed)
            reader.setSealedPassphrase("benchmark passphrase");
        return reader.loadBookmarks({}) == BookmarkFile::Loaded && in.items.size() == 10000;
    });
    figures.bytes = QFileInfo(path).size();
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir &home = Bench::isolate();
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 21;

    std::printf("10,000 bookmarks in 500 folders, %d rounds; key derivation at the cheapest cost\n", rounds);
    const FormFigures plain = measureForm(home.filePath(QStringLiteral("plain.bkm")), false, rounds);
    const FormFigures sealed = measureForm(home.filePath(QStringLiteral("sealed.bkm")), true, rounds);
    if (plain.save.median < 0 || sealed.save.median < 0 || plain.load.median < 0 || sealed.load.median < 0) {
        std::fprintf(stderr, "a save or load failed\n");
        return 1;
    }
    std::printf("plain form   %8.1f KB\n", double(plain.bytes) / 1024.0);
    std::printf("sealed form  %8.1f KB\n", double(sealed.bytes) / 1024.0);
    Bench::print("save, plain form", plain.save);
    Bench::print("save, sealed form", sealed.save);
    Bench::print("load, plain form", plain.load);
    Bench::print("load, sealed form", sealed.load);
    std::printf("sealed / plain: save %.2fx, load %.2fx (aim: at most 1.2x)\n", sealed.save.median / plain.save.median,
                sealed.load.median / plain.load.median);

    // The key derivation alone, at the cost new files get: what unlocking
    // and every sealed save add.
    const SealedForm::Parameters cost = SealedForm::defaultParameters();
    const QByteArray salt = SealedForm::newSalt();
    const Bench::Figures derive = Bench::measure(qMax(3, rounds / 4), [&] {
        SecureBytes key;
        return SealedForm::deriveKey("benchmark passphrase", salt, cost, &key);
    });
    std::printf("key derivation: Argon2id, %llu passes over %llu MiB, one lane\n",
                static_cast<unsigned long long>(cost.opsLimit), static_cast<unsigned long long>(cost.memoryKiB / 1024));
    Bench::print("key derivation", derive);
    return 0;
}
