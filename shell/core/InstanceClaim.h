#pragma once

#include <QString>

namespace shell::instance {

class InstanceServer;

enum class Claim {
    Listening,  // this copy is the running copy now
    HandedOver, // a copy that started at about the same time took the channel first
    OnItsOwn,   // no channel: the program works, only the hand-over to it is missing
};

// Takes the channel at the path for this copy, once its windows exist. A copy that started at
// about the same time may have taken it since this one looked (both looked before either
// listened): then this copy hands over to that one after all, as a later start would, trying
// again for a short while when that copy is gone by the time it is reached.
Claim claimChannel(InstanceServer &server, const QString &path);

} // namespace shell::instance
