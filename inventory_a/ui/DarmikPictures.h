#pragma once

#include <QIcon>
#include <QPixmap>

namespace inventory_a {

// The two small pictures of the windows, drawn rather than looked up in the desktop's icon theme:
// a theme lookup costs the start-up milliseconds and megabytes and gives a different picture on
// every desktop.

// The 32 × 32 sign of the respondent window's information frame: a white "i" on a blue disc.
QPixmap informationPicture();
// The 16 × 16 picture of "Сохранить как текст...": a diskette.
QIcon savePicture();

} // namespace inventory_a
