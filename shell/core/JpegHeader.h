#pragma once

#include <QByteArray>
#include <QString>

namespace shell {

// Checks that JPEG bytes begin with a whole, sound header: the start marker, then marker segments
// that lie within the bytes, one frame with a width, a height and 1 to 4 components, and the start
// of the picture data after it. Empty when they do, otherwise the reason, for a message to the user.
//
// Read here rather than by libjpeg: this is the check made at start-up of a picture decoded only
// when it is first shown, and asking the library would page most of it in for every run.
QString jpegHeaderError(const QByteArray &bytes);

} // namespace shell
