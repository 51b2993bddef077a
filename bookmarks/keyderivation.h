// The sealed form's key derivation kept off the interface thread, and the
// cost new sealed files are written with, calibrated once per machine.
#pragma once

#include "sealedform.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace KeyDerivation {

// Whether run() would move work to a thread of its own when called here: on
// the interface thread of a QGuiApplication that is not shutting down.
bool onInterfaceThread();

// Runs work to its end before it returns. On the interface thread, work runs
// on a thread of its own while this one runs a local event loop under a busy
// cursor: painting, timers and sockets go on, and user input waits until the
// work is done, to be delivered then. Anywhere else work runs here. A timer
// that calls run() again meanwhile is served the same way.
void run(const std::function<void()> &work);

} // namespace KeyDerivation

namespace KeyCost {

// The most a calibration ever chooses: SealedForm::parametersAccepted()
// allows a file at most twice this.
inline constexpr quint64 kMostOps = 4;
inline constexpr quint64 kMostMemoryKiB = 256 * 1024;

// What a calibration chooses from: the memory is fixed, the passes are as
// many as fit in the target time, within leastOps..mostOps.
struct Plan
{
    quint64 memoryKiB = 0;
    quint64 leastOps = 0;
    quint64 mostOps = 0;
    std::chrono::milliseconds target{0};
};

// This machine's plan: memory from its RAM, at least the library's
// interactive level, about half a second.
Plan machinePlan();

// key-cost in the console's folder of the user's state folder
// ($XDG_STATE_HOME, or ~/.local/state).
QString filePath();

// What a stored cost belongs to: a digest of /etc/machine-id, or of the host
// name where that cannot be read.
QByteArray machineKey();

// Seconds one derivation at the cost took; nothing when it failed.
using Measure = std::function<std::optional<double>(const SealedForm::Parameters &)>;

// The cost kept at path for machine under plan. When the file is missing,
// damaged, or was written for another machine or another plan, the cost is
// measured anew and kept there (a file and a folder of the owner's only);
// measured tells which happened. Nothing when measuring fails. A cost that
// cannot be kept is still given, to be measured again next run.
std::optional<SealedForm::Parameters> loadOrCalibrate(const QString &path, const QByteArray &machine,
                                                      const Plan &plan, const Measure &measure,
                                                      bool *measured = nullptr);

} // namespace KeyCost
