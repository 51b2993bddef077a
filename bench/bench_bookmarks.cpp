// Times the bookmark file with 10,000 and 100,000 bookmarks (20 to a folder),
// plain and encrypted, side by side with nettle's raw Blowfish over the same
// bytes in the same run: the encrypted stream of a file carries every record
// line's bytes once, so raw Blowfish over that many bytes is the floor an
// encrypted load or save can reach.
//
// The file's cipher runs on a thread of its own beside the line work, so each
// figure is wall time, and the processor time of every thread of the process
// in that round follows it in brackets.
//
// Run: bench_bookmarks [rounds] [--fastest] prints medians of the rounds, or
//                                          the fastest round of each
//      bench_bookmarks --profile WHAT N [B] runs only WHAT (load, save or
//                                          build) N times on B bookmarks
//                                          (10,000), for a profiler; a load
//                                          that does not give back the
//                                          records saved exits with 1
#include "bookmarkfile.h"
#include "bookmarksample.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <cstring>
#include <functional>
#include <vector>

namespace {

const QByteArray kPassphrase = "benchmark passphrase";
// Which of the sorted times a figure is: 0.5 the median, 0 the fastest
// (steadier on a busy machine).
double g_quantile = 0.5;

// The processor time of the whole process, every thread, in milliseconds.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Wall and processor time of one figure: each the chosen quantile of its
// own rounds.
struct Time
{
    double wall = 0;
    double cpu = 0;
};

class Rounds
{
public:
    void start()
    {
        m_timer.start();
        m_cpu = cpuMs();
    }
    void stop()
    {
        m_walls.push_back(static_cast<double>(m_timer.nsecsElapsed()) / 1e6);
        m_cpus.push_back(cpuMs() - m_cpu);
    }
    Time result()
    {
        return {pick(m_walls), pick(m_cpus)};
    }

private:
    static double pick(std::vector<double> &times)
    {
        std::sort(times.begin(), times.end());
        return times[size_t(double(times.size() - 1) * g_quantile)];
    }
    QElapsedTimer m_timer;
    double m_cpu = 0;
    std::vector<double> m_walls;
    std::vector<double> m_cpus;
};

Time timeRounds(int rounds, const std::function<void()> &run)
{
    Rounds times;
    for (int r = 0; r < rounds; ++r) {
        times.start();
        run();
        times.stop();
    }
    return times.result();
}

double medianMs(int rounds, const std::function<void()> &run)
{
    return timeRounds(rounds, run).wall;
}

void unlock(BookmarkFile &file)
{
    file.setPassphrase(kPassphrase);
}

// What the cipher stream of an encrypted file covers: the check text and
// every record line, without line ends.
qsizetype streamBytes(BookmarkFile &plain)
{
    const QByteArray data = plain.serialize();
    qsizetype lineEnds = 0;
    for (const char c : data)
        lineEnds += c == '\r' || c == '\n';
    return data.size() - lineEnds - qsizetype(std::strlen("decrypted:")) + 15;
}

double rawBlowfishMs(qsizetype bytes, int rounds)
{
    QByteArray data((bytes + 7) / 8 * 8, 'x');
    const QByteArray key = md5Digest(kPassphrase);
    return medianMs(rounds, [&] {
        blowfish_ctx raw;
        nettle_blowfish_set_key(&raw, 16, reinterpret_cast<const std::uint8_t *>(key.constData()));
        auto *p = reinterpret_cast<std::uint8_t *>(data.data());
        nettle_blowfish_encrypt(&raw, static_cast<size_t>(data.size()), p, p);
    });
}

// The feedback mode alone over the same number of bytes in one piece.
double modeMs(qsizetype bytes, int rounds, bool decrypt)
{
    QByteArray data(bytes, 'x');
    BookmarkCipher cipher;
    return medianMs(rounds, [&] {
        cipher.setKey(md5Digest(kPassphrase));
        if (decrypt)
            cipher.decrypt(data);
        else
            cipher.encrypt(data);
    });
}

struct Figures
{
    double raw = 0;
    Time build;   // encrypted bytes in memory
    Time save;    // encrypted, to the disk
    Time load;    // encrypted, from the disk
};

Figures benchSize(const QString &dir, int bookmarks, int rounds)
{
    BookmarkStore store;
    BookmarkSample::fill(store, bookmarks);
    const int records = int(store.items.size() + store.folders.size());
    const QString plainPath = dir + QStringLiteral("/plain-%1.bkm").arg(bookmarks);
    const QString encPath = dir + QStringLiteral("/enc-%1.bkm").arg(bookmarks);
    BookmarkFile plain(store, plainPath);
    BookmarkFile encrypted(store, encPath);
    unlock(encrypted);

    Figures f;
    const qsizetype bytes = streamBytes(plain);
    bool ok = true;
    const auto load = [&](const QString &path, bool isEncrypted) {
        int loaded = 0;
        Rounds times;
        for (int r = 0; r < rounds; ++r) {
            // The store outlives the timing: freeing it is no part of a load.
            BookmarkStore in;
            BookmarkFile reader(in, path);
            times.start();
            if (isEncrypted) {
                unlock(reader);
            }
            ok = ok && reader.loadBookmarks({}) == BookmarkFile::Loaded;
            times.stop();
            loaded = int(in.items.size() + in.folders.size());
        }
        ok = ok && loaded == records;
        return times.result();
    };

    // Interleaved, so that a busy machine slows all of them alike.
    f.raw = rawBlowfishMs(bytes, rounds);
    const double plainSave = medianMs(rounds, [&] { ok = ok && !plain.saveBookmarks().failed(); });
    const double plainLoad = load(plainPath, false).wall;
    f.build = timeRounds(rounds, [&] { encrypted.serialize(); });
    f.save = timeRounds(rounds, [&] { ok = ok && !encrypted.saveBookmarks().failed(); });
    f.load = load(encPath, true);
    const double encMode = modeMs(bytes, rounds, false);
    const double decMode = modeMs(bytes, rounds, true);
    const double raw2 = rawBlowfishMs(bytes, rounds);
    f.raw = std::min(f.raw, raw2);

    std::printf("\n%d bookmarks in %d folders: plain file %.2f MB, encrypted file %.2f MB, cipher stream %.2f MB%s\n",
                bookmarks, bookmarks / 20, double(QFileInfo(plainPath).size()) / 1e6,
                double(QFileInfo(encPath).size()) / 1e6, double(bytes) / 1e6, ok ? "" : "  FAILED");
    std::printf("  raw Blowfish (nettle, ECB) over the stream  %8.2f ms\n", f.raw);
    std::printf("  the feedback mode alone: encrypting         %8.2f ms  %5.2f x raw\n", encMode, encMode / f.raw);
    std::printf("                           decrypting         %8.2f ms  %5.2f x raw\n", decMode, decMode / f.raw);
    const auto print = [&f](const char *what, const Time &t) {
        std::printf("  %-42s %8.2f ms  %5.2f x raw   (processor %6.2f ms, %4.2f x raw)\n", what, t.wall,
                    t.wall / f.raw, t.cpu, t.cpu / f.raw);
    };
    print("encrypted load", f.load);
    print("encrypted save (to the disk, synced)", f.save);
    print("encrypted save, bytes built in memory", f.build);
    std::printf("  plain load                                  %8.2f ms\n", plainLoad);
    std::printf("  plain save (to the disk, synced)            %8.2f ms\n", plainSave);
    return f;
}

int profile(const QString &dir, const QByteArray &what, int runs, int bookmarks)
{
    BookmarkStore store;
    BookmarkSample::fill(store, bookmarks);
    const QString path = dir + QStringLiteral("/enc.bkm");
    BookmarkFile file(store, path);
    unlock(file);
    if (file.saveBookmarks().failed())
        return 1;
    std::printf("%d bookmarks: encrypted file %.1f MB\n", bookmarks, double(QFileInfo(path).size()) / 1e6);
    for (int i = 0; i < runs; ++i) {
        if (what == "save") {
            file.saveBookmarks();
        } else if (what == "build") {
            file.serialize();
        } else {
            BookmarkStore in;
            BookmarkFile reader(in, path);
            unlock(reader);
            if (reader.loadBookmarks({}) != BookmarkFile::Loaded || !in.sameContent(store))
                return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QStringList args = app.arguments();
    if (args.size() > 3 && args.at(1) == QLatin1String("--profile"))
        return profile(dir.path(), args.at(2).toLatin1(), qMax(1, args.at(3).toInt()),
                       args.size() > 4 ? qMax(20, args.at(4).toInt()) : 10000);

    int rounds = 9;
    for (const QString &arg : args.mid(1)) {
        if (arg == QLatin1String("--fastest"))
            g_quantile = 0;
        else
            rounds = qMax(1, arg.toInt());
    }
    std::printf("bookmark file, %s of %d rounds (100,000: of %d)\n", g_quantile == 0 ? "fastest" : "median",
                rounds, qMax(3, rounds / 3));
    const Figures small = benchSize(dir.path(), 10000, rounds);
    const Figures large = benchSize(dir.path(), 100000, qMax(3, rounds / 3));
    std::printf("\n100,000 against 10,000: load %.1f x, save %.1f x, in-memory save %.1f x, raw Blowfish %.1f x\n",
                large.load.wall / small.load.wall, large.save.wall / small.save.wall,
                large.build.wall / small.build.wall,
                large.raw / small.raw);
    return 0;
}
