#pragma once

#include <QString>

namespace shell::instance {

enum class Probe {
    None,  // nothing at the path
    Stale, // a socket file that nobody listens on: left by a copy that crashed
    Live,  // a running copy listens (or is too busy to accept at once)
};

// Whether a copy listens at the path, without sending it anything.
Probe probe(const QString &path);

enum class HandOver { NoRunningCopy, HandedOver };

// The second copy's side of the channel, in the order of the start-up: finds the running copy at
// the path, asks whether its respondent window is visible, sends message 0x8000 (both parameters 0)
// when it is not, and asks it to come to the foreground. Plain POSIX calls with short time-outs:
// no QCoreApplication, no event loop, and a hung copy cannot hold the new one for more than about a
// second. The replies are not examined beyond the visibility byte: once a copy is found the result
// is HandedOver, whatever happens next.
HandOver handOverToRunningCopy(const QString &path);

} // namespace shell::instance
