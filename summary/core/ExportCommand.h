#pragma once

#include "GroupReportWriter.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <variant>

namespace summary {

enum class ExportFormat { Xlsx, Csv, Pdf };

// `ResultsSummary --export FILE.xlsx|FILE.csv|FILE.pdf PATH…`: the format by FILE's extension.
struct ExportCall
{
    ExportFormat format;
    QString target;
    QStringList paths;
};

// Whether the program's arguments (without the program's own name) ask for the command line
// rather than the window: the first one is an option.
bool isCommandLineCall(const QStringList &arguments);

// The export call, or the one-line usage text for a bad call.
std::variant<ExportCall, QString> parseExportCall(const QStringList &arguments);

// The exit codes of the command line.
inline constexpr int ExitDone = 0;
inline constexpr int ExitFailed = 1;  // nothing could be read, or the file could not be written
inline constexpr int ExitBadCall = 2;

// Reads the paths and writes the export without a window: each skipped file on `err` with its
// reason, then one line of counts. `groupReport` writes the PDF.
int runExport(const ExportCall &call, const GroupReportWriter &groupReport, QTextStream &err);

// The whole command line: parse, run, or print the usage. For main().
int runCommandLine(const QStringList &arguments, const GroupReportWriter &groupReport, QTextStream &err);

} // namespace summary
