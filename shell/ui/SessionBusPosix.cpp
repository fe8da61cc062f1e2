#include "SessionBus.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace shell {

namespace {

// An address of a transport libdbus does not have: connecting fails at once, without touching
// the file system and without starting anything, and Qt carries on without the bus.
constexpr char NoBusAddress[] = "disabled:";

// Where libdbus looks when the environment names no bus: "bus" in the user's runtime folder, a
// socket of the user's own (systemd and other session managers put the session bus there).
bool runtimeFolderHasBus()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return false;
    const std::string path = std::string(runtime) + "/bus";
    struct stat bus = {};
    return ::stat(path.c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode) && bus.st_uid == ::getuid();
}

} // namespace

bool keepFromStartingSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || runtimeFolderHasBus())
        return false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", NoBusAddress);
    return true;
}

} // namespace shell
