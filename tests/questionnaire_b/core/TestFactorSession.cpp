/*
 * Checks how a FactorSession leads through the questionnaire and adds up raw scores. The session
 * works on a table owned by the caller: creating it clears the scores, startRun goes to item 1,
 * and after that selectOption and advance alternate. Points reach the table only in advance, which
 * refuses to move without a choice and on the last item. The tests read the caller's table after
 * each step to see when a score changes. One item bank, filled once before the tests, serves them
 * all; tables and sessions are made anew.
 */
#include "FactorSession.h"

#include <QTest>

#include <algorithm>
#include <functional>

using namespace questionnaire_b;

namespace {

// The ways a simulated respondent answers: the same letter throughout, or the option worth most in
// each item.
enum class Strategy { AllA, AllB, AllC, Highest };

AnswerOption choiceFor(Strategy strategy, const TVopros &item)
{
    switch (strategy) {
    case Strategy::AllA:
        return AnswerOption::A;
    case Strategy::AllB:
        return AnswerOption::B;
    case Strategy::AllC:
        return AnswerOption::C;
    case Strategy::Highest:
        break;
    }
    // Highest looks at the item's own points. With 0, 1, 0 the best is 1 and B is chosen; on a tie
    // the earlier letter wins, so an item that scores nothing gets A.
    const int best = std::max({item.pointsA, item.pointsB, item.pointsC});
    return item.pointsA == best ? AnswerOption::A : item.pointsB == best ? AnswerOption::B : AnswerOption::C;
}

// Copies the raw scores in table order, so a whole profile can be compared, and printed on
// failure, as one list.
QList<int> rawScores(const FactorTable &table)
{
    QList<int> scores;
    for (const TOtvet &factor : table.factors)
        scores << factor.raw;
    return scores;
}

} // namespace

// Needed for the enums to serve as columns of the test data tables.
Q_DECLARE_METATYPE(Strategy)
Q_DECLARE_METATYPE(AnswerOption)

class TestFactorSession : public QObject
{
    Q_OBJECT

private:
    // Filled in initTestCase; the tests only hand it to their sessions.
    ItemBank m_bank;

    // Answers items from the current one up to (not including) item `until`.
    static void answerUpTo(FactorSession &session, int until, Strategy strategy)
    {
        // A refused advance makes QVERIFY return, which also keeps this loop from running forever
        // on one item. It leaves only the helper, so the calling test goes on with its own checks.
        while (session.currentItem() < until) {
            session.selectOption(choiceFor(strategy, session.currentRecord()));
            QVERIFY(session.advance());
        }
    }

private slots:
    void initTestCase()
    {
        // An empty string means success. If this fails, Qt Test runs none of the test functions,
        // so they never work on an empty bank.
        const QString error = FillItemBank(m_bank);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void creationZeroesRawAndSecondOrder()
    {
        FactorTable table;
        // Leaves traces of an earlier run in the table, so the zeros below can only come from the
        // session's constructor; they are checked before startRun.
        for (TOtvet &factor : table.factors)
            factor.raw = 7;
        table.secondOrder = {1, -2, 3, 4};
        FactorSession session(m_bank, table);
        QCOMPARE(rawScores(table), QList<int>(PrimaryFactorCount, 0));
        QCOMPARE(table.secondOrder, (std::array<int, 4>{0, 0, 0, 0}));
        session.startRun();
        QCOMPARE(session.currentItem(), 1);
        QVERIFY(!session.hasChoice());
        QVERIFY(!session.isLastItem());
    }

    void wholeRun_data()
    {
        QTest::addColumn<Strategy>("strategy");
        QTest::addColumn<QList<int>>("raw"); // A B C E F G H I L M N O Q1 Q2 Q3 Q4
        // A factor with 10 graded items has five that favour a and five that favour c, so each
        // fixed letter gives 10. With 13 items the split is seven and six: 14 for a, 13 for b, 12
        // for c.
        QTest::newRow("all a") << Strategy::AllA << QList<int>{10, 3, 14, 14, 14, 10, 14, 10, 10, 14, 10, 14, 10, 10, 10, 14};
        QTest::newRow("all b") << Strategy::AllB << QList<int>{10, 6, 13, 13, 13, 10, 13, 10, 10, 13, 10, 13, 10, 10, 10, 13};
        QTest::newRow("all c") << Strategy::AllC << QList<int>{10, 4, 12, 12, 12, 10, 12, 10, 10, 12, 10, 12, 10, 10, 10, 12};
        // Two points for each graded item, so 10 items give 20 and 13 give 26. B has 13 items
        // worth one point each; its 3, 6 and 4 from the fixed letters add up to the same 13.
        QTest::newRow("highest") << Strategy::Highest << QList<int>{20, 13, 26, 26, 26, 20, 26, 20, 20, 26, 20, 26, 20, 20, 20, 26};
    }
    void wholeRun()
    {
        QFETCH(Strategy, strategy);
        QFETCH(QList<int>, raw);
        FactorTable table;
        FactorSession session(m_bank, table);
        session.startRun();
        int advances = 0;
        while (!session.isLastItem()) {
            session.selectOption(choiceFor(strategy, session.currentRecord()));
            QVERIFY(session.advance());
            ++advances;
        }
        // From item 1 to item 187 there are 186 steps.
        QCOMPARE(advances, 186);
        QCOMPARE(session.currentItem(), 187);
        // The answer to item 187 is chosen but never added: the result step takes over.
        session.selectOption(choiceFor(strategy, session.currentRecord()));
        QVERIFY(session.hasChoice());
        QVERIFY(!session.advance());
        QCOMPARE(session.currentItem(), 187);
        QCOMPARE(rawScores(table), raw);
    }

    void lastChoiceCounts_data()
    {
        QTest::addColumn<QList<AnswerOption>>("choices");
        QTest::addColumn<int>("rawA");
        QTest::newRow("c then a") << QList<AnswerOption>{AnswerOption::C, AnswerOption::A} << 2;
        QTest::newRow("a then c") << QList<AnswerOption>{AnswerOption::A, AnswerOption::C} << 0;
        QTest::newRow("a, c, b") << QList<AnswerOption>{AnswerOption::A, AnswerOption::C, AnswerOption::B} << 1;
        QTest::newRow("a twice") << QList<AnswerOption>{AnswerOption::A, AnswerOption::A} << 2;
    }
    void lastChoiceCounts()
    {
        QFETCH(QList<AnswerOption>, choices);
        QFETCH(int, rawA);
        FactorTable table;
        FactorSession session(m_bank, table);
        session.startRun();
        // Stops at item 3, the first that scores; its options are worth 2, 1 and 0 for factor A.
        // Items 1 and 2 add nothing on the way.
        answerUpTo(session, 3, Strategy::AllA);
        for (AnswerOption option : choices)
            session.selectOption(option);
        // A new choice replaces the old one: c then a gives 2, and a twice gives 2 as well, not 4.
        QCOMPARE(session.selectedPoints(), rawA);
        QVERIFY(session.advance());
        QCOMPARE(table[PrimaryFactor::A].raw, rawA);
        // No other factor may have received points. When the last choice is worth 0, the whole
        // table is still zero.
        QCOMPARE(std::count_if(table.factors.begin(), table.factors.end(), [](const TOtvet &f) { return f.raw != 0; }),
                 rawA == 0 ? 0 : 1);
    }

    void confirmationItemsScoreNothing_data()
    {
        QTest::addColumn<AnswerOption>("option");
        QTest::newRow("a") << AnswerOption::A;
        QTest::newRow("b") << AnswerOption::B;
        QTest::newRow("c") << AnswerOption::C;
    }
    void confirmationItemsScoreNothing()
    {
        QFETCH(AnswerOption, option);
        FactorTable table;
        FactorSession session(m_bank, table);
        session.startRun();
        // These items give no points for any letter, yet they still need a choice before the
        // session moves on.
        for (int item : {1, 2}) {
            session.selectOption(option);
            QCOMPARE(session.selectedPoints(), 0);
            QVERIFY(session.advance());
            QCOMPARE(session.currentItem(), item + 1);
            QCOMPARE(rawScores(table), QList<int>(PrimaryFactorCount, 0));
        }
        answerUpTo(session, 187, Strategy::AllB);
        // By now the table holds a full run of b answers, so the comparison would catch both an
        // added point and a cleared score.
        const QList<int> before = rawScores(table);
        session.selectOption(option);
        QVERIFY(!session.advance());
        QCOMPARE(rawScores(table), before);
    }

    void item186StillAdvances()
    {
        FactorTable table;
        FactorSession session(m_bank, table);
        session.startRun();
        // Stops with item 186 on show and unanswered, one step before the end, where a last-item
        // check that is off by one would show.
        answerUpTo(session, 186, Strategy::AllB);
        QVERIFY(!session.isLastItem());
        const int rawH = table[PrimaryFactor::H].raw;
        session.selectOption(AnswerOption::A); // item 186 feeds H, option a scores 2
        QVERIFY(session.advance());
        QCOMPARE(session.currentItem(), 187);
        QVERIFY(session.isLastItem());
        QVERIFY(!session.hasChoice());
        QCOMPARE(table[PrimaryFactor::H].raw, rawH + 2);
    }

    // Next is available only after a choice; a refused advance changes nothing.
    void advanceNeedsAChoice()
    {
        FactorTable table;
        FactorSession session(m_bank, table);
        session.startRun();
        QVERIFY(!session.advance());
        QCOMPARE(session.currentItem(), 1);
        session.selectOption(AnswerOption::A);
        QVERIFY(session.advance());
        QVERIFY(!session.hasChoice());
        // The choice made for item 1 does not carry over to item 2.
        QVERIFY(!session.advance());
        QCOMPARE(session.currentItem(), 2);
    }
};

QTEST_GUILESS_MAIN(TestFactorSession)
#include "TestFactorSession.moc"
