#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <variant>

class QPainter;
class QRectF;

namespace summary {

// A printed report as a flow of blocks that the layout puts on pages in order: headings, lines of
// text, tables and pictures. It holds only what is printed, so that a PDF file and a printer get
// the same pages.

struct ReportHeading
{
    QString text;
    int level = 1; // 1: a program's part, which begins on a new page; 2: a table's or picture's heading
};

struct ReportParagraph
{
    QString text;
};

// A table is broken across pages by rows, its header repeated at the top of each page. When it is
// wider than the page, its columns are printed in several passes, each with the first
// `repeatedColumns` columns (the name) again, so that every cell stays readable.
struct ReportTable
{
    QStringList header;
    QList<QStringList> rows;
    int repeatedColumns = 1;
};

// A picture drawn straight onto the page (as lines and text, not as a raster), scaled to the
// page's width with its proportions kept.
struct ReportPicture
{
    std::function<void(QPainter &, const QRectF &)> paint;
    QSizeF size;
};

using ReportBlock = std::variant<ReportHeading, ReportParagraph, ReportTable, ReportPicture>;

struct ReportDocument
{
    QString title;
    QList<ReportBlock> blocks;
};

} // namespace summary
