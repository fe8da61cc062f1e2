/*
 * Checks the sten norms from four sides: the table's structure, the lookups built on it, the level
 * texts, and the conversion of a whole FactorTable. The structural tests walk the norm rows
 * directly, looking for missing, doubled or badly joined ones. The data-driven tests then compare
 * stenFor, ageBandOf, tableBound and levelOf with hand-written values, mostly on either side of a
 * boundary. The conversion tests run convertToStens and compare its result with those same
 * functions and with a few fixed stens, so they rely on the earlier tests for the correctness of
 * the lookups. Each test builds its own table, so their order does not matter.
 */
#include "FactorKey.h"
#include "PointPatterns.h"
#include "StenConversion.h"
#include "StenNorms.h"

#include <QTest>

#include <algorithm>

using namespace questionnaire_b;

namespace {

constexpr std::array<AgeBand, AgeBandCount> AllBands = {AgeBand::Band16to18, AgeBand::Band19to28, AgeBand::Band29to70};
constexpr std::array<Sex, 2> BothSexes = {Sex::Male, Sex::Female};

// Names a row in failure messages, for example "19-28 women" followed by the factor's label. The
// band's enum value is used as the array index, so the strings must stay in the order of the
// enumerators.
QString rowName(AgeBand band, Sex sex, PrimaryFactor factor)
{
    static const char *const bands[] = {"16-18", "19-28", "29-70"};
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromLatin1(bands[static_cast<int>(band)]), sex == Sex::Male ? "men" : "women",
             factorLabel(factor));
}

// The highest raw score a run can give the factor: its items' best options summed.
int highestKeyedScore(PrimaryFactor factor)
{
    // Takes the best of the three options for each item, since one answer is counted per item. An
    // item listed in two of the spans would be added twice and push the total past the value that
    // tableBounds expects.
    int total = 0;
    const FactorKeyRow &row = FactorKey::rows()[factorIndex(factor)];
    for (const std::span<const int> &items : {row.topA, row.topB, row.topC}) {
        for (int item : items) {
            const ItemPoints points = pointsOfItem(item);
            total += std::max({points.a, points.b, points.c});
        }
    }
    return total;
}

// Gives all factors the same raw score and leaves sten and level as FactorTable creates them, so a
// test can see which factors a conversion has touched.
FactorTable tableWithRaw(int raw)
{
    FactorTable table;
    for (TOtvet &factor : table.factors)
        factor.raw = raw;
    return table;
}

} // namespace

// Lets the optionals be used as column types in the test data. The macro specialises a Qt
// template, so it stays at global scope, outside the unnamed namespace and the class.
Q_DECLARE_METATYPE(std::optional<AgeBand>)
Q_DECLARE_METATYPE(std::optional<Sex>)

class TestStenNorms : public QObject
{
    Q_OBJECT

private slots:
    // 96 rows: each band, sex and factor exactly once, and row() finds the right one.
    void oneRowPerBandSexAndFactor()
    {
        // 3 bands × 2 sexes × 16 factors. Together with the exactly-one-match check below, this
        // total leaves no room for a surplus row.
        QCOMPARE(StenNorms::rows().size(), std::size_t(96));
        for (AgeBand band : AllBands) {
            for (Sex sex : BothSexes) {
                for (PrimaryFactor factor : AllPrimaryFactors) {
                    // Counting, rather than finding the first match, exposes a doubled row (2) as
                    // well as a missing one (0).
                    const auto matches = std::ranges::count_if(StenNorms::rows(), [&](const StenNormRow &row) {
                        return row.band == band && row.sex == sex && row.factor == factor;
                    });
                    QVERIFY2(matches == 1, qPrintable(rowName(band, sex, factor)));
                    // Reached only when the row exists once, because a failed QVERIFY2 returns
                    // from the test. The row found is judged by its own band, sex and factor
                    // fields.
                    const StenNormRow &row = StenNorms::row(band, sex, factor);
                    QVERIFY(row.band == band && row.sex == sex && row.factor == factor);
                }
            }
        }
    }

    // Every row runs from 0 to its factor's tableBound, its intervals ascending and touching;
    // the one sten that no raw score gets is B's sten 3 in band 19-28.
    void rowsAreContiguous()
    {
        for (const StenNormRow &row : StenNorms::rows()) {
            const QString name = rowName(row.band, row.sex, row.factor);
            // The raw score at which the next non-empty interval must start. For B in band 19-28,
            // sten 1 is 0 to 4 and sten 2 is 5 alone, so next is 6; the empty sten 3 leaves it at
            // 6, and sten 4 starts there.
            int next = 0;
            for (int sten = MinSten; sten <= MaxSten; ++sten) {
                const RawInterval interval = row.stens[sten - 1];
                if (interval.isEmpty()) {
                    const bool allowed = row.factor == PrimaryFactor::B && row.band == AgeBand::Band19to28 && sten == 3;
                    QVERIFY2(allowed, qPrintable(QStringLiteral("%1: sten %2 empty").arg(name).arg(sten)));
                    continue;
                }
                // A gap makes low greater than next, an overlap makes it smaller; either way some
                // raw score would have no sten or two.
                QVERIFY2(interval.low == next,
                         qPrintable(QStringLiteral("%1: sten %2 starts at %3, not %4").arg(name).arg(sten).arg(interval.low).arg(next)));
                next = interval.high + 1;
            }
            // After the last interval next is one past its end, hence the minus one: a row ending
            // at 20 leaves 21 here.
            QVERIFY2(next - 1 == tableBound(row.factor), qPrintable(QStringLiteral("%1 ends at %2").arg(name).arg(next - 1)));
        }
        // The loop only tolerates the empty interval; these two lines require it for both sexes.
        // Index 2 is sten 3.
        QVERIFY(StenNorms::row(AgeBand::Band19to28, Sex::Male, PrimaryFactor::B).stens[2].isEmpty());
        QVERIFY(StenNorms::row(AgeBand::Band19to28, Sex::Female, PrimaryFactor::B).stens[2].isEmpty());
    }

    void tableBounds_data()
    {
        QTest::addColumn<PrimaryFactor>("factor");
        QTest::addColumn<int>("bound");
        QTest::addColumn<int>("highest");
        for (PrimaryFactor factor : AllPrimaryFactors) {
            // These seven factors have rows up to 26, the other nine up to 20.
            const bool long13 = factor == PrimaryFactor::C || factor == PrimaryFactor::E || factor == PrimaryFactor::F
                                || factor == PrimaryFactor::H || factor == PrimaryFactor::M || factor == PrimaryFactor::O
                                || factor == PrimaryFactor::Q4;
            // B is the one factor whose highest keyed score, 13, lies below its table bound of 20.
            // For the rest the two numbers are equal.
            const int highest = factor == PrimaryFactor::B ? 13 : long13 ? 26 : 20;
            QTest::newRow(qPrintable(factorLabel(factor))) << factor << (long13 ? 26 : 20) << highest;
        }
    }
    // Raw 0 is sten 1 and the key's highest score sten 10, in every row.
    void tableBounds()
    {
        QFETCH(PrimaryFactor, factor);
        QFETCH(int, bound);
        QFETCH(int, highest);
        QCOMPARE(tableBound(factor), bound);
        // Ties the answer key to the norms: if a key change altered the reachable maximum, this
        // would fail even though the norm table was untouched.
        QCOMPARE(highestKeyedScore(factor), highest);
        for (AgeBand band : AllBands) {
            for (Sex sex : BothSexes) {
                QCOMPARE(stenFor(band, sex, factor, 0), std::optional(1));
                // For B this asks for sten 10 at 13 and, on the next line, at 20 as well, so the
                // top sten has to cover the whole stretch no run can reach.
                QCOMPARE(stenFor(band, sex, factor, highest), std::optional(10));
                QCOMPARE(stenFor(band, sex, factor, bound), std::optional(10));
                // The first score past either end, such as 21 or 27 above and -1 below, must give
                // no sten instead of being clamped to 10 or 1.
                QCOMPARE(stenFor(band, sex, factor, bound + 1), std::nullopt);
                QCOMPARE(stenFor(band, sex, factor, -1), std::nullopt);
            }
        }
    }

    void ageBands_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<std::optional<AgeBand>>("band");
        // An empty optional means no band. The rows take both sides of each limit: 15 and 16, 18
        // and 19, 28 and 29, 70 and 71.
        QTest::newRow("15") << 15 << std::optional<AgeBand>();
        QTest::newRow("16") << 16 << std::optional(AgeBand::Band16to18);
        QTest::newRow("18") << 18 << std::optional(AgeBand::Band16to18);
        QTest::newRow("19") << 19 << std::optional(AgeBand::Band19to28);
        QTest::newRow("28") << 28 << std::optional(AgeBand::Band19to28);
        QTest::newRow("29") << 29 << std::optional(AgeBand::Band29to70);
        QTest::newRow("70") << 70 << std::optional(AgeBand::Band29to70);
        QTest::newRow("71") << 71 << std::optional<AgeBand>();
        QTest::newRow("0") << 0 << std::optional<AgeBand>();
        QTest::newRow("-20") << -20 << std::optional<AgeBand>();
    }
    void ageBands()
    {
        QFETCH(int, age);
        QFETCH(std::optional<AgeBand>, band);
        QCOMPARE(ageBandOf(age), band);
    }

    void stenCases_data()
    {
        QTest::addColumn<AgeBand>("band");
        QTest::addColumn<Sex>("sex");
        QTest::addColumn<PrimaryFactor>("factor");
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("sten");
        using enum AgeBand;
        using F = PrimaryFactor;
        // These cases hold for both sexes, so each is added twice, with the sex in the row name to
        // keep the names distinct.
        for (Sex sex : BothSexes) {
            const QString s = sex == Sex::Male ? QStringLiteral("men") : QStringLiteral("women");
            QTest::addRow("B 19-28 %s raw 4", qPrintable(s)) << Band19to28 << sex << F::B << 4 << 1;
            QTest::addRow("B 19-28 %s raw 5", qPrintable(s)) << Band19to28 << sex << F::B << 5 << 2;
            QTest::addRow("B 19-28 %s raw 6 skips sten 3", qPrintable(s)) << Band19to28 << sex << F::B << 6 << 4;
            QTest::addRow("B 16-18 %s raw 3", qPrintable(s)) << Band16to18 << sex << F::B << 3 << 3;
            QTest::addRow("B 29-70 %s raw 3", qPrintable(s)) << Band29to70 << sex << F::B << 3 << 3;
            QTest::addRow("G 29-70 %s raw 19", qPrintable(s)) << Band29to70 << sex << F::G << 19 << 9;
            QTest::addRow("G 29-70 %s raw 20", qPrintable(s)) << Band29to70 << sex << F::G << 20 << 10;
        }
        // Same band, factor and raw score, but sten 7 for men and 6 for women, so swapped sexes
        // would show here.
        QTest::newRow("A 16-18 man raw 12") << Band16to18 << Sex::Male << F::A << 12 << 7;
        QTest::newRow("A 16-18 woman raw 12") << Band16to18 << Sex::Female << F::A << 12 << 6;
        // Sten 1 covers only raw 0 for men but 0 to 2 for women, which moves the start of sten 2
        // from 1 to 3.
        QTest::newRow("Q4 29-70 man raw 0") << Band29to70 << Sex::Male << F::Q4 << 0 << 1;
        QTest::newRow("Q4 29-70 man raw 1") << Band29to70 << Sex::Male << F::Q4 << 1 << 2;
        QTest::newRow("Q4 29-70 woman raw 1") << Band29to70 << Sex::Female << F::Q4 << 1 << 1;
        QTest::newRow("Q4 29-70 woman raw 2") << Band29to70 << Sex::Female << F::Q4 << 2 << 1;
        QTest::newRow("Q4 29-70 woman raw 3") << Band29to70 << Sex::Female << F::Q4 << 3 << 2;
        QTest::newRow("G 19-28 man raw 19") << Band19to28 << Sex::Male << F::G << 19 << 9;
        QTest::newRow("G 19-28 man raw 20") << Band19to28 << Sex::Male << F::G << 20 << 10;
        QTest::newRow("G 19-28 woman raw 19") << Band19to28 << Sex::Female << F::G << 19 << 10;
    }
    void stenCases()
    {
        QFETCH(AgeBand, band);
        QFETCH(Sex, sex);
        QFETCH(PrimaryFactor, factor);
        QFETCH(int, raw);
        QFETCH(int, sten);
        QCOMPARE(stenFor(band, sex, factor, raw), std::optional(sten));
    }

    void levels_data()
    {
        QTest::addColumn<int>("sten");
        QTest::addColumn<QString>("level");
        const QString low = QStringLiteral("Низкий"), mid = QStringLiteral("Средний"), high = QStringLiteral("Высокий");
        // Indexed by sten: 1 to 3 low, 4 to 6 middle, 7 to 10 high. The entries for 0 and 11, just
        // outside the scale, are empty strings.
        const QString levels[] = {{}, low, low, low, mid, mid, mid, high, high, high, high, {}};
        for (int sten = 0; sten <= 11; ++sten)
            QTest::addRow("%d", sten) << sten << levels[sten];
        // Added separately because -1 cannot index the array.
        QTest::newRow("-1") << -1 << QString();
    }
    void levels()
    {
        QFETCH(int, sten);
        QFETCH(QString, level);
        QCOMPARE(levelOf(sten), level);
    }

    void convertsEveryFactor()
    {
        FactorTable table;
        // In PrimaryFactor order, each within its factor's bound, so every factor must receive a
        // sten. C gets the lowest score, 0, and E the highest, 26.
        const int raws[PrimaryFactorCount] = {12, 6, 0, 26, 13, 20, 9, 5, 15, 14, 10, 11, 7, 8, 16, 1};
        for (int k = 0; k < PrimaryFactorCount; ++k)
            table.factors[k].raw = raws[k];
        convertToStens(table, 17, Sex::Male);
        for (PrimaryFactor factor : AllPrimaryFactors) {
            const TOtvet &result = table[factor];
            QCOMPARE(result.raw, raws[factorIndex(factor)]);
            // Age 17 falls in band 16-18, so the expected sten is looked up there directly. This
            // checks that each factor is converted with its own row and that raw stays unchanged.
            const std::optional<int> sten = stenFor(AgeBand::Band16to18, Sex::Male, factor, result.raw);
            QVERIFY(sten);
            QCOMPARE(result.sten, *sten);
            QCOMPARE(result.level, levelOf(*sten));
        }
        // Fixed values that do not pass through stenFor or levelOf, so an error shared by the test
        // and the conversion cannot hide.
        QCOMPARE(table[PrimaryFactor::A].sten, 7);
        QCOMPARE(table[PrimaryFactor::A].level, QStringLiteral("Высокий"));
        QCOMPARE(table[PrimaryFactor::C].sten, 1);
        QCOMPARE(table[PrimaryFactor::E].sten, 10);

        // Calling it again writes the same values.
        const FactorTable once = table;
        convertToStens(table, 17, Sex::Male);
        for (int k = 0; k < PrimaryFactorCount; ++k)
            QCOMPARE(table.factors[k].sten, once.factors[k].sten);
    }

    void stopsWithoutBandOrSex_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<std::optional<Sex>>("sex");
        // Each row lacks just one thing, a valid age or a sex, so either alone must be enough to
        // stop the conversion.
        QTest::newRow("age 15") << 15 << std::optional(Sex::Male);
        QTest::newRow("age 71") << 71 << std::optional(Sex::Female);
        QTest::newRow("age 0") << 0 << std::optional(Sex::Female);
        QTest::newRow("no sex") << 30 << std::optional<Sex>();
    }
    void stopsWithoutBandOrSex()
    {
        QFETCH(int, age);
        QFETCH(std::optional<Sex>, sex);
        // Raw 5 lies inside every row, so only the age or the sex can be the reason that no sten
        // is written.
        FactorTable table = tableWithRaw(5);
        convertToStens(table, age, sex);
        for (const TOtvet &result : table.factors) {
            QCOMPARE(result.raw, 5);
            QCOMPARE(result.sten, 0);
            QVERIFY(result.level.isEmpty());
        }
    }

    // A raw score outside a row leaves that factor alone and converts the others.
    void leavesUncoveredRawScoresAlone()
    {
        FactorTable table = tableWithRaw(10);
        // Each of the three is one step outside its row: A ends at 20, C starts at 0 and Q4 ends
        // at 26. The remaining factors keep 10, which all rows cover.
        table[PrimaryFactor::A].raw = 21;
        table[PrimaryFactor::C].raw = -1;
        table[PrimaryFactor::Q4].raw = 27;
        table[PrimaryFactor::Q4].sten = 4; // an earlier value survives
        table[PrimaryFactor::Q4].level = QStringLiteral("прежний");
        convertToStens(table, 40, Sex::Female);
        QCOMPARE(table[PrimaryFactor::A].sten, 0);
        QVERIFY(table[PrimaryFactor::A].level.isEmpty());
        QCOMPARE(table[PrimaryFactor::C].sten, 0);
        QCOMPARE(table[PrimaryFactor::Q4].sten, 4);
        QCOMPARE(table[PrimaryFactor::Q4].level, QStringLiteral("прежний"));
        QCOMPARE(table[PrimaryFactor::B].sten, 9); // 29-70 women: raw 10 is sten 9
        QCOMPARE(table[PrimaryFactor::B].level, QStringLiteral("Высокий"));
    }
};

QTEST_GUILESS_MAIN(TestStenNorms)
#include "TestStenNorms.moc"
