/*
 * Runs an export from the command line: the arguments become either an ExportCall or the usage
 * text, and only a good call goes on to reading and writing. All paths are read into one
 * Collection before the format decides which writer gets it. Messages go to the given stream, and
 * the outcome is returned as an exit code.
 */
#include "ExportCommand.h"

#include "Collection.h"
#include "CsvExport.h"
#include "SummaryReader.h"
#include "XlsxExport.h"

#include <QCoreApplication>

namespace summary {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("summary", text);
}

QString usage()
{
    return tr("Использование: ResultsSummary --export ФАЙЛ.xlsx|ФАЙЛ.csv|ФАЙЛ.pdf ПУТЬ…");
}

// The comparison is on a lower-cased copy, so "Group.CSV" is a CSV target too; the caller keeps
// the name as typed.
std::optional<ExportFormat> formatOf(const QString &target)
{
    const QString lower = target.toLower();
    if (lower.endsWith(QStringLiteral(".xlsx")))
        return ExportFormat::Xlsx;
    if (lower.endsWith(QStringLiteral(".csv")))
        return ExportFormat::Csv;
    if (lower.endsWith(QStringLiteral(".pdf")))
        return ExportFormat::Pdf;
    return std::nullopt;
}

} // namespace

bool isCommandLineCall(const QStringList &arguments)
{
    return !arguments.isEmpty() && arguments.first().startsWith(u'-');
}

std::variant<ExportCall, QString> parseExportCall(const QStringList &arguments)
{
    // Everything after FILE is a path, even one that begins with a dash.
    if (arguments.size() < 3 || arguments[0] != QStringLiteral("--export"))
        return usage();
    const std::optional<ExportFormat> format = formatOf(arguments[1]);
    // A target with a leading dash is refused even when its extension fits: "--export -a.csv
    // folder" gives the usage text.
    if (!format || arguments[1].startsWith(u'-'))
        return usage();
    return ExportCall{*format, arguments[1], arguments.mid(2)};
}

int runExport(const ExportCall &call, const GroupReportWriter &groupReport, QTextStream &err)
{
    Collection collection;
    collection.add(readPaths(call.paths));
    for (const SkippedFile &skipped : collection.skipped())
        err << tr("Пропущено: %1: %2").arg(skipped.path, skipped.reason) << Qt::endl;

    const QString counts = tr("DarmikEPI: %1, Sorvel187: %2, пропущено: %3")
                               .arg(collection.rows(Program::DarmikEPI).size())
                               .arg(collection.rows(Program::Sorvel187).size())
                               .arg(collection.skipped().size());
    // Checked before any writer runs, so a reading without rows leaves an existing target as it
    // was.
    if (collection.rowCount() == 0) {
        err << counts << Qt::endl << tr("Ни одного файла результатов: файл %1 не записан").arg(call.target) << Qt::endl;
        return ExitFailed;
    }

    shell::WriteResult result;
    switch (call.format) {
    case ExportFormat::Xlsx:
        result = writeSummaryWorkbook(call.target, collection);
        break;
    case ExportFormat::Csv:
        result = writeSummaryCsv(call.target, collection);
        break;
    case ExportFormat::Pdf:
        // An empty writer is turned into a failed result, so it takes the same message and exit
        // code as a failed write.
        result = groupReport ? groupReport(call.target, collection)
                             : shell::WriteResult::failure(tr("отчёт в PDF в этой сборке не пишется"));
        break;
    }
    // The counts are printed before the result is looked at, so they appear after a failed write
    // as well.
    err << counts << Qt::endl;
    if (!result.ok) {
        err << tr("Файл %1 не записан: %2").arg(call.target, result.error) << Qt::endl;
        return ExitFailed;
    }
    return ExitDone;
}

int runCommandLine(const QStringList &arguments, const GroupReportWriter &groupReport, QTextStream &err)
{
    const auto call = parseExportCall(arguments);
    // The string alternative means a bad call; past this branch the variant is sure to hold an
    // ExportCall.
    if (const QString *text = std::get_if<QString>(&call)) {
        err << *text << Qt::endl;
        return ExitBadCall;
    }
    return runExport(std::get<ExportCall>(call), groupReport, err);
}

} // namespace summary
