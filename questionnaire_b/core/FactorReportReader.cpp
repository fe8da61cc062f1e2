/*
 * Reads a saved report back and accepts it only when its parts agree with each other. The order of
 * the checks matters: the age picks the norm band, and the primary factor rows must be complete
 * before their stens are compared with the norms and the second-order values are recomputed. The
 * first mismatch ends the reading with a reason, and a flag in the refusal tells whether the
 * header row was found.
 */
#include "FactorReportReader.h"

#include "AgeBand.h"
#include "FactorKey.h"
#include "FactorReport.h"
#include "NameRules.h"
#include "PointPatterns.h"
#include "SecondOrder.h"
#include "StenNorms.h"
#include "TextFileReader.h"
#include "Windows1251.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace questionnaire_b {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("questionnaire_b", text);
}

using Outcome = shell::ReadOutcome<SavedFactorReport>;

Outcome damaged(const QString &detail)
{
    return Outcome::refused(tr("отчёт Sorvel187 повреждён: %1").arg(detail), true);
}

const QString kHeader = QStringLiteral("Фактор\tБаллы\tСтены\tУровень");

// The header row in Windows-1251, as the file holds it: the mark of a report.
const QByteArray &headerBytes()
{
    // Encoded once, on the first call. The result is dereferenced unchecked because Windows-1251
    // has all the Cyrillic letters of the header.
    static const QByteArray bytes = *shell::encodeWindows1251(kHeader);
    return bytes;
}
const QString kYears = QStringLiteral(" лет");

constexpr int HeaderLine = 3; // zero-based: after date, name and age

// A whole number as the results table writes it: decimal, a minus sign only before a negative
// value, no leading zeros, no spaces.
std::optional<int> readNumber(const QString &text, bool allowNegative)
{
    QStringView digits(text);
    if (allowNegative && digits.startsWith(u'-'))
        digits = digits.sliced(1);
    // Six digits, at most 999999, fit an int, so toInt below cannot overflow and needs no ok flag.
    // A lone "-" ends here as empty.
    if (digits.isEmpty() || digits.size() > 6)
        return std::nullopt;
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    if (digits.size() > 1 && digits[0] == u'0')
        return std::nullopt;
    const int value = digits.toInt();
    if (value == 0 && digits.size() != text.size())
        return std::nullopt; // "-0"
    // The lengths differ only when a minus was cut off: "-12" leaves two digits out of three
    // characters and gives -12.
    return digits.size() == text.size() ? value : -value;
}

// True when every primary sten is the one the norms give for its raw score, with the same age band
// and sex for all factors.
bool stensFitNorms(const FactorTable &table, AgeBand band, Sex sex)
{
    return std::all_of(AllPrimaryFactors.begin(), AllPrimaryFactors.end(), [&](PrimaryFactor factor) {
        return stenFor(band, sex, factor, table[factor].raw) == table[factor].sten;
    });
}

} // namespace

// Adds up the best option of each item in the factor's key row: an item worth 0, 1 and 2 points
// adds 2. A factor without a row would give 0.
int maxRawScore(PrimaryFactor factor)
{
    int sum = 0;
    for (const FactorKeyRow &row : FactorKey::rows()) {
        if (row.factor != factor)
            continue;
        for (const auto &items : {row.topA, row.topB, row.topC}) {
            for (int item : items) {
                const ItemPoints points = pointsOfItem(item);
                sum += std::max({points.a, points.b, points.c});
            }
        }
    }
    return sum;
}

Outcome readFactorReport(const QByteArray &bytes)
{
    if (bytes.size() > shell::MaxReadBackSize)
        return Outcome::refused(tr("файл больше 64 КБ"), false);

    const shell::LinesRead read = shell::readWindows1251Lines(bytes);
    // Ours when a line is the header row, even where the rest is damaged.
    const bool recognised = bytes.contains("\n" + headerBytes() + "\r\n") || bytes.contains("\n" + headerBytes() + "\n");
    if (!read.ok())
        return recognised ? damaged(read.refusal) : Outcome::refused(read.refusal, false);
    if (!recognised)
        return Outcome::refused(tr("не отчёт Sorvel187"), false);

    const QStringList &lines = read.lines;
    if (lines.size() < FactorReportLineCount)
        return damaged(tr("файл обрывается после строки %1 из %2").arg(lines.size()).arg(FactorReportLineCount));
    if (lines.size() > FactorReportLineCount)
        return damaged(tr("лишние строки после строки %1").arg(FactorReportLineCount));
    // The search above finds the header on any line but the first; the rows below are addressed by
    // index, so it has to be at index 3.
    if (lines[HeaderLine] != kHeader)
        return damaged(tr("строка заголовка таблицы не на своём месте"));

    SavedFactorReport report;
    report.date = lines[0];
    report.name = lines[1];
    if (report.date.isEmpty())
        return damaged(tr("нет даты"));
    if (report.name.isEmpty())
        return damaged(tr("нет имени"));
    // The name field takes letters and spaces only; anything else was put in by hand.
    if (!shell::acceptsNameText(report.name))
        return damaged(tr("в имени знаки, которых программа не пишет"));
    const QString &ageLine = lines[2];
    // For "34 лет" the four characters of the suffix are cut off and "34" is read; without the
    // suffix there is no age.
    const std::optional<int> age = ageLine.endsWith(kYears) ? readNumber(ageLine.chopped(kYears.size()), false)
                                                            : std::nullopt;
    if (!age)
        return damaged(tr("в строке 3 нет возраста"));
    if (*age < MinAge || *age > MaxAge)
        return damaged(tr("возраст %1 вне границ %2–%3").arg(*age).arg(MinAge).arg(MaxAge));
    report.age = *age;

    for (PrimaryFactor factor : AllPrimaryFactors) {
        const int lineIndex = HeaderLine + 1 + factorIndex(factor);
        const QStringList cells = lines[lineIndex].split(u'\t');
        const QString label = factorLabel(factor);
        if (cells.size() != 4 || cells[0] != label)
            return damaged(tr("строка %1 не строка фактора %2").arg(lineIndex + 1).arg(label));
        const std::optional<int> raw = readNumber(cells[1], false);
        const std::optional<int> sten = readNumber(cells[2], false);
        if (!raw || !sten)
            return damaged(tr("в строке фактора %1 не число").arg(label));
        if (*raw > maxRawScore(factor))
            return damaged(tr("баллы фактора %1 (%2) вне границ 0–%3").arg(label).arg(*raw).arg(maxRawScore(factor)));
        if (*sten < MinSten || *sten > MaxSten)
            return damaged(tr("стен фактора %1 (%2) вне границ %3–%4").arg(label).arg(*sten).arg(MinSten).arg(MaxSten));
        if (cells[3] != levelOf(*sten))
            return damaged(tr("уровень фактора %1 не подходит к стену %2").arg(label).arg(*sten));
        report.table[factor] = {*raw, *sten, cells[3]};
    }
    // The age is already within MinAge..MaxAge, which the bands cover completely, so there is a
    // band to dereference.
    const AgeBand band = *ageBandOf(report.age);
    // The report does not hold the sex, so either may fit, but one of them must fit all rows: a
    // mix of stens that fit only the male norms and stens that fit only the female ones is
    // refused.
    if (!stensFitNorms(report.table, band, Sex::Male) && !stensFitNorms(report.table, band, Sex::Female))
        return damaged(tr("стены не соответствуют баллам при этом возрасте"));

    // Recomputed on a copy that already holds the primary rows; the values from the file are then
    // compared with it one by one.
    FactorTable expected = report.table;
    computeSecondOrder(expected);
    for (int k = 0; k < SecondOrderCount; ++k) {
        const int lineIndex = HeaderLine + 1 + PrimaryFactorCount + k;
        // split keeps empty cells, so "F1", "12" and two trailing TABs give four cells, the last
        // two empty: a second-order row has no sten and no level.
        const QStringList cells = lines[lineIndex].split(u'\t');
        const QString label = QStringLiteral("F%1").arg(k + 1);
        if (cells.size() != 4 || cells[0] != label || !cells[2].isEmpty() || !cells[3].isEmpty())
            return damaged(tr("строка %1 не строка %2").arg(lineIndex + 1).arg(label));
        const std::optional<int> value = readNumber(cells[1], true);
        if (!value)
            return damaged(tr("в строке %1 не число").arg(label));
        if (*value != expected.secondOrder[k])
            return damaged(tr("%1 не соответствует баллам факторов").arg(label));
        report.table.secondOrder[k] = *value;
    }
    return Outcome::read(report);
}

} // namespace questionnaire_b
