#include "CsvExport.h"

#include "SummaryColumns.h"

#include <QCoreApplication>

namespace summary {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("summary", text);
}

// RFC 4180: a field with a comma, a quote or a line break is quoted, its quotes doubled. One with
// a space at either end is quoted too, so that no reader trims it.
void appendField(QString &out, const QString &field)
{
    const bool quoted = field.contains(u',') || field.contains(u'"') || field.contains(u'\r') ||
                        field.contains(u'\n') || field.startsWith(u' ') || field.endsWith(u' ');
    if (!quoted) {
        out += field;
        return;
    }
    out += u'"';
    for (const QChar ch : field) {
        if (ch == u'"')
            out += u'"';
        out += ch;
    }
    out += u'"';
}

void appendRecord(QString &out, const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += u',';
        appendField(out, fields[i]);
    }
    out += QStringLiteral("\r\n");
}

QByteArray utf8WithBom(const QString &text)
{
    return QByteArrayLiteral("\xef\xbb\xbf") + text.toUtf8();
}

// The combined table's columns: the program, then name, date and age, then the scores of
// DarmikEPI and of Sorvel187.
struct CombinedColumn
{
    QString title;
    int epi;    // the column in DarmikEPI's own columns; -1 where it has none
    int factor; // the same in Sorvel187's
};

std::vector<CombinedColumn> combinedColumns()
{
    const std::vector<Column> &epi = columnsOf(Program::DarmikEPI);
    const std::vector<Column> &factor = columnsOf(Program::Sorvel187);
    std::vector<CombinedColumn> columns = {
        {epi[EpiColumn::Name].title, EpiColumn::Name, FactorColumn::Name},
        {epi[EpiColumn::Date].title, EpiColumn::Date, FactorColumn::Date},
        {factor[FactorColumn::Age].title, -1, FactorColumn::Age},
    };
    for (int c = EpiColumn::Extraversion; c < EpiColumn::Count; ++c)
        columns.push_back({epi[size_t(c)].title, c, -1});
    for (int c = FactorColumn::FirstFactor; c < FactorColumn::Count; ++c)
        columns.push_back({factor[size_t(c)].title, -1, c});
    return columns;
}

} // namespace

QByteArray summaryCsv(const Collection &collection)
{
    const std::vector<CombinedColumn> columns = combinedColumns();
    QString out;
    QStringList fields{tr("Программа")};
    for (const CombinedColumn &column : columns)
        fields << column.title;
    appendRecord(out, fields);
    for (Program program : AllPrograms) {
        for (const Row &row : collection.rows(program)) {
            fields = {programName(program)};
            for (const CombinedColumn &column : columns) {
                const int own = program == Program::DarmikEPI ? column.epi : column.factor;
                fields << (own >= 0 ? cellText(row.cells.at(size_t(own))) : QString());
            }
            appendRecord(out, fields);
        }
    }
    return utf8WithBom(out);
}

QByteArray programCsv(Program program, const std::vector<Row> &rows)
{
    QString out;
    QStringList fields;
    for (const Column &column : columnsOf(program))
        fields << column.title;
    appendRecord(out, fields);
    for (const Row &row : rows) {
        fields.clear();
        for (const Cell &cell : row.cells)
            fields << cellText(cell);
        appendRecord(out, fields);
    }
    return utf8WithBom(out);
}

shell::WriteResult writeSummaryCsv(const QString &path, const Collection &collection)
{
    return shell::writeFileAtomically(path, summaryCsv(collection));
}

} // namespace summary
