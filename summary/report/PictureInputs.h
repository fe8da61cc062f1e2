#pragma once

#include "GroupFigures.h"
#include "GroupPictureData.h"
#include "SummaryRow.h"

#include <vector>

namespace summary {

// What the group pictures draw, taken from the summary's rows: the group profile from the
// Sorvel187 rows' stens (the group figures' means and standard deviations), the scatter from the
// DarmikEPI rows' scores and sincerity labels.
GroupProfileData groupProfileData(const std::vector<Row> &sorvelRows);
// The same from the Sorvel187 group figures, where the caller has them already.
GroupProfileData groupProfileData(const GroupFigures &sorvelFigures);
ScatterData scatterData(const std::vector<Row> &darmikRows);

} // namespace summary
