#include "SecondOrder.h"
#include "StenConversion.h"

#include <QTest>

using namespace questionnaire_b;

namespace {

// Raw scores in PrimaryFactor order: A B C E F G H I L M N O Q1 Q2 Q3 Q4.
FactorTable tableOf(const QList<int> &raw)
{
    FactorTable table;
    for (int k = 0; k < PrimaryFactorCount; ++k)
        table.factors[k].raw = raw[k];
    return table;
}

QList<int> valuesOf(const FactorTable &table)
{
    return {table.secondOrder.begin(), table.secondOrder.end()};
}

} // namespace

class TestSecondOrder : public QObject
{
    Q_OBJECT

private slots:
    void values_data()
    {
        QTest::addColumn<QList<int>>("raw");
        QTest::addColumn<QList<int>>("values"); // F1..F4
        //                                             A   B   C   E   F   G   H   I   L   M   N   O  Q1  Q2  Q3  Q4
        QTest::newRow("all zero: -11 gives -1") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << QList<int>{3, -1, 7, 0};
        QTest::newRow("only Q2: -51 gives -5") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0} << QList<int>{3, -5, 7, 8};
        QTest::newRow("middle scores: 77 145 49 121") << QList<int>{10, 7, 13, 13, 13, 10, 13, 10, 10, 13, 10, 13, 10, 10, 10, 13}
                                                     << QList<int>{7, 14, 4, 12};
        // Numerators 32, 29, -9, -51: rounding down would give -1 and -6 for the last two.
        QTest::newRow("F3 -9 gives 0, F4 -51 gives -5") << QList<int>{20, 0, 3, 0, 0, 0, 0, 1, 0, 3, 0, 0, 0, 0, 0, 0}
                                                        << QList<int>{3, 2, 0, -5};
        // The extremes of each value, so a wrong weight or a swapped factor shows.
        QTest::newRow("lowest F1") << QList<int>{0, 0, 26, 0, 0, 0, 26, 0, 0, 0, 0, 0, 0, 0, 20, 0} << QList<int>{-10, 11, 12, 0};
        QTest::newRow("highest F1") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 26, 0, 0, 0, 26} << QList<int>{26, -1, 7, 0};
        QTest::newRow("highest F2") << QList<int>{20, 0, 0, 26, 26, 0, 26, 0, 0, 0, 0, 0, 0, 0, 0, 0} << QList<int>{-1, 34, 10, 4};
        QTest::newRow("lowest F3") << QList<int>{20, 0, 0, 0, 0, 0, 0, 20, 0, 26, 0, 0, 0, 0, 0, 0} << QList<int>{3, 2, -17, 1};
        QTest::newRow("lowest F4") << QList<int>{20, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << QList<int>{3, 2, 0, -10};
        QTest::newRow("highest F4") << QList<int>{0, 0, 0, 26, 0, 0, 0, 0, 0, 26, 0, 0, 20, 20, 0, 0} << QList<int>{3, 2, 7, 34};
        QTest::newRow("N alone") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0} << QList<int>{3, -1, 11, 0};
    }
    void values()
    {
        QFETCH(QList<int>, raw);
        QFETCH(QList<int>, values);
        FactorTable table = tableOf(raw);
        computeSecondOrder(table);
        QCOMPARE(valuesOf(table), values);
    }

    // Only the raw scores count: not B, not the stens, not age or sex.
    void dependsOnRawScoresOnly()
    {
        const QList<int> raw = {10, 7, 13, 13, 13, 10, 13, 10, 10, 13, 10, 13, 10, 10, 10, 13};
        FactorTable reference = tableOf(raw);
        computeSecondOrder(reference);

        QList<int> otherB = raw;
        otherB[factorIndex(PrimaryFactor::B)] = 13;
        FactorTable changedB = tableOf(otherB);
        computeSecondOrder(changedB);
        QCOMPARE(valuesOf(changedB), valuesOf(reference));

        for (const auto &[age, sex] : {std::pair{17, Sex::Male}, std::pair{50, Sex::Female}}) {
            FactorTable converted = tableOf(raw);
            convertToStens(converted, age, sex);
            computeSecondOrder(converted);
            QCOMPARE(valuesOf(converted), valuesOf(reference));
        }
    }
};

QTEST_GUILESS_MAIN(TestSecondOrder)
#include "TestSecondOrder.moc"
