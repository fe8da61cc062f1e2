#pragma once

#include <QIcon>
#include <QString>

namespace program_icons {

// The icon a program's windows show: the same drawing as its menu entry, at every rendered size
// (16 to 256 px), so the window manager picks a sharp one instead of scaling a single picture.
// `program` is the executable's name, "DarmikEPI" or "Sorvel187"; an unknown name gives a null icon.
// The 128 px picture alone is also at ":/icons/<program>.png".
QIcon programIcon(const QString &program);

} // namespace program_icons
