// What examining a plug-in module in a process of its own costs against
// loading it and calling its init function in this process: copies of the
// demo plug-in, 1 and 20 at a time (all 20 in one call, as the start-up scan
// makes it). Prints the median over the rounds of the wall time and of the
// processor time (this process and its ended children) per module.
//
//   build/bench/bench_examine [ROUNDS]
#include "benchutil.h"
#include "moduleexaminer.h"
#include "moduleloader.h"
#include "registrycache.h"

#include <tovan/plugininterface.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace Bench;

// Processor time of this process and of its reaped children, in ms.
double processorMs()
{
    timespec self{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &self);
    rusage children{};
    ::getrusage(RUSAGE_CHILDREN, &children);
    double total = double(self.tv_sec) * 1e3 + double(self.tv_nsec) / 1e6;
    for (const timeval &t : {children.ru_utime, children.ru_stime})
        total += double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    return total;
}

bool outOfProcess(const QStringList &paths)
{
    const std::vector<Examination> results = ModuleExaminer::examine(paths);
    for (const Examination &result : results) {
        if (result.outcome != Examination::Outcome::Registered) {
            std::fprintf(stderr, "%s\n", qPrintable(result.reason));
            return false;
        }
    }
    return results.size() == std::size_t(paths.size());
}

bool inProcess(const QStringList &paths)
{
    for (const QString &path : paths) {
        const quintptr module = loadModule(path);
        const TovanInitInterface *record = resolveInterface(module);
        if (!record || !record->initFunction)
            return false;
        const PluginMetadata metadata = PluginMetadata::fromPlugin(record->initFunction());
        unloadModule(module);
        if (metadata.strings[0].isEmpty() && metadata.ints[0] == 0)
            return false;
    }
    return true;
}

struct Cost
{
    double wall;
    double processor;
};

// Median wall and processor time per module over the rounds.
Cost cost(int rounds, const QStringList &paths, bool (*examine)(const QStringList &))
{
    std::vector<double> wall;
    std::vector<double> processor;
    for (int i = 0; i < rounds; ++i) {
        const double before = processorMs();
        const auto start = Clock::now();
        if (!examine(paths)) {
            std::fprintf(stderr, "round %d failed\n", i);
            std::exit(1);
        }
        wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        processor.push_back(processorMs() - before);
    }
    const double n = double(paths.size());
    return {figures(wall).median / n, figures(processor).median / n};
}

} // namespace

int main(int argc, char **argv)
{
    isolate();
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    ModuleExaminer::setProgram(QStringLiteral(TOVAN_EXAMINE_PROGRAM));

    // Copies, so each one in this process is a module of its own for the
    // loader, as separate plug-ins are.
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 20; ++i) {
        const QString copy = dir.filePath(QStringLiteral("demo%1.dll").arg(i, 2, 10, QLatin1Char('0')));
        if (!QFile::copy(QStringLiteral(TOVAN_BENCH_PLUGIN), copy)) {
            std::fprintf(stderr, "cannot copy %s\n", TOVAN_BENCH_PLUGIN);
            return 1;
        }
        paths << copy;
    }
    // Once each beforehand, so the files and libraries are in the page cache.
    outOfProcess(paths);
    inProcess(paths);

    std::printf("Copies of the demo plug-in, median of %d rounds, per module: wall time, processor time\n", rounds);
    for (const int n : {1, 20}) {
        const QStringList some = paths.mid(0, n);
        const Cost apart = cost(rounds, some, outOfProcess);
        const Cost here = cost(rounds, some, inProcess);
        std::printf("%2d at once  separate process %8.3f ms %8.3f ms   in process %8.3f ms %8.3f ms   ratio %5.1f x %5.1f x\n",
                    n, apart.wall, apart.processor, here.wall, here.processor, apart.wall / here.wall,
                    apart.processor / here.processor);
    }
    return 0;
}
