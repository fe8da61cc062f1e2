#pragma once

#include <QtGlobal>

class QKeyEvent;
class QWidget;

namespace shell {

// The physical key of a key event as NameRules.h names keys (X keyboard keycodes: the evdev code
// + 8), and whether Caps Lock is on, where the platform tells them: X11 and Wayland deliver the
// keycode itself, Windows the key's scan code (the same number as the evdev code for the keys
// that carry letters). `known` is false elsewhere; `keycode` is 0 for a synthetic event.
struct PhysicalKey
{
    bool known = false;
    quint32 keycode = 0;
    bool capsLock = false;
};
PhysicalKey physicalKey(const QKeyEvent &event);

// The system's Russian layout for a field, where the system lets a program switch it (Windows):
// while the field has the focus the Russian layout ("00000419") is active, and the one the user
// had comes back when the focus leaves; a layout the user had not installed is unloaded again.
// Where the layout cannot be had, and on X11 and Wayland, where the desktop's layout is left
// alone, the name field's own mapping (NameRules.h) gives the Russian letters. One file per
// platform: KeyboardLayoutPosix.cpp does nothing, KeyboardLayoutWin32.cpp switches.
void useRussianLayoutWhileFocused(QWidget *field);

} // namespace shell
