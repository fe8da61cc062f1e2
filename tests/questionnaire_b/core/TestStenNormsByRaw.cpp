/*
 * Walks every combination of band, sex, factor and raw score from 0 to 26 and compares stenFor
 * with the sten listed for that cell in norms_by_raw. Mismatches are gathered as text and reported
 * together at the end, so one run shows all the cells to look up.
 */
#include "StenNorms.h"

#include "StenNormsByRaw.h"

#include <QTest>

using namespace questionnaire_b;

// The norms exist twice, written independently: as intervals per row in the program and as one
// sten per raw score here. A mistyped cell in either shows up as a disagreement.
class TestStenNormsByRaw : public QObject
{
    Q_OBJECT

private slots:
    void bothTranscriptionsAgree()
    {
        static const char *const bands[] = {"16-18", "19-28", "29-70"};
        int compared = 0;
        QStringList disagreements;
        for (int band = 0; band < AgeBandCount; ++band) {
            for (int sex = 0; sex < 2; ++sex) {
                for (PrimaryFactor factor : AllPrimaryFactors) {
                    const int f = factorIndex(factor);
                    // 26 is the widest bound. For factors that end at 20, the scores 21 to 26
                    // check that both sides are blank there.
                    for (int raw = 0; raw < 27; ++raw) {
                        const std::optional<int> ours =
                            stenFor(static_cast<AgeBand>(band), static_cast<Sex>(sex), factor, raw);
                        const int theirs = norms_by_raw::sten[band][sex][f][raw];
                        // Above the bound the program must give nothing, whatever the by-raw table
                        // holds. With a bound of 20, raw 21 expects 0, and a non-zero cell there
                        // is reported by the check below as a mistake in that table.
                        const int expected = raw <= tableBound(factor) ? theirs : 0;
                        if (raw > tableBound(factor) && theirs != 0) {
                            disagreements << QStringLiteral("%1 %2 %3 raw %4: above the bound, by raw %5")
                                                 .arg(bands[band], sex == 0 ? "men" : "women", factorLabel(factor))
                                                 .arg(raw).arg(theirs);
                        }
                        // Stens start at 1, so 0 can stand for "no sten" on both sides.
                        if (ours.value_or(0) != expected) {
                            disagreements << QStringLiteral("%1 %2 %3 raw %4: intervals %5, by raw %6")
                                                 .arg(bands[band], sex == 0 ? "men" : "women", factorLabel(factor))
                                                 .arg(raw).arg(ours.value_or(0)).arg(theirs);
                        }
                        ++compared;
                    }
                }
            }
        }
        QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.join(u'\n')));
        // 2592 cells. An empty list of disagreements proves nothing if the loops skipped some.
        QCOMPARE(compared, 3 * 2 * 16 * 27);
    }
};

QTEST_GUILESS_MAIN(TestStenNormsByRaw)
#include "TestStenNormsByRaw.moc"
