#pragma once

#include <QByteArray>
#include <QImage>

namespace shell {

// Reads the one form of PNG that needs nothing but zlib: 8-bit RGBA, not interlaced, with no chunk
// that would change the colours (gamma, colour profiles) — the form of the pictures Qt's Fusion
// style draws from. The image is what Qt's own PNG reader gives (Format_ARGB32). Any other PNG, or
// a damaged one, gives a null image, so that the caller can hand it to QImageReader instead.
// QImageReader is not used here because it loads every image-format plugin to ask it about PNG
// first, unless told the format, and even then scans the plugins' folder.
QImage readPlainPng(const QByteArray &data);

} // namespace shell
