/*
 * Checks the scoring key against itself and against the point patterns. A key row lists a factor's
 * items by the option that scores highest, in topA, topB and topC; factorOf answers the reverse
 * question, from item to factor. The tests walk the rows in one direction and the item numbers in
 * the other, so an item left out, listed twice or filed under the wrong factor shows up in at
 * least one of them. They share no state and can run in any order.
 */
#include "FactorKey.h"
#include "ItemBank.h"
#include "PointPatterns.h"

#include <QTest>

using namespace questionnaire_b;

class TestFactorKey : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowFactorOrder()
    {
        const std::span<const FactorKeyRow> rows = FactorKey::rows();
        QCOMPARE(int(rows.size()), PrimaryFactorCount);
        // A wrong row count has already ended the test at this point, so the index stays inside
        // the span.
        for (int k = 0; k < PrimaryFactorCount; ++k)
            QCOMPARE(rows[k].factor, AllPrimaryFactors[k]);
    }

    void factorItemCounts_data()
    {
        QTest::addColumn<PrimaryFactor>("factor");
        QTest::addColumn<int>("items");
        // In AllPrimaryFactors order. The counts add up to 184, which is the number of items from
        // 3 to 186.
        const int counts[PrimaryFactorCount] = {10, 13, 13, 13, 13, 10, 13, 10, 10, 13, 10, 13, 10, 10, 10, 13};
        for (PrimaryFactor factor : AllPrimaryFactors)
            QTest::newRow(qPrintable(factorLabel(factor))) << factor << counts[factorIndex(factor)];
    }
    void factorItemCounts()
    {
        QFETCH(PrimaryFactor, factor);
        QFETCH(int, items);
        // Picking the row by factorIndex works only while the rows keep the order that
        // rowsFollowFactorOrder checks.
        const FactorKeyRow &row = FactorKey::rows()[factorIndex(factor)];
        QCOMPARE(int(row.topA.size() + row.topB.size() + row.topC.size()), items);
        // Only the reasoning problems of B have their right answer in the middle.
        QCOMPARE(row.topB.empty(), factor != PrimaryFactor::B);
        int counted = 0;
        // factorOf returns an optional, and an empty one equals no factor, so items without a
        // factor add nothing here.
        for (int item = 1; item <= ItemCount; ++item)
            counted += FactorKey::factorOf(item) == factor ? 1 : 0;
        QCOMPARE(counted, items);
    }

    // Items 3..186 feed one factor each; 1, 2 and 187 feed none.
    void keyCoversEveryScoredItemOnce()
    {
        // Indexed by item number itself, 0 to 188; slot 0 stays unused.
        QList<int> seen(ItemCount + 2, 0);
        for (const FactorKeyRow &row : FactorKey::rows()) {
            for (const std::span<const int> &items : {row.topA, row.topB, row.topC}) {
                for (int item : items) {
                    // Must come before the increment: on failure the macro returns, so a wild item
                    // number never reaches seen.
                    QVERIFY2(item >= 1 && item <= ItemCount, qPrintable(QString::number(item)));
                    ++seen[item];
                    QCOMPARE(FactorKey::factorOf(item), std::optional(row.factor));
                }
            }
        }
        for (int item = 1; item <= ItemCount; ++item) {
            const int expected = item >= 3 && item <= 186 ? 1 : 0;
            QVERIFY2(seen[item] == expected, qPrintable(QStringLiteral("item %1 keyed %2 times").arg(item).arg(seen[item])));
        }
        for (int item : {0, 1, 2, 187, 188})
            QCOMPARE(FactorKey::factorOf(item), std::nullopt);
    }

    // The key and the point patterns are two tables of the same facts: the option the key names
    // for an item must be the one its pattern scores highest.
    void keyAgreesWithThePointPatterns()
    {
        for (const FactorKeyRow &row : FactorKey::rows()) {
            const bool reasoning = row.factor == PrimaryFactor::B;
            // A reasoning item gives one point for the right option and none for the others; the
            // other factors grade their options 2, 1, 0 or the reverse.
            const ItemPoints expectedA = reasoning ? ItemPoints{1, 0, 0} : ItemPoints{2, 1, 0};
            const ItemPoints expectedC = reasoning ? ItemPoints{0, 0, 1} : ItemPoints{0, 1, 2};
            // A failed QVERIFY2 returns from the lambda only, so the remaining lists of the row
            // are still checked.
            const auto check = [&](std::span<const int> items, ItemPoints expected) {
                for (int item : items) {
                    const ItemPoints points = pointsOfItem(item);
                    QVERIFY2(points == expected,
                             qPrintable(QStringLiteral("item %1 of %2 scores (%3, %4, %5)")
                                            .arg(item).arg(factorLabel(row.factor))
                                            .arg(points.a).arg(points.b).arg(points.c)));
                }
            };
            check(row.topA, expectedA);
            check(row.topB, ItemPoints{0, 1, 0});
            check(row.topC, expectedC);
        }
    }
};

QTEST_GUILESS_MAIN(TestFactorKey)
#include "TestFactorKey.moc"
