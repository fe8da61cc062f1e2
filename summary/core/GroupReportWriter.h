#pragma once

#include "Collection.h"
#include "TextFileWriter.h"

#include <QString>

#include <functional>

namespace summary {

// Writes the group report as a PDF file: the figures, the two group pictures and the table. It
// draws with QtGui's painter, so the window half provides it and the program hands it to the
// command line (runExport); the core itself draws nothing.
using GroupReportWriter = std::function<shell::WriteResult(const QString &path, const Collection &collection)>;

} // namespace summary
