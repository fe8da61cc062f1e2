#pragma once

#include "TextFileWriter.h"

#include <QString>

class QImage;

namespace questionnaire_b {

// Encodes the picture as a baseline JFIF file (YCbCr, quality 90, otherwise libjpeg's defaults for a
// colour image) and writes it to the path, creating or replacing the file. The file appears whole or not
// at all; a failure, of the encoder or of the write, comes back with its reason and writes nothing.
shell::WriteResult saveProfileJpeg(const QImage &picture, const QString &path);

} // namespace questionnaire_b
