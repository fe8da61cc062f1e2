#pragma once

#include "GroupPictureData.h"
#include "SummaryRow.h"

#include <vector>

namespace summary {

// What the group pictures draw, taken from the summary's rows: the group profile from the
// Sorvel187 rows' stens (the group figures' means and standard deviations), the scatter from the
// DarmikEPI rows' scores and sincerity labels.
GroupProfileData groupProfileData(const std::vector<Row> &sorvelRows);
ScatterData scatterData(const std::vector<Row> &darmikRows);

} // namespace summary
