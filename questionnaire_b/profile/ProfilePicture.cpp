/*
 * Creates the fixed-size raster and whitens it, because a new QImage starts with uninitialised
 * pixels.
 */
#include "ProfilePicture.h"

namespace questionnaire_b {

ProfilePicture::ProfilePicture()
    : QImage(Width, Height, QImage::Format_RGB888)
{
    fill(Qt::white);
}

} // namespace questionnaire_b
