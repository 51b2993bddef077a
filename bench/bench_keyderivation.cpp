// The sealed form's key derivation: one derivation at this machine's cost
// (what every unlock and every sealed save waits for; the aim is about half
// a second), one at the most a file may ask for (the longest a hostile
// header can keep the console busy), and the calibration that chooses the
// machine's cost, measured as on a machine seen for the first time.
// Run: bench_keyderivation [rounds]. Prints median, fastest and 90th
// percentile.
#include "benchutil.h"
#include "keyderivation.h"
#include "sealedform.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void printCost(const char *what, const SealedForm::Parameters &cost)
{
    std::printf("%-44s Argon2id, %llu passes over %llu MiB, one lane\n", what,
                static_cast<unsigned long long>(cost.opsLimit),
                static_cast<unsigned long long>(cost.memoryKiB / 1024));
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir &home = Bench::isolate();
    ::setenv("XDG_STATE_HOME", QFile::encodeName(home.filePath(QStringLiteral("state"))).constData(), 1);
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 7;
    const QByteArray salt = SealedForm::newSalt();

    // The calibration on a machine seen for the first time: no cost file.
    const QString costFile = KeyCost::filePath();
    std::optional<SealedForm::Parameters> cost;
    const Bench::Figures calibration = Bench::measure(rounds, [&] {
        QFile::remove(costFile);
        SealedForm::setMachineParameters(SealedForm::Parameters());
        cost = SealedForm::machineParameters();
        return cost.has_value();
    });
    if (!cost) {
        std::fprintf(stderr, "the calibration failed\n");
        return 1;
    }
    // And the next run's: the file read back.
    const Bench::Figures reading = Bench::measure(rounds, [&] {
        SealedForm::setMachineParameters(SealedForm::Parameters());
        return SealedForm::machineParameters() == cost;
    });

    // The most work a header may ask for: twice the most the calibration
    // gives, as passes over its memory.
    const SealedForm::Parameters most{2 * KeyCost::kMostOps, KeyCost::kMostMemoryKiB};
    if (!SealedForm::parametersAccepted(most) || SealedForm::parametersAccepted({most.opsLimit + 1, most.memoryKiB})) {
        std::fprintf(stderr, "the accepted maximum is not %llu passes over 256 MiB\n",
                     static_cast<unsigned long long>(most.opsLimit));
        return 1;
    }
    const auto derive = [&salt, rounds](const SealedForm::Parameters &parameters) {
        return Bench::measure(rounds, [&] {
            SecureBytes key;
            return SealedForm::deriveKey("benchmark passphrase", salt, parameters, &key);
        });
    };
    const Bench::Figures atDefault = derive(*cost);
    const Bench::Figures atMost = derive(most);

    std::printf("%d rounds each\n", rounds);
    printCost("this machine's cost:", *cost);
    printCost("the most a file may ask for:", most);
    Bench::print("calibration, first run (aim: about 1 s)", calibration);
    Bench::print("calibration, later runs (the file read)", reading);
    Bench::print("derivation at this machine's cost (aim: 0.5 s)", atDefault);
    Bench::print("derivation at the most accepted", atMost);
    return 0;
}
