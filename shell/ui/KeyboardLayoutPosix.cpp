#include "KeyboardLayout.h"

#include "NameRules.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace shell {

PhysicalKey physicalKey(const QKeyEvent &event)
{
    static const bool keycodesKnown = QGuiApplication::platformName() == QLatin1String("xcb")
                                      || QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (!keycodesKnown)
        return {};
    // Qt names no Caps Lock among its modifiers; where keycodes are known, so is the modifier state.
    return {true, event.nativeScanCode(), (event.nativeModifiers() & capsLockModifierMask) != 0};
}

// X11 and Wayland: the desktop's layout is the user's; the name field maps the keys itself.
void useRussianLayoutWhileFocused(QWidget *)
{
}

} // namespace shell
