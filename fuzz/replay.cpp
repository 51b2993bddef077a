// Runs a fuzz target's entry point over files, where libFuzzer is not at
// hand: each file of the given folders as it is, then each file with one bit
// flipped at a time and cut short at a time, so the test suite replays the
// corpus and its nearest neighbours in every build.
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

void run(const QByteArray &input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(input.constData()), std::size_t(input.size()));
}

} // namespace

int main(int argc, char **argv)
{
    // Neighbours of at most this many leading bytes of each file.
    constexpr qsizetype kNeighbourBytes = 1024;
    long runs = 0;
    long files = 0;
    for (int i = 1; i < argc; ++i) {
        const QDir dir(QString::fromLocal8Bit(argv[i]));
        const QStringList names = dir.entryList(QDir::Files, QDir::Name);
        for (const QString &name : names) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
                return 1;
            }
            const QByteArray input = file.readAll();
            ++files;
            run(input);
            ++runs;
            const qsizetype span = qMin(input.size(), kNeighbourBytes);
            for (qsizetype bit = 0; bit < span * 8; ++bit) {
                QByteArray flipped = input;
                flipped[bit / 8] = char(flipped.at(bit / 8) ^ (1 << (bit % 8)));
                run(flipped);
                ++runs;
            }
            for (qsizetype length = 0; length < span; ++length) {
                run(input.first(length));
                ++runs;
            }
        }
    }
    if (files == 0) {
        std::fprintf(stderr, "no corpus files\n");
        return 1;
    }
    std::printf("%ld files, %ld runs\n", files, runs);
    return 0;
}
