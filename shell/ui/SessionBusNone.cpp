#include "SessionBus.h"

// Windows: Qt talks to screen readers through the system's own interfaces and uses no bus.
namespace shell {

bool keepFromStartingSessionBus()
{
    return false;
}

} // namespace shell
