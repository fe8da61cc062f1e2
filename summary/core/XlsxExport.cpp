/*
 * Builds the summary as an xlsx file in the temporary folder, reads its bytes back and hands them
 * to the atomic writer for the real path. Workbook owns the library's book and its formats, while
 * Sheet keeps a current row and the widest text of each column. One sheet is filled per program
 * from its rows, then one more with the group's figures and label counts. The bytes exist only
 * after the book is closed, so closing has to come before reading. A failure before the last step
 * returns without touching the destination.
 */
#include "XlsxExport.h"

#include "GroupFigures.h"
#include "SummaryColumns.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <vector>

namespace summary {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("summary", text);
}

// The workbook as libxlsxwriter builds it. The library writes only to a file of its own naming,
// so it writes a temporary file, and the save path then puts those bytes in place whole or not
// at all. Its file names go to the C library's narrow calls, which take the system's 8-bit
// encoding (UTF-8 on Linux, the ANSI code page on Windows): QFile::encodeName gives exactly that.
class Workbook
{
public:
    explicit Workbook(const QByteArray &file)
    {
        // The encoded folder name is kept in a member because options holds only a raw pointer to
        // it; a temporary would be gone before the next statement.
        m_tmpdir = QFile::encodeName(QDir::tempPath());
        lxw_workbook_options options{};
        // Cells stay in memory until the book is closed, instead of being flushed row by row.
        options.constant_memory = LXW_FALSE;
        options.tmpdir = m_tmpdir.data();
        m_book = workbook_new_opt(file.constData(), &options);
        if (m_book) {
            // Formats belong to the book and are freed with it, so these pointers are of no use
            // after close().
            m_bold = workbook_add_format(m_book);
            format_set_bold(m_bold);
            m_decimal = workbook_add_format(m_book);
            format_set_num_format(m_decimal, "0.00");
        }
    }
    // Covers the paths that leave before close(), where the book still has to be released. Its
    // error is dropped, so a caller that needs the result calls close() itself.
    ~Workbook()
    {
        if (m_book)
            workbook_close(m_book);
    }
    // A copy would hold the same book pointer and close it a second time.
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    bool isOpen() const { return m_book != nullptr; }

    // Closing writes the file; the error, if any, in the library's words.
    QString close()
    {
        const lxw_error error = workbook_close(m_book);
        // The library frees the book whether or not the write succeeded. Clearing the pointer
        // keeps the destructor from closing it again.
        m_book = nullptr;
        return error == LXW_NO_ERROR ? QString() : QString::fromUtf8(lxw_strerror(error));
    }

    lxw_worksheet *addSheet(const QString &name) { return workbook_add_worksheet(m_book, name.toUtf8().constData()); }
    lxw_format *bold() const { return m_bold; }
    lxw_format *decimal() const { return m_decimal; }

private:
    QByteArray m_tmpdir;
    lxw_workbook *m_book = nullptr;
    lxw_format *m_bold = nullptr;
    lxw_format *m_decimal = nullptr;
};

// A sheet with a bold frozen header row, written row by row, its columns as wide as their
// widest text.
class Sheet
{
public:
    Sheet(Workbook &book, const QString &name, const QStringList &header)
        : m_book(book), m_sheet(book.addSheet(name)), m_widths(size_t(header.size()), 0)
    {
        writeHeader(header);
        // Freezes the top row only; a header written further down the same sheet scrolls with the
        // rows.
        worksheet_freeze_panes(m_sheet, 1, 0);
    }
    Sheet(const Sheet &) = delete;
    Sheet &operator=(const Sheet &) = delete;

    // Writes at the current row and moves past it, so it serves both the top of a sheet and a
    // second table below. Header titles count towards the column widths like other text.
    void writeHeader(const QStringList &header)
    {
        for (qsizetype c = 0; c < header.size(); ++c)
            text(int(c), header[c], m_book.bold());
        ++m_row;
    }
    void text(int column, const QString &value, lxw_format *format = nullptr)
    {
        // An empty value leaves the cell absent rather than holding an empty string.
        if (!value.isEmpty())
            worksheet_write_string(m_sheet, lxw_row_t(m_row), lxw_col_t(column), value.toUtf8().constData(), format);
        widen(column, value.size());
    }
    void number(int column, double value, lxw_format *format = nullptr)
    {
        worksheet_write_number(m_sheet, lxw_row_t(m_row), lxw_col_t(column), value, format);
        // A formatted number is shown with two decimals, not as QString::number would give it, so
        // a fixed six characters are counted, enough for 100.00. A plain number counts its own
        // digits.
        widen(column, format ? 6 : QString::number(value).size());
    }
    // A missing value leaves the cell blank, so that it can't be mistaken for a zero.
    template <typename T>
    void optionalNumber(int column, const std::optional<T> &value, lxw_format *format = nullptr)
    {
        if (value)
            number(column, double(*value), format);
    }
    void nextRow() { ++m_row; }
    // The same step as nextRow, but called while nothing has been written on the current row,
    // which leaves that row empty.
    void skipRow() { ++m_row; }

    // Sets the widths once every row is written: in characters, a little room on each side.
    void finish()
    {
        // For example, a widest text of 3 characters gives the minimum of 8, one of 20 gives 22,
        // and one of 70 is held at 60.
        for (size_t c = 0; c < m_widths.size(); ++c)
            worksheet_set_column(m_sheet, lxw_col_t(c), lxw_col_t(c), std::clamp(m_widths[c] + 2.0, 8.0, 60.0), nullptr);
    }

private:
    void widen(int column, qsizetype characters)
    {
        // Columns beyond the header's length are added on demand, which happens when a table is
        // wider than the first header.
        if (size_t(column) >= m_widths.size())
            m_widths.resize(size_t(column) + 1, 0);
        m_widths[size_t(column)] = std::max(m_widths[size_t(column)], double(characters));
    }

    Workbook &m_book;
    lxw_worksheet *m_sheet;
    std::vector<double> m_widths;
    int m_row = 0;
};

void writeProgramSheet(Workbook &book, Program program, const std::vector<Row> &rows)
{
    const std::vector<Column> &columns = columnsOf(program);
    QStringList header;
    for (const Column &column : columns)
        header << column.title;
    Sheet sheet(book, programName(program), header);
    for (const Row &row : rows) {
        // Cell c goes to column c under title c, so the row's cells and columnsOf have to keep the
        // same order. Scores are written as numbers, which lets Excel calculate with them.
        for (size_t c = 0; c < row.cells.size(); ++c) {
            if (const std::optional<int> value = cellNumber(row.cells[c]))
                sheet.number(int(c), *value);
            else
                sheet.text(int(c), cellText(row.cells[c]));
        }
        sheet.nextRow();
    }
    sheet.finish();
}

void writeFiguresSheet(Workbook &book, const Collection &collection)
{
    Sheet sheet(book, tr("Группа"),
                {tr("Программа"), tr("Показатель"), tr("Число"), tr("Среднее"), tr("Медиана"),
                 tr("Ст. отклонение"), tr("Минимум"), tr("Максимум")});
    // Kept for both tables: the first loop fills the figures of each program and the second loop
    // reads its label counts from them.
    std::array<GroupFigures, 2> figures;
    for (Program program : AllPrograms) {
        figures[programIndex(program)] = groupFigures(program, collection.rows(program));
        const std::vector<Column> &columns = columnsOf(program);
        for (const ScoreFigures &score : figures[programIndex(program)].scores) {
            sheet.text(0, programName(program));
            // The figures carry a column index, and the title is looked up by it in the same
            // program's columns.
            sheet.text(1, columns[size_t(score.column)].title);
            sheet.number(2, score.count);
            sheet.optionalNumber(3, score.mean, book.decimal());
            sheet.optionalNumber(4, score.median, book.decimal());
            sheet.optionalNumber(5, score.standardDeviation, book.decimal());
            sheet.optionalNumber(6, score.minimum);
            sheet.optionalNumber(7, score.maximum);
            sheet.nextRow();
        }
    }
    // With three score rows, the first table takes rows 0 to 3 counting from zero, row 4 stays
    // empty and the second header lands on row 5.
    sheet.skipRow();
    sheet.writeHeader({tr("Программа"), tr("Оценка"), tr("Значение"), tr("Число")});
    for (Program program : AllPrograms) {
        const std::vector<Column> &columns = columnsOf(program);
        for (const LabelFigures &label : figures[programIndex(program)].labels) {
            for (const LabelCount &count : label.counts) {
                sheet.text(0, programName(program));
                sheet.text(1, columns[size_t(label.column)].title);
                sheet.text(2, count.label);
                sheet.number(3, count.count);
                sheet.nextRow();
            }
        }
    }
    sheet.finish();
}

} // namespace

shell::WriteResult writeSummaryWorkbook(const QString &path, const Collection &collection)
{
    // The object has to outlive the reading below, because the file is removed when it is
    // destroyed.
    QTemporaryFile temporary(QDir::tempPath() + QStringLiteral("/ResultsSummary-XXXXXX.xlsx"));
    if (!temporary.open())
        return shell::WriteResult::failure(temporary.errorString());
    // Only the unique name is needed for now; the library opens the file by that name and writes
    // it itself.
    temporary.close();

    QString error;
    {
        Workbook book(QFile::encodeName(temporary.fileName()));
        if (!book.isOpen())
            return shell::WriteResult::failure(tr("Не удалось начать книгу Excel"));
        for (Program program : AllPrograms)
            writeProgramSheet(book, program, collection.rows(program));
        writeFiguresSheet(book, collection);
        error = book.close();
    }
    if (!error.isEmpty())
        return shell::WriteResult::failure(tr("Не удалось записать книгу Excel: %1").arg(error));
    // Opening again after close() keeps the same name, so this reads what the library has written.
    if (!temporary.open())
        return shell::WriteResult::failure(temporary.errorString());
    const QByteArray bytes = temporary.readAll();
    return shell::writeFileAtomically(path, bytes);
}

} // namespace summary
