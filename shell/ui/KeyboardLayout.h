#pragma once

class QWidget;

namespace shell {

// The system's Russian layout for a field, where the system lets a program switch it (Windows):
// while the field has the focus the Russian layout ("00000419") is active, and the one the user
// had comes back when the focus leaves; a layout the user had not installed is unloaded again.
// Where the layout cannot be had, and on X11 and Wayland, where the desktop's layout is left
// alone, the name field's own mapping (NameRules.h) gives the Russian letters. One file per
// platform: KeyboardLayoutPosix.cpp does nothing, KeyboardLayoutWin32.cpp switches.
void useRussianLayoutWhileFocused(QWidget *field);

} // namespace shell
