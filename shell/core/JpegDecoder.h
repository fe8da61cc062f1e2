#pragma once

#include <QByteArray>
#include <QString>

namespace shell {

// A decoded JPEG picture: width × height pixels of 8-bit RGB, rows top to bottom, no padding.
struct DecodedJpeg
{
    int width = 0;
    int height = 0;
    QByteArray rgb;
    QString error; // empty when the picture decoded

    bool ok() const { return error.isEmpty(); }
};

// Decodes JPEG bytes with libjpeg itself (not Qt's image plugins). A damaged or truncated file is
// an error result: libjpeg's own error handler, which would end the process, is never used.
DecodedJpeg decodeJpeg(const QByteArray &bytes);

} // namespace shell
