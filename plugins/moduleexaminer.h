// Examining plug-in modules that carry no metadata record: their init
// function is the only way to learn their metadata, and it is called in a
// separate process (the program tadmin-examine, beside the console) under a
// time limit, so a module that crashes, aborts, throws, ends the process or
// hangs while it is loaded or initialised costs the console nothing but the
// answer.
#pragma once

#include "registrycache.h"

#include <QString>
#include <QStringList>

#include <vector>

struct Examination
{
    enum class Outcome {
        Registered, // metadata holds what its init function returned
        Refused,    // for a reason that lies in the module file itself
        NotLoaded,  // for a reason that may change without the file changing
    };
    Outcome outcome = Outcome::NotLoaded;
    QString reason;          // English, printable (printableText()); for Refused and NotLoaded
    PluginMetadata metadata; // for Registered
};

class ModuleExaminer
{
public:
    static constexpr int DefaultTimeLimitMs = 5000;

    // The examining program: tadmin-examine in the application's folder
    // unless setProgram() named another (tests do); an empty path gives the
    // default again.
    static QString program();
    static void setProgram(const QString &path);

    // Examines every module in a process of its own, as many at once as
    // twice the processors, starting the next as one ends; each has
    // timeLimitMs from its own start, then it is killed with whatever it
    // started. The results come in the order of the paths. Returns when all
    // are done, with every process reaped; needs no event loop and never
    // throws.
    //
    // Refused: the contract record's rules (as the scan words them), an
    // exception out of the init function, a crash ("... (SIGSEGV)"), an exit
    // status other than 0, no answer within the limit, an answer larger than
    // 40 MiB or an unsound one. NotLoaded: the module does not load (the
    // loader's reason), or the examining program is missing or cannot be
    // started.
    static std::vector<Examination> examine(const QStringList &absolutePaths,
                                            int timeLimitMs = DefaultTimeLimitMs);
};
