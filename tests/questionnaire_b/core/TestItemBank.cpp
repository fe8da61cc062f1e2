/*
 * Checks the filled item bank and the point patterns behind it. Six patterns assign points for a,
 * b and c to lists of item numbers, and FillItemBank brings these points and the item texts
 * together in one record per item. The tests look at the patterns themselves, at sample records,
 * at the sums over the bank and at the texts, so a shifted or skipped record is noticed from
 * several sides. The bank is filled once and only read afterwards.
 */
#include "ItemBank.h"
#include "PointPatterns.h"

#include <QTest>

#include <stdexcept>

using namespace questionnaire_b;

// The bank is a member, so initTestCase can fill it before the tests that read it.
class TestItemBank : public QObject
{
    Q_OBJECT

private:
    ItemBank m_bank;

private slots:
    void initTestCase()
    {
        const QString error = FillItemBank(m_bank);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // The six patterns hold every item exactly once, each pattern with its own count.
    void patternsCoverEveryItemOnce()
    {
        const std::span<const PointPattern> patterns = pointPatterns();
        QCOMPARE(patterns.size(), std::size_t(6));
        // The counts add up to 187, one place for each item; the order must match expectedPoints
        // below.
        const QList<int> expectedCounts = {89, 82, 3, 6, 4, 3};
        const QList<ItemPoints> expectedPoints = {{2, 1, 0}, {0, 1, 2}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
        QList<int> seen(ItemCount + 1, 0);
        for (std::size_t p = 0; p < patterns.size(); ++p) {
            QVERIFY(patterns[p].points == expectedPoints[p]);
            QCOMPARE(int(patterns[p].items.size()), expectedCounts[p]);
            int previous = 0;
            for (int item : patterns[p].items) {
                // Starting from 0, this demands strictly rising numbers, so none is below 1 or
                // repeated within a pattern. It also keeps the index into seen in range.
                QVERIFY2(item > previous && item <= ItemCount, qPrintable(QString::number(item)));
                previous = item;
                ++seen[item];
            }
        }
        // A count of 0 means that an item is in no pattern, a count of 2 that two patterns claim
        // it.
        for (int item = 1; item <= ItemCount; ++item)
            QVERIFY2(seen[item] == 1, qPrintable(QStringLiteral("item %1 in %2 patterns").arg(item).arg(seen[item])));
    }

    // The samples touch each of the six patterns, and include the first and the last item.
    void recordPoints_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::newRow("1") << 1 << 0 << 0 << 0;
        QTest::newRow("2") << 2 << 0 << 0 << 0;
        QTest::newRow("3") << 3 << 2 << 1 << 0;
        QTest::newRow("5") << 5 << 0 << 1 << 2;
        QTest::newRow("28") << 28 << 0 << 1 << 0;
        QTest::newRow("77") << 77 << 0 << 0 << 1;
        QTest::newRow("152") << 152 << 1 << 0 << 0;
        QTest::newRow("186") << 186 << 2 << 1 << 0;
        QTest::newRow("187") << 187 << 0 << 0 << 0;
    }
    void recordPoints()
    {
        QFETCH(int, item);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        const TVopros &record = m_bank.item(item);
        QCOMPARE(record.pointsA, a);
        QCOMPARE(record.pointsB, b);
        QCOMPARE(record.pointsC, c);
        // The fields and the lookup by letter are checked apart, since pointsOf could mix up two
        // options while the record itself is right.
        QCOMPARE(pointsOf(record, AnswerOption::A), a);
        QCOMPARE(pointsOf(record, AnswerOption::B), b);
        QCOMPARE(pointsOf(record, AnswerOption::C), c);
    }

    void pointSumsOverTheBank()
    {
        int sumA = 0, sumB = 0, sumC = 0;
        for (int item = 1; item <= ItemCount; ++item) {
            sumA += m_bank.item(item).pointsA;
            sumB += m_bank.item(item).pointsB;
            sumC += m_bank.item(item).pointsC;
        }
        // Three items give 1 for a and 89 give 2, so 181. For b, 6 reasoning items and the 171
        // graded ones (89 + 82) give 1 each, so 177. For c, 4 + 164 = 168.
        QCOMPARE(sumA, 3 + 2 * 89);
        QCOMPARE(sumB, 6 + 171);
        QCOMPARE(sumC, 4 + 2 * 82);
    }

    // Every record holds its item's texts in the right places, not only its points.
    void recordsHoldTheirTexts()
    {
        for (int item = 1; item <= ItemCount; ++item) {
            const TVopros &record = m_bank.item(item);
            QVERIFY(!record.question.isEmpty());
            QVERIFY(record.textA.startsWith(QStringLiteral("a) ")));
            QVERIFY(record.textB.startsWith(QStringLiteral("b) ")));
            QVERIFY(record.textC.startsWith(QStringLiteral("c) ")));
        }
        // Items 152 and 177 share one question on purpose; the next check shows that neighbours
        // otherwise differ, so the texts are not simply repeated.
        QCOMPARE(m_bank.item(152).question, m_bank.item(177).question);
        QVERIFY(m_bank.item(151).question != m_bank.item(152).question);
    }

    void numbersOutsideTheBankAreRefused()
    {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, m_bank.item(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, m_bank.item(188));
        // The two lookups treat a bad number differently: the bank throws, while pointsOfItem
        // answers with a default ItemPoints.
        QVERIFY(pointsOfItem(0) == ItemPoints{});
        QVERIFY(pointsOfItem(188) == ItemPoints{});
    }
};

QTEST_GUILESS_MAIN(TestItemBank)
#include "TestItemBank.moc"
