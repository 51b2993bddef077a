// The sealed bookmark form against the plain form: load and save of 10,000
// bookmarks in 500 folders, with the key derivation taken out (the cheapest
// cost, well under a tenth of a millisecond), and the key derivation at the
// cost new files get, on its own. The aim: sealed load and save at most 1.2
// times the plain form's.
// Run: bench_sealedbookmarks [rounds]. Prints medians.
#include "benchutil.h"
#include "bookmarkfile.h"
#include "bookmarksample.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Form
{
    Form(const QString &path, bool sealedForm)
        : file(store, path)
        , sealed(sealedForm)
    {
        BookmarkSample::fill(store, 10000);
        file.setSealedParameters(SealedForm::cheapestParameters());
        if (sealed)
            file.setSealedPassphrase("benchmark passphrase");
    }
    bool load()
    {
        BookmarkStore in;
        BookmarkFile reader(in, file.path());
        if (sealed)
            reader.setSealedPassphrase("benchmark passphrase");
        return reader.loadBookmarks({}) == BookmarkFile::Loaded && in.items.size() == 10000;
    }

    BookmarkStore store;
    BookmarkFile file;
    bool sealed;
};

double elapsedMs(const std::function<bool()> &call, bool *ok)
{
    const auto start = Bench::Clock::now();
    *ok = call() && *ok;
    return std::chrono::duration<double, std::milli>(Bench::Clock::now() - start).count();
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir &home = Bench::isolate();
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 21;

    std::printf("10,000 bookmarks in 500 folders, %d rounds taking the two forms in turn; key derivation at "
                "the cheapest cost\n",
                rounds);
    Form plain(home.filePath(QStringLiteral("plain.bkm")), false);
    Form sealed(home.filePath(QStringLiteral("sealed.bkm")), true);
    bool ok = true;
    // The first save of a run also keeps a backup: not part of the figures.
    ok = !plain.file.saveBookmarks().failed() && !sealed.file.saveBookmarks().failed();
    // What a save builds in memory, what it costs with the disk, and a load.
    std::vector<double> build[2], save[2], load[2];
    for (int r = 0; r < rounds; ++r) {
        Form *forms[2] = {&plain, &sealed};
        for (int f = 0; f < 2; ++f) {
            Form &form = *forms[f];
            build[f].push_back(elapsedMs([&] { return !form.file.serialize().isEmpty(); }, &ok));
            save[f].push_back(elapsedMs([&] { return !form.file.saveBookmarks().failed(); }, &ok));
            load[f].push_back(elapsedMs([&] { return form.load(); }, &ok));
        }
    }
    if (!ok) {
        std::fprintf(stderr, "a save or load failed\n");
        return 1;
    }
    std::printf("plain form   %8.1f KB\n", double(QFileInfo(plain.file.path()).size()) / 1024.0);
    std::printf("sealed form  %8.1f KB\n", double(QFileInfo(sealed.file.path()).size()) / 1024.0);
    const char *what[3] = {"building the file", "save", "load"};
    std::vector<double> *figures[3] = {build, save, load};
    for (int i = 0; i < 3; ++i) {
        const double p = median(figures[i][0]);
        const double s = median(figures[i][1]);
        std::printf("%-18s plain %8.2f ms   sealed %8.2f ms   sealed/plain %.2fx (aim: at most 1.2x)\n", what[i], p,
                    s, s / p);
    }

    // The key derivation alone, at the cost new files get: what unlocking
    // and every sealed save add.
    const SealedForm::Parameters cost = SealedForm::machineParameters().value_or(SealedForm::Parameters());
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
