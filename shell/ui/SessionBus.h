#pragma once

// The session bus, where the desktop gives the program none.
//
// Qt asks for the session bus as soon as a window is shown: for the screen readers' bridge, and
// for the desktop's menu service. When the environment names no bus, libdbus starts one of its own
// ("autolaunch"): a daemon that outlives the program and leaves its address in the home folder,
// once per start, and where the home folder cannot be written the start stalls for seconds. A
// kiosk started with startx, a bare window manager or some remote sessions give no bus; there the
// programs run without one. Screen readers are not lost by it: they reach the programs through the
// desktop's session bus, and a bus started for the program alone has no screen reader on it.
//
// One file per platform: SessionBusPosix.cpp, SessionBusNone.cpp (Windows, where Qt uses no bus).
namespace shell {

// Before the application object exists, while no other thread runs: when the environment names no
// session bus and the user's runtime folder holds no bus socket, names an address of no bus, so
// that nothing is started. Returns whether it did.
bool keepFromStartingSessionBus();

} // namespace shell
