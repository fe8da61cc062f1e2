#pragma once

#include <QIcon>
#include <QString>

#include <array>

namespace program_icons {

// The rendered sizes of each icon, in pixels.
inline constexpr std::array<int, 6> iconSizes{16, 32, 48, 64, 128, 256};

// The icon a program's windows show: the same drawing as its menu entry, at every rendered size,
// so the window manager picks a sharp one instead of scaling a single picture. `program` is the
// executable's name, "DarmikEPI" or "Sorvel187"; an unknown name gives a null icon.
// The sizes are compiled in as plain pixels (":/icons/<program>/<size>.bgra", made from the PNGs
// by to_bgra.py) in the format a pixmap keeps them in: the icon is needed before the first window
// maps, and a PNG would cost the decoder and Qt's image-format plugins their loading there, a
// conversion the time and memory of a copy of every size.
QIcon programIcon(const QString &program);

} // namespace program_icons
