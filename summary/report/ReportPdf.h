#pragma once

#include "ReportDocument.h"
#include "TextFileWriter.h"

#include <QByteArray>
#include <QString>

namespace summary {

// The report as a PDF file of A4 pages, made with QPdfWriter: no window and no display needed.
QByteArray reportPdf(const ReportDocument &document);

// Writes it through the reports' save path: whole or not at all, an existing file survives a failure.
shell::WriteResult writeReportPdf(const ReportDocument &document, const QString &path);

} // namespace summary
