/*
 * Builds the group report as a ReportDocument and hands it to writeReportPdf. For each program
 * groupReportDocument computes the group figures once and feeds them to the figures table, the
 * label table and the picture, while the respondents' table comes from the rows themselves.
 * Nothing is painted here: a picture goes into the document as a function that the layout calls
 * later. figuresTable, labelsTable and figureText also serve callers outside the report, so a
 * change to them shows there too.
 */
#include "GroupReport.h"

#include "GroupFigures.h"
#include "GroupProfileDrawing.h"
#include "PictureInputs.h"
#include "ReportPdf.h"
#include "ScatterDrawing.h"
#include "ShortDate.h"
#include "SummaryColumns.h"

#include <QCoreApplication>
#include <QLocale>

namespace summary {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("summary", text);
}

// The header comes from columnsOf and the cells from the row, so the two must keep the same order:
// a cell is matched to its title by position alone.
ReportTable rowsTable(Program program, const std::vector<Row> &rows)
{
    ReportTable table;
    for (const Column &column : columnsOf(program))
        table.header.append(column.title);
    for (const Row &row : rows) {
        QStringList cells;
        for (const Cell &cell : row.cells)
            cells.append(cellText(cell));
        table.rows.append(cells);
    }
    table.repeatedColumns = 1;
    return table;
}

// The picture's data is captured by value because the function runs only when the document is
// painted, after this call's locals are gone.
ReportPicture pictureOf(Program program, const std::vector<Row> &rows, const GroupFigures &figures)
{
    if (program == Program::DarmikEPI) {
        const ScatterData points = scatterData(rows);
        return {[points](QPainter &painter, const QRectF &target) { paintScatter(painter, target, points); },
                scatterSize()};
    }
    const GroupProfileData profile = groupProfileData(figures);
    return {[profile](QPainter &painter, const QRectF &target) { paintGroupProfile(painter, target, profile); },
            groupProfileSize()};
}

} // namespace

// One row per score. score.column is an index into columnsOf(program), and at() throws if it lies
// outside the columns.
ReportTable figuresTable(Program program, const GroupFigures &figures)
{
    ReportTable table;
    table.header = {tr("Показатель"), tr("Число"),    tr("Среднее"), tr("Медиана"),
                    tr("Ст. отклонение"), tr("Минимум"), tr("Максимум")};
    const std::vector<Column> &columns = columnsOf(program);
    for (const ScoreFigures &score : figures.scores) {
        // The minimum and maximum are whole scores, so they are printed without decimals; a
        // missing one becomes a dash.
        const auto whole = [](std::optional<int> v) { return v ? QString::number(*v) : QStringLiteral("—"); };
        table.rows.append({columns.at(static_cast<std::size_t>(score.column)).title, QString::number(score.count),
                           figureText(score.mean), figureText(score.median), figureText(score.standardDeviation),
                           whole(score.minimum), whole(score.maximum)});
    }
    return table;
}

// One row per label of each scale, with the scale's title repeated on every row, so a scale with
// three label counts takes three rows.
ReportTable labelsTable(Program program, const GroupFigures &figures)
{
    ReportTable table;
    table.header = {tr("Шкала"), tr("Оценка"), tr("Респондентов")};
    const std::vector<Column> &columns = columnsOf(program);
    for (const LabelFigures &label : figures.labels) {
        for (const LabelCount &count : label.counts)
            table.rows.append({columns.at(static_cast<std::size_t>(label.column)).title, count.label,
                               QString::number(count.count)});
    }
    return table;
}

QString figureText(std::optional<double> value)
{
    // The locale is fixed so that the text does not depend on the system's: 12.5 gives "12,50"
    // everywhere.
    return value ? QLocale(QLocale::Russian).toString(*value, 'f', 2) : QStringLiteral("—");
}

ReportDocument groupReportDocument(const Collection &collection, const QDate &today)
{
    ReportDocument document;
    document.title = tr("Сводка результатов");
    // Each arg() call fills the lowest-numbered marker still in the text, so the calls must follow
    // the order of %1 to %6.
    document.blocks.append(ReportParagraph{
        tr("Дата: %1. Респондентов: %2 (%3: %4, %5: %6).")
            .arg(shell::shortDate(today))
            .arg(collection.rowCount())
            .arg(programName(Program::DarmikEPI))
            .arg(collection.rows(Program::DarmikEPI).size())
            .arg(programName(Program::Sorvel187))
            .arg(collection.rows(Program::Sorvel187).size())});

    for (const Program program : AllPrograms) {
        const std::vector<Row> &rows = collection.rows(program);
        // The heading is added before the check for rows, so a program without respondents still
        // gets its part, with one line saying so.
        document.blocks.append(ReportHeading{programName(program), 1});
        if (rows.empty()) {
            document.blocks.append(ReportParagraph{tr("В сводке нет файлов этой программы.")});
            continue;
        }
        const GroupFigures figures = groupFigures(program, rows);
        document.blocks.append(ReportParagraph{tr("Респондентов: %1.").arg(figures.count)});
        document.blocks.append(ReportHeading{tr("Показатели группы"), 2});
        document.blocks.append(figuresTable(program, figures));
        document.blocks.append(ReportHeading{tr("Оценки"), 2});
        document.blocks.append(labelsTable(program, figures));
        // The picture must follow its heading directly: the layout looks one block ahead to keep
        // the two on one page.
        document.blocks.append(ReportHeading{tr("Рисунок группы"), 2});
        document.blocks.append(pictureOf(program, rows, figures));
        document.blocks.append(ReportHeading{tr("Респонденты"), 2});
        document.blocks.append(rowsTable(program, rows));
    }
    return document;
}

shell::WriteResult writeGroupReport(const QString &path, const Collection &collection)
{
    // The clock is read only here; groupReportDocument takes the date as an argument and so gives
    // the same document for the same input.
    return writeReportPdf(groupReportDocument(collection, QDate::currentDate()), path);
}

} // namespace summary
