#pragma once

#include "ReportDocument.h"

class QPagedPaintDevice;

namespace summary {

// Lays the document out on the device's pages (a QPdfWriter, or a QPrinter from the print dialog)
// and paints it: the title on the first page, a footer with the page number on every page.
// Returns the number of pages painted, 0 when the device cannot be painted on.
int paintReport(QPagedPaintDevice &device, const ReportDocument &document);

} // namespace summary
