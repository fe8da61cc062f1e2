#pragma once

#include <QString>

#include <array>

class QImage;

namespace questionnaire_b {

// The sixteen stens (1 to 10) in factor order A, B, C, E, F, G, H, I, L, M, N, O, Q1, Q2, Q3, Q4.
using ProfileStens = std::array<int, 16>;

// Draws the respondent's profile onto the picture: the title with the name, the sten scale, the 5,5 axis
// with the factor names, and the red line through the sixteen stens. It only adds to the picture (it does
// not clear it), and every element is drawn over the ones before it, so the red line crosses the labels.
void drawProfile(QImage &picture, const QString &name, const ProfileStens &stens);

// The title drawn at the top of the picture: "ПРОФИЛЬ ЛИЧНОСТИ: " followed by the name.
QString profileTitle(const QString &name);
// The name drawn under factor k (0..15): "A" … "Q4".
QString profileFactorName(int k);

} // namespace questionnaire_b
