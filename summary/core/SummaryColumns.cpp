/*
 * Defines the column tables that give row cells their titles, kinds and possible labels. A cell is
 * found by its position, so the order built here has to agree with the EpiColumn and FactorColumn
 * indexes. Changing one side alone would put values under the wrong titles.
 */
#include "SummaryColumns.h"

#include "EpiLabelText.h"
#include "EpiLabels.h"
#include "EpiReportReader.h"
#include "FactorTable.h"
#include "StenNorms.h"

#include <QCoreApplication>

namespace summary {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("summary", text);
}

std::vector<Column> epiColumns()
{
    using namespace inventory_a;
    const auto scale = [](const QString &title, QString (*label)(int), int max) {
        // The number comes directly before its label, as ColumnKind::Label requires.
        return std::vector<Column>{{title, ColumnKind::Number, {}},
                                   {tr("%1: оценка").arg(title), ColumnKind::Label, epiLabelsOf(label, max)}};
    };
    std::vector<Column> columns = {{tr("ФИО"), ColumnKind::Text, {}}, {tr("Дата"), ColumnKind::Date, {}}};
    // Two leading columns and three pairs make 8, equal to EpiColumn::Count.
    for (const auto &pair : {scale(tr("Экстраверсия"), extraversionLabel, MaxExtraversion),
                             scale(tr("Нейротизм"), neuroticismLabel, MaxNeuroticism),
                             scale(tr("Искренность"), sincerityLabel, MaxSincerity)}) {
        columns.insert(columns.end(), pair.begin(), pair.end());
    }
    return columns;
}

std::vector<Column> factorColumns()
{
    using namespace questionnaire_b;
    std::vector<Column> columns = {
        {tr("ФИО"), ColumnKind::Text, {}}, {tr("Дата"), ColumnKind::Date, {}}, {tr("Возраст"), ColumnKind::Number, {}}};
    // Every level a sten can have, in the order of the stens, as the report writes them.
    QStringList levels;
    for (int sten = MinSten; sten <= MaxSten; ++sten) {
        // Looks through the whole list, so a level is added once even if its stens are not
        // adjacent.
        if (!levels.contains(levelOf(sten)))
            levels.append(levelOf(sten));
    }
    // Three columns per factor match the stride in FactorColumn: factor index 2 has its raw score
    // at 3 + 3 * 2 = 9, its sten at 10 and its level at 11. This relies on AllPrimaryFactors
    // running in factorIndex order.
    for (PrimaryFactor factor : AllPrimaryFactors) {
        const QString label = factorLabel(factor);
        columns.push_back({tr("%1: баллы").arg(label), ColumnKind::Number, {}});
        columns.push_back({tr("%1: стен").arg(label), ColumnKind::Number, {}});
        columns.push_back({tr("%1: уровень").arg(label), ColumnKind::Label, levels});
    }
    for (int k = 0; k < SecondOrderCount; ++k)
        columns.push_back({QStringLiteral("F%1").arg(k + 1), ColumnKind::Number, {}});
    return columns;
}

} // namespace

const std::vector<Column> &columnsOf(Program program)
{
    // Both tables are built once, on the first call for either program, so the returned references
    // stay valid and the titles keep the translation in force at that moment.
    static const std::vector<Column> epi = epiColumns();
    static const std::vector<Column> factor = factorColumns();
    return program == Program::DarmikEPI ? epi : factor;
}

} // namespace summary
