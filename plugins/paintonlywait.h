// Waiting on the user-interface thread while the console's windows keep
// painting: during the plug-in splash the console must not react to anything,
// yet a window that is uncovered or still unpainted must not stay black.
#pragma once

#include <chrono>
#include <functional>

namespace PaintOnlyWait {

// Spends up to limit processing only window-system and paint events; stops
// early when done (if given) answers true. User input, timers, socket
// notifiers and queued calls wait: input stays with the window system, and a
// queued call or timer event that comes up meanwhile is held until the time
// is over and then delivered.
void run(std::chrono::milliseconds limit, const std::function<bool()> &done = {});

} // namespace PaintOnlyWait
