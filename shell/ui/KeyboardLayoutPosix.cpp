#include "KeyboardLayout.h"

namespace shell {

// X11 and Wayland: the desktop's layout is the user's; the name field maps the keys itself.
void useRussianLayoutWhileFocused(QWidget *)
{
}

} // namespace shell
