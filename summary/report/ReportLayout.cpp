/*
 * Lays a ReportDocument out on pages and paints it in a single pass. paintReport opens the painter
 * and sends each block to the Pager, which measures it, starts a new page if it does not fit,
 * paints it and moves m_y down. All measuring is done in the device's own units, so the same code
 * serves any resolution. Starting a page first paints the footer of the page being left, and that
 * changes the painter's font; each block therefore makes room first and sets its font afterwards.
 */
#include "ReportLayout.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <numeric>

namespace summary {

namespace {

QFont reportFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

bool looksNumeric(const QString &text)
{
    if (text.isEmpty())
        return false;
    QString plain = text;
    plain.replace(u',', u'.');
    bool ok = false;
    plain.toDouble(&ok);
    return ok;
}

// Paints block after block, starting a new page when the next piece does not fit.
class Pager
{
public:
    Pager(QPagedPaintDevice &device, QPainter &painter, QString title)
        : m_device(device), m_painter(painter), m_title(std::move(title))
    {
        // Device dots per millimetre: at 300 dpi this is about 11.8, so the 15 mm margin comes to
        // about 177 dots.
        const qreal perMm = device.logicalDpiY() / 25.4;
        m_margin = 15 * perMm;
        // The area for blocks. The extra 8 mm taken off its height is the strip where the footer
        // goes; on a 210 × 297 mm page 180 × 259 mm are left.
        m_page = QRectF(m_margin, m_margin, device.width() - 2 * m_margin,
                        device.height() - 2 * m_margin - 8 * perMm);
        m_gap = 3 * perMm;
        m_y = m_page.top();
    }

    int pages() const { return m_pageNumber; }

    void titlePage()
    {
        const QFont font = reportFont(18, true);
        m_painter.setFont(font);
        // The metrics are given the device so that the text is measured at its resolution. Metrics
        // for the screen would give heights that do not match what is painted.
        const qreal height = QFontMetricsF(font, &m_device).height() * 1.4;
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(m_page.left(), m_y, m_page.width(), height), Qt::AlignLeft | Qt::AlignVCenter,
                           m_title);
        m_y += height + m_gap;
    }

    // `next` is the block the heading stands over, if any: the heading goes onto its page.
    void heading(const ReportHeading &heading, const ReportBlock *next)
    {
        // Each program's part begins on a page of its own; the first one on the title's page.
        if (heading.level == 1) {
            // The first part stays under the title because m_partBegun is still false. The check
            // of m_y avoids a blank page when the previous block ended exactly at a page's start.
            if (m_partBegun && m_y > m_page.top())
                newPage();
            m_partBegun = true;
        }
        const QFont font = reportFont(heading.level == 1 ? 15 : 12, true);
        const qreal height = QFontMetricsF(font, &m_device).height() * 1.3;
        // A heading never stands alone at the foot of a page: room for it and a few lines more, or
        // for the whole picture under it, which moves whole to the next page when it does not fit.
        const auto *picture = next ? std::get_if<ReportPicture>(next) : nullptr;
        // Without a picture below, the heading asks for four times its own height: itself and
        // three more.
        ensureRoom(height + (picture ? pictureHeight(*picture) + m_gap / 2 : height * 3));
        // Set after ensureRoom, which may have painted a footer in a smaller font.
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(m_page.left(), m_y, m_page.width(), height), Qt::AlignLeft | Qt::AlignVCenter,
                           heading.text);
        m_y += height + m_gap / 2;
    }

    void paragraph(const ReportParagraph &paragraph)
    {
        const QFont font = reportFont(10);
        // The rectangle is as wide as the page area and practically unlimited in height, so the
        // result is the height of the wrapped text. Painting must use the same width and flag, or
        // the lines would break differently.
        const QRectF bounds = QFontMetricsF(font, &m_device)
                                  .boundingRect(QRectF(0, 0, m_page.width(), 1e6), Qt::TextWordWrap, paragraph.text);
        ensureRoom(bounds.height());
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(m_page.left(), m_y, m_page.width(), bounds.height()), Qt::TextWordWrap,
                           paragraph.text);
        m_y += bounds.height() + m_gap / 2;
    }

    // A picture as wide as the page, or as high as the page where that is less.
    qreal pictureHeight(const ReportPicture &picture) const
    {
        if (!picture.paint || picture.size.isEmpty())
            return 0;
        // With an area of 180 × 259, a picture of 100 × 200 would be 360 high at full width, so it
        // is held to 259.
        return std::min(m_page.width() * picture.size.height() / picture.size.width(), m_page.height());
    }

    void picture(const ReportPicture &picture)
    {
        if (!picture.paint || picture.size.isEmpty())
            return;
        const qreal height = pictureHeight(picture);
        // The width is worked out back from the height, so a picture limited by the page's height
        // keeps its proportions: 259 high gives 129.5 wide for a picture of 100 × 200. It is then
        // centred.
        const qreal width = height * picture.size.width() / picture.size.height();
        ensureRoom(height);
        // Whatever pen, font or scaling the picture's function sets is undone before the next
        // block.
        m_painter.save();
        picture.paint(m_painter, QRectF(m_page.left() + (m_page.width() - width) / 2, m_y, width, height));
        m_painter.restore();
        m_y += height + m_gap;
    }

    // Fixes the column widths once for the whole table, then deals the columns out into passes
    // that fit the page's width. Every pass prints all the rows.
    void table(const ReportTable &table)
    {
        const int columns = static_cast<int>(table.header.size());
        if (columns == 0)
            return;
        const QFont font = reportFont(8);
        const QFont headerFont = reportFont(8, true);
        const QFontMetricsF metrics(font, &m_device), headerMetrics(headerFont, &m_device);
        const qreal padding = metrics.averageCharWidth() * 0.6;
        const qreal widest = m_page.width() * 0.3;

        // Each column as wide as its widest cell, a long name wrapping at a third of the page.
        QList<qreal> widths(columns, 0);
        for (int c = 0; c < columns; ++c) {
            widths[c] = headerMetrics.horizontalAdvance(table.header[c]);
            for (const QStringList &row : table.rows) {
                if (c < row.size())
                    widths[c] = std::max(widths[c], metrics.horizontalAdvance(row[c]));
            }
            // A character's slack: measured and painted widths of a line differ by a fraction of a
            // pixel, and a cell exactly as wide as its text would wrap it.
            widths[c] = std::min(widths[c] + 2 * padding + metrics.averageCharWidth(), widest);
        }

        // Keeps the repeated columns within the table even when it has fewer columns than asked
        // for.
        const int repeated = std::clamp(table.repeatedColumns, 0, columns);
        int next = repeated;
        bool firstPass = true;
        // The first pass runs even if every column is a repeated one; otherwise such a table would
        // not be printed at all.
        while (firstPass || next < columns) {
            QList<int> pass(repeated);
            std::iota(pass.begin(), pass.end(), 0);
            qreal used = std::accumulate(widths.begin(), widths.begin() + repeated, 0.0);
            // The first new column of a pass is taken whatever its width, so next advances in each
            // pass and the loop ends. On a page 100 wide, four columns of 30 with one repeated
            // give the passes 0, 1, 2 (90 wide) and 0, 3.
            while (next < columns && (pass.size() == repeated || used + widths[next] <= m_page.width())) {
                used += widths[next];
                pass.append(next++);
            }
            tablePass(table, pass, widths, font, headerFont, padding);
            firstPass = false;
        }
    }

private:
    void newPage()
    {
        // The footer must come before the device's new page and before the number goes up, since
        // it belongs to the page being left.
        footer();
        m_device.newPage();
        ++m_pageNumber;
        m_y = m_page.top();
    }

    void footer()
    {
        const QFont font = reportFont(8);
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        // The footer ends at the bottom margin, inside the strip that m_page leaves out, so blocks
        // do not run into it.
        const QRectF foot(m_page.left(), m_device.height() - m_margin - QFontMetricsF(font, &m_device).height(),
                          m_page.width(), QFontMetricsF(font, &m_device).height());
        m_painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, m_title);
        m_painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter,
                           QCoreApplication::translate("summary", "Страница %1").arg(m_pageNumber));
    }

    void ensureRoom(qreal height)
    {
        // A piece taller than a whole page is painted from the top of the page it is on; without
        // the second condition it would leave a blank page behind.
        if (m_y + height > m_page.bottom() && m_y > m_page.top())
            newPage();
    }

    qreal rowHeight(const QStringList &cells, const QList<int> &pass, const QList<qreal> &widths,
                    const QFontMetricsF &metrics, qreal padding) const
    {
        // Starting from one line's height keeps a row of empty cells from collapsing.
        qreal height = metrics.height();
        for (int c : pass) {
            const QString text = c < cells.size() ? cells[c] : QString();
            // The text width here must equal the one drawRow paints into, the cell less the
            // padding on both sides; otherwise text could wrap onto a line the row has no room
            // for.
            height = std::max(height, metrics.boundingRect(QRectF(0, 0, widths[c] - 2 * padding, 1e6),
                                                           Qt::TextWordWrap, text).height());
        }
        return height + padding;
    }

    void drawRow(const QStringList &cells, const QList<int> &pass, const QList<qreal> &widths, qreal height,
                 qreal padding, bool header)
    {
        qreal x = m_page.left();
        for (int c : pass) {
            const QRectF cell(x, m_y, widths[c], height);
            if (header)
                m_painter.fillRect(cell, QColor(230, 230, 230));
            m_painter.setPen(QPen(QColor(150, 150, 150), 0));
            m_painter.drawRect(cell);
            m_painter.setPen(Qt::black);
            // A row may be shorter than the header; its missing cells are drawn empty, with their
            // frames.
            const QString text = c < cells.size() ? cells[c] : QString();
            const Qt::Alignment align = (looksNumeric(text) && !header ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
            m_painter.drawText(cell.adjusted(padding, 0, -padding, 0), align | Qt::TextWordWrap, text);
            x += widths[c];
        }
        m_y += height;
    }

    void tablePass(const ReportTable &table, const QList<int> &pass, const QList<qreal> &widths, const QFont &font,
                   const QFont &headerFont, qreal padding)
    {
        const QFontMetricsF metrics(font, &m_device), headerMetrics(headerFont, &m_device);
        const qreal headerHeight = rowHeight(table.header, pass, widths, headerMetrics, padding);
        // Leaves the body font set on return, so the rows after it need not set it, even after a
        // page break whose footer changed it.
        const auto header = [&] {
            m_painter.setFont(headerFont);
            drawRow(table.header, pass, widths, headerHeight, padding, true);
            m_painter.setFont(font);
        };
        const qreal firstRow = table.rows.isEmpty() ? 0 : rowHeight(table.rows.first(), pass, widths, metrics, padding);
        // Room for the header together with the first row, so that a header does not stand alone
        // at the foot of a page.
        ensureRoom(headerHeight + firstRow);
        header();
        for (const QStringList &row : table.rows) {
            const qreal height = rowHeight(row, pass, widths, metrics, padding);
            // Rows are not split: one that does not fit moves whole to the next page, under a
            // fresh header.
            if (m_y + height > m_page.bottom()) {
                newPage();
                header();
            }
            drawRow(row, pass, widths, height, padding, false);
        }
        m_y += m_gap;
    }

public:
    // newPage paints the footers of the pages it leaves, so the last page gets its own only here.
    // Call it once, after the last block.
    void finish() { footer(); }

private:
    QPagedPaintDevice &m_device;
    QPainter &m_painter;
    QString m_title;
    QRectF m_page;
    qreal m_margin = 0;
    qreal m_gap = 0;
    // The top of the free space on the current page; each block moves it down by what it used.
    qreal m_y = 0;
    int m_pageNumber = 1;
    bool m_partBegun = false;
};

} // namespace

int paintReport(QPagedPaintDevice &device, const ReportDocument &document)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    Pager pager(device, painter, document.title);
    pager.titlePage();
    for (qsizetype i = 0; i < document.blocks.size(); ++i) {
        // The following block, which a heading needs to judge how much room to keep; null for the
        // last one.
        const ReportBlock *next = i + 1 < document.blocks.size() ? &document.blocks[i + 1] : nullptr;
        std::visit(
            [&](const auto &b) {
                using Block = std::decay_t<decltype(b)>;
                if constexpr (std::is_same_v<Block, ReportHeading>)
                    pager.heading(b, next);
                else if constexpr (std::is_same_v<Block, ReportParagraph>)
                    pager.paragraph(b);
                else if constexpr (std::is_same_v<Block, ReportTable>)
                    pager.table(b);
                else
                    pager.picture(b);
            },
            document.blocks[i]);
    }
    pager.finish();
    painter.end();
    return pager.pages();
}

} // namespace summary
