#pragma once

#include <QString>

namespace summary {

// A file or folder that gave no row, with the reason in one line the user can read.
struct SkippedFile
{
    QString path;
    QString reason;
};

} // namespace summary
