#pragma once

#include <QImage>

namespace questionnaire_b {

// The raster the profile is drawn on: 514 × 463 pixels, 24-bit RGB, white until something is drawn.
// It is a QImage in every other respect, so it paints, compares and encodes as one.
class ProfilePicture final : public QImage
{
public:
    static constexpr int Width = 514;
    static constexpr int Height = 463;

    ProfilePicture();
};

} // namespace questionnaire_b
