/*
 * Makes the PDF in memory first and writes the file only when painting has succeeded. An empty
 * byte array is the sign of failure between the two functions.
 */
#include "ReportPdf.h"

#include "ReportLayout.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace summary {

QByteArray reportPdf(const ReportDocument &document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in a scope of its own, so it is finished with the buffer before the
        // bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        // The report sets its own margins; the writer's would only shrink the page again.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // The layout takes its millimetres from this resolution, so changing it changes the
        // fineness of positions, not the sizes on paper.
        writer.setResolution(300);
        writer.setTitle(document.title);
        writer.setCreator(QCoreApplication::applicationName());
        if (paintReport(writer, document) == 0)
            return {};
    }
    return bytes;
}

shell::WriteResult writeReportPdf(const ReportDocument &document, const QString &path)
{
    const QByteArray bytes = reportPdf(document);
    if (bytes.isEmpty())
        return shell::WriteResult::failure(QCoreApplication::translate("summary", "Не удаётся создать отчёт PDF."));
    return shell::writeFileAtomically(path, bytes);
}

} // namespace summary
