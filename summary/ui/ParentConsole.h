#pragma once

namespace summary {

// Where the command line's lines go when nobody redirected them. On Windows the program is a
// windowed one: started from a console (cmd.exe, PowerShell) it gets no standard error, and every
// line it writes there is lost. It then writes to the console it was started from. A standard
// error that is there (a file, a pipe, a console) is kept; a console, its own or the parent's,
// shows the lines in UTF-8 while the program runs (its code page comes back at the exit). Other
// systems' terminals need none of it.
//
// One file per platform: ParentConsoleWin32.cpp, ParentConsoleNone.cpp. Returns whether standard
// error now goes to a console.
bool useParentConsole();

} // namespace summary
