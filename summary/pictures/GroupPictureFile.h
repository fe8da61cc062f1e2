#pragma once

#include "GroupPictureData.h"
#include "TextFileWriter.h"

#include <QImage>
#include <QString>

namespace summary {

// The pictures as they are saved: at twice their own units, whatever the screen, so that the file
// is the same on every computer and sharp enough for a printed page.
inline constexpr qreal savedPictureScale = 2;
QImage renderGroupProfile(const GroupProfileData &data, qreal scale = savedPictureScale);
QImage renderScatter(const ScatterData &points, qreal scale = savedPictureScale);

// Writes the picture as PNG, or as JPEG when the path ends in .jpg or .jpeg, through the reports'
// save path: the file appears whole or not at all. Any other ending is refused and writes nothing.
shell::WriteResult saveGroupPicture(const QImage &picture, const QString &path);

} // namespace summary
