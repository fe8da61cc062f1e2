/*
 * Checks a saved result from the outside in and stops at the first thing that does not fit: size,
 * decoding, the mark of a result, line count, name and date, then the three scale lines. One table
 * of scales supplies both the mark searched for in the raw bytes and the rules for each scale
 * line. A refusal carries a reason and a flag telling whether the file was recognised as a result;
 * values are handed out only when all checks have passed.
 */
#include "EpiReportReader.h"

#include "EpiLabels.h"
#include "NameRules.h"
#include "TextFileReader.h"
#include "Windows1251.h"

#include <QCoreApplication>

#include <variant>

namespace inventory_a {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("inventory_a", text);
}

using Outcome = shell::ReadOutcome<SavedEpiReport>;

Outcome damaged(const QString &detail)
{
    return Outcome::refused(tr("результат DarmikEPI повреждён: %1").arg(detail), true);
}

struct Scale
{
    const char16_t *prefix; // as the report writes it, "Экстраверсия: "
    const char16_t *name;   // the scale in the reasons
    int max;
    QString (*label)(int);
};

// The order is that of the lines in the file and of the pointer array in readEpiReport. The first
// row also supplies the mark by which a result is recognised.
const Scale kScales[] = {
    {u"Экстраверсия: ", u"экстраверсия", MaxExtraversion, extraversionLabel},
    {u"Нейротизм: ", u"нейротизм", MaxNeuroticism, neuroticismLabel},
    {u"Искренность: ", u"искренность", MaxSincerity, sincerityLabel},
};

constexpr int LineCount = 5;
constexpr int FirstScaleLine = 2;

// One scale line: the prefix, the value in decimal without sign or leading zeros, its label.
// The value, or the reason it cannot be taken.
std::variant<int, QString> readScaleLine(const QString &line, const Scale &scale, int lineNumber)
{
    const QString prefix = QString::fromUtf16(scale.prefix);
    if (!line.startsWith(prefix))
        return tr("строка %1 не начинается с «%2»").arg(lineNumber).arg(prefix.trimmed());
    qsizetype end = prefix.size();
    while (end < line.size() && line[end] >= u'0' && line[end] <= u'9')
        ++end;
    const QStringView digits = QStringView(line).sliced(prefix.size(), end - prefix.size());
    if (digits.isEmpty())
        return tr("в строке %1 нет числа").arg(lineNumber);
    if (digits.size() > 1 && digits[0] == u'0')
        return tr("в строке %1 число с лишним нулём впереди").arg(lineNumber);
    bool ok = false;
    const int value = digits.toInt(&ok);
    // A digit run too long for an int clears `ok` and gets the same refusal as 25 on a scale that
    // ends at 24. This comes before the label check, since a value outside the range has no label.
    if (!ok || value > scale.max) {
        return tr("%1 %2 вне шкалы 0–%3")
            .arg(QString::fromUtf16(scale.name), digits.toString(), QString::number(scale.max));
    }
    // The whole rest of the line is compared, so text behind the label is refused as well.
    if (QStringView(line).sliced(end) != scale.label(value))
        return tr("в строке %1 оценка не подходит к значению %2").arg(lineNumber).arg(value);
    return value;
}

} // namespace

Outcome readEpiReport(const QByteArray &bytes)
{
    if (bytes.size() > shell::MaxReadBackSize)
        return Outcome::refused(tr("файл больше 64 КБ"), false);

    const shell::LinesRead read = shell::readWindows1251Lines(bytes);
    // Ours when a line begins as the first scale line does, even where the rest is damaged.
    static const QByteArray firstScaleLine = "\n" + *shell::encodeWindows1251(QString::fromUtf16(kScales[0].prefix));
    // Searched in the raw bytes, so it works even when decoding was refused. Because of the
    // leading line feed, a scale line at the very start of the file does not count.
    const bool recognised = bytes.contains(firstScaleLine);
    if (!read.ok()) {
        return recognised ? damaged(read.refusal) : Outcome::refused(read.refusal, false);
    }
    const QStringList &lines = read.lines;
    if (!recognised)
        return Outcome::refused(tr("не результат DarmikEPI"), false);
    if (lines.size() < LineCount)
        return damaged(tr("файл обрывается после строки %1 из %2").arg(lines.size()).arg(LineCount));
    if (lines.size() > LineCount)
        return damaged(tr("лишние строки после строки %1").arg(LineCount));

    SavedEpiReport report;
    report.name = lines[0];
    report.date = lines[1];
    if (report.name.isEmpty())
        return damaged(tr("нет имени"));
    // The name field takes letters and spaces only; anything else was put in by hand.
    if (!shell::acceptsNameText(report.name))
        return damaged(tr("в имени знаки, которых программа не пишет"));
    if (report.date.isEmpty())
        return damaged(tr("нет даты"));
    int *const values[] = {&report.extraversion, &report.neuroticism, &report.sincerity};
    for (int k = 0; k < 3; ++k) {
        const int lineIndex = FirstScaleLine + k;
        const auto value = readScaleLine(lines[lineIndex], kScales[k], lineIndex + 1);
        if (const QString *reason = std::get_if<QString>(&value))
            return damaged(*reason);
        *values[k] = std::get<int>(value);
    }
    return Outcome::read(report);
}

} // namespace inventory_a
