/*
 * Drives the session with answer patterns of one letter per item and checks its three scores, its
 * position and its caption. The expected scale and answer for each item come from a key table kept
 * apart from the scoring code. Most single-item checks start from a pattern that scores nothing,
 * so a point that appears can only come from the item under test. The remaining tests cover the
 * two ends of a run: the last item must still count, and answers after it must change nothing.
 */
#include "EpiSession.h"
#include "KeyTable.h"

#include <QTest>

using inventory_a::EpiAnswer;
using inventory_a::EpiSession;

using inventory_a_testing::againstKey;
using inventory_a_testing::KeyedAnswer;
using inventory_a_testing::ScaleOf;

namespace {

// Every item answered against its key except `item`, which gets `answer`.
QString onlyItem(int item, QChar answer)
{
    // Answering against the key gives 0 on all scales, so the outcome is one point if the answer
    // is the keyed one and none otherwise. Items count from 1 and characters from 0, hence item -
    // 1.
    QString pattern = againstKey();
    pattern[item - 1] = answer;
    return pattern;
}

// Any letter other than Y is given as "Нет", and the length of the pattern decides how far the run
// goes.
EpiSession run(const QString &pattern)
{
    EpiSession session;
    for (QChar c : pattern)
        session.answer(c == u'Y' ? EpiAnswer::Yes : EpiAnswer::No);
    return session;
}

} // namespace

class TestEpiSession : public QObject
{
    Q_OBJECT

private slots:
    void startsAtItemOne()
    {
        const EpiSession session;
        QCOMPARE(session.currentItem(), 1);
        QCOMPARE(session.progressCaption(), QStringLiteral("1/57"));
        QVERIFY(!session.isFinished());
        QCOMPARE(session.extraversion(), 0);
        QCOMPARE(session.neuroticism(), 0);
        QCOMPARE(session.sincerity(), 0);
    }

    void countsAnswerPatterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("extraversion");
        QTest::addColumn<int>("neuroticism");
        QTest::addColumn<int>("sincerity");

        // The first two rows split each scale by answer: 15 + 9 = 24 for extraversion, 24 + 0 = 24
        // for neuroticism and 3 + 6 = 9 for sincerity. Together that is 57, one point per item, as
        // the fully keyed row confirms.
        QTest::newRow("all Да") << QString(57, u'Y') << 15 << 24 << 3;
        QTest::newRow("all Нет") << QString(57, u'N') << 9 << 0 << 6;
        QTest::newRow("all keyed") << KeyedAnswer << 24 << 24 << 9;
        QTest::newRow("all against the key") << againstKey() << 0 << 0 << 0;
        // Item 5 earns its extraversion point by "Нет", so the "Да" row after it must give
        // nothing. The rows below do the same for a sincerity item of each kind and for the last
        // item.
        QTest::newRow("item 5 Нет") << onlyItem(5, u'N') << 1 << 0 << 0;
        QTest::newRow("item 5 Да") << onlyItem(5, u'Y') << 0 << 0 << 0;
        QTest::newRow("item 6 Да") << onlyItem(6, u'Y') << 0 << 0 << 1;
        QTest::newRow("item 6 Нет") << onlyItem(6, u'N') << 0 << 0 << 0;
        QTest::newRow("item 12 Нет") << onlyItem(12, u'N') << 0 << 0 << 1;
        QTest::newRow("item 12 Да") << onlyItem(12, u'Y') << 0 << 0 << 0;
        QTest::newRow("item 57 Да") << onlyItem(57, u'Y') << 0 << 1 << 0;
        QTest::newRow("item 57 Нет") << onlyItem(57, u'N') << 0 << 0 << 0;
    }
    void countsAnswerPatterns()
    {
        QFETCH(QString, pattern);
        // A pattern of another length would leave the run unfinished or be cut short, and the
        // scores would say nothing about the key.
        QCOMPARE(pattern.size(), 57);
        const EpiSession session = run(pattern);
        QVERIFY(session.isFinished());
        // One past the last item is how a finished run shows in currentItem().
        QCOMPARE(session.currentItem(), 58);
        QTEST(session.extraversion(), "extraversion");
        QTEST(session.neuroticism(), "neuroticism");
        QTEST(session.sincerity(), "sincerity");
    }

    // Each item on its own, keyed and against the key: the point lands on its scale and nowhere else.
    void everyItemScoresItsOwnScale_data()
    {
        QTest::addColumn<int>("item");
        for (int item = 1; item <= 57; ++item)
            QTest::addRow("item %d", item) << item;
    }
    void everyItemScoresItsOwnScale()
    {
        QFETCH(int, item);
        // Both strings are indexed from 0, so item 1 is at index 0 and item 57 at index 56.
        const QChar keyed = KeyedAnswer[item - 1];
        const QChar scale = ScaleOf[item - 1];

        // All three scores are compared, so a point on the wrong scale fails twice: once where it
        // is missing and once where it turns up.
        const EpiSession withKey = run(onlyItem(item, keyed));
        QCOMPARE(withKey.extraversion(), scale == u'E' ? 1 : 0);
        QCOMPARE(withKey.neuroticism(), scale == u'N' ? 1 : 0);
        QCOMPARE(withKey.sincerity(), scale == u'S' ? 1 : 0);

        // Flipping the keyed answer gives back the plain pattern against the key, so no scale may
        // hold a point.
        const EpiSession otherWay = run(onlyItem(item, keyed == u'Y' ? u'N' : u'Y'));
        QCOMPARE(otherWay.extraversion(), 0);
        QCOMPARE(otherWay.neuroticism(), 0);
        QCOMPARE(otherWay.sincerity(), 0);
    }

    void lastItemIsScoredBeforeTheRunEnds()
    {
        EpiSession session;
        // 56 times "Нет" stops just before the last item and leaves neuroticism at 0, since that
        // scale scores on "Да" alone. The single "Да" below is then the only possible source of
        // its point.
        for (int i = 0; i < 56; ++i)
            session.answer(EpiAnswer::No);
        QCOMPARE(session.currentItem(), 57);
        QVERIFY(!session.isFinished());
        QCOMPARE(session.progressCaption(), QStringLiteral("57/57"));
        QCOMPARE(session.neuroticism(), 0);

        session.answer(EpiAnswer::Yes);
        QCOMPARE(session.currentItem(), 58);
        QVERIFY(session.isFinished());
        QCOMPARE(session.neuroticism(), 1);
    }

    void captionFollowsTheItem_data()
    {
        QTest::addColumn<int>("answers");
        QTest::addColumn<QString>("caption");
        QTest::newRow("after 1") << 1 << QStringLiteral("2/57");
        // Eight and nine answers take the caption from one digit to two: "9/57", then "10/57".
        QTest::newRow("after 8") << 8 << QStringLiteral("9/57");
        QTest::newRow("after 9") << 9 << QStringLiteral("10/57");
        QTest::newRow("after 56") << 56 << QStringLiteral("57/57");
    }
    void captionFollowsTheItem()
    {
        QFETCH(int, answers);
        EpiSession session;
        for (int i = 0; i < answers; ++i)
            session.answer(EpiAnswer::Yes);
        QCOMPARE(session.currentItem(), answers + 1);
        QTEST(session.progressCaption(), "caption");
    }

    void finishedRunTakesNoMoreAnswers()
    {
        EpiSession session = run(QString(57, u'Y'));
        // The 58th answer has no item to belong to. The position must stay at 58 and the scores at
        // those of 57 times "Да".
        session.answer(EpiAnswer::Yes);
        QCOMPARE(session.currentItem(), 58);
        QCOMPARE(session.extraversion(), 15);
        QCOMPARE(session.neuroticism(), 24);
        QCOMPARE(session.sincerity(), 3);
    }
};

QTEST_GUILESS_MAIN(TestEpiSession)
#include "TestEpiSession.moc"
