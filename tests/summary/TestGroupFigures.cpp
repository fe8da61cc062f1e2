// The group's figures: count, mean, median, standard deviation, minimum and maximum of every
// number column, and the respondents of each label.
#include "GroupFigures.h"
#include "SummaryColumns.h"

#include <QTest>

using namespace summary;

namespace {

// The cells stand in DarmikEPI's column order, which the EpiColumn indices rely on. The
// neuroticism label is fixed whatever n is, so tests should not draw conclusions from that
// column's labels.
Row epiRow(int e, const QString &label, int n, int s, const QString &sincerityLabel)
{
    Row row;
    row.cells = {QStringLiteral("Ян"), QStringLiteral("1.1.2024"), e, label, n, QStringLiteral("Нормостеник"), s, sincerityLabel};
    return row;
}

// Finds the figures by column number, not by position in the list. The reference points into
// `figures`, which must outlive it.
const ScoreFigures &scoreOf(const GroupFigures &figures, int column)
{
    for (const ScoreFigures &score : figures.scores) {
        if (score.column == column)
            return score;
    }
    // Ends the whole test program: there is no figure to return a reference to, and a missing
    // column makes the remaining checks pointless.
    qFatal("no figures of column %d", column);
}

const LabelFigures &labelsOf(const GroupFigures &figures, int column)
{
    for (const LabelFigures &labels : figures.labels) {
        if (labels.column == column)
            return labels;
    }
    qFatal("no labels of column %d", column);
}

} // namespace

class TestGroupFigures : public QObject
{
    Q_OBJECT

private slots:
    void figuresOfEveryScore_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("median");
        // A deviation cannot be negative, so -1 is free to stand for an absent one.
        QTest::addColumn<double>("deviation"); // -1: none
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");

        // The deviation divides by the count less one, so a single value has none.
        QTest::newRow("one") << QList<int>{7} << 7.0 << 7.0 << -1.0 << 7 << 7;
        // Mean 7, squared distances 9 + 9 = 18, divided by 2 - 1: the root of 18. Dividing by the
        // count would give 3.
        QTest::newRow("two") << QList<int>{4, 10} << 7.0 << 7.0 << std::sqrt(18.0) << 4 << 10;
        QTest::newRow("odd count, unsorted") << QList<int>{9, 1, 5} << 5.0 << 5.0 << 4.0 << 1 << 9;
        // Sorted 0, 3, 4, 24: the median is (3 + 4) / 2 = 3.5, while the mean is 31 / 4 = 7.75.
        // The squared distances add up to 360.75, divided by 4 - 1.
        QTest::newRow("even count, the two middle ones") << QList<int>{24, 0, 3, 4} << 7.75 << 3.5
                                                         << std::sqrt(360.75 / 3) << 0 << 24;
        // A deviation of 0 is a real figure and differs from the absent one of a single value.
        QTest::newRow("all alike") << QList<int>{12, 12, 12} << 12.0 << 12.0 << 0.0 << 12 << 12;
    }
    void figuresOfEveryScore()
    {
        QFETCH(QList<int>, values);
        QFETCH(double, deviation);
        std::vector<Row> rows;
        // Only extraversion varies; the other cells are the same in each row and play no part in
        // the figures checked.
        for (int value : values)
            rows.push_back(epiRow(value, QStringLiteral("Амбиверт"), 1, 2, QStringLiteral("Откровенный")));
        const GroupFigures figures = groupFigures(Program::DarmikEPI, rows);
        QCOMPARE(figures.count, int(values.size()));
        // Extraversion, neuroticism and sincerity: the text columns get no score figures.
        QCOMPARE(figures.scores.size(), size_t(3));
        const ScoreFigures &e = scoreOf(figures, EpiColumn::Extraversion);
        QCOMPARE(e.count, int(values.size()));
        QTEST(*e.mean, "mean");
        QTEST(*e.median, "median");
        // An absolute tolerance, because the expected value may be 0, where QCOMPARE's relative
        // comparison of doubles would reject the smallest rounding error.
        if (deviation < 0)
            QVERIFY(!e.standardDeviation);
        else
            QVERIFY2(std::abs(*e.standardDeviation - deviation) < 1e-9, qPrintable(QString::number(*e.standardDeviation)));
        QTEST(*e.minimum, "minimum");
        QTEST(*e.maximum, "maximum");
    }

    void noRowsNoFigures()
    {
        // The vector's type is spelled out because groupFigures is also called with pointers to
        // rows, and bare braces would not say which is meant.
        const GroupFigures figures = groupFigures(Program::Sorvel187, std::vector<Row>{});
        QCOMPARE(figures.count, 0);
        // Age, sixteen raw scores and stens, F1..F4.
        QCOMPARE(figures.scores.size(), size_t(1 + 32 + 4));
        // Without values the figures are absent, not 0, which could be taken for a real score.
        for (const ScoreFigures &score : figures.scores)
            QVERIFY(score.count == 0 && !score.mean && !score.median && !score.minimum && !score.standardDeviation);
        // One label column for each of the sixteen factors, with its three levels listed even
        // though nobody has them.
        QCOMPARE(figures.labels.size(), size_t(16));
        for (const LabelFigures &labels : figures.labels) {
            QCOMPARE(labels.counts.size(), size_t(3));
            QVERIFY(labels.counts[0].count == 0 && labels.counts[1].count == 0 && labels.counts[2].count == 0);
        }
    }

    // Every label of the scale in its order, those nobody has with 0.
    void countsPerLabel()
    {
        // Extraversion 12, 0 and 13, with the label «Амбиверт» on the first and third rows and
        // «Лживый» on the first two.
        std::vector<Row> rows = {epiRow(12, QStringLiteral("Амбиверт"), 1, 8, QStringLiteral("Лживый")),
                                 epiRow(0, QStringLiteral("Сверх интроверт"), 1, 7, QStringLiteral("Лживый")),
                                 epiRow(13, QStringLiteral("Амбиверт"), 1, 1, QStringLiteral("Откровенный"))};
        // Only the rows given count: the filter's, say.
        const std::vector<const Row *> shown = {&rows[0], &rows[1], &rows[2]};
        // `shown` points into `rows`, so `rows` must not grow or be reordered while the pointers
        // are in use.
        const GroupFigures figures = groupFigures(Program::DarmikEPI, shown);
        const LabelFigures &e = labelsOf(figures, EpiColumn::ExtraversionLabel);
        QStringList labels;
        QList<int> counts;
        for (const LabelCount &count : e.counts) {
            labels << count.label;
            counts << count.count;
        }
        QCOMPARE(labels, (QStringList{QStringLiteral("Сверх интроверт"), QStringLiteral("Интроверт"),
                                      QStringLiteral("Потенциальный интроверт"), QStringLiteral("Амбиверт"),
                                      QStringLiteral("Потенциальный экстраверт"), QStringLiteral("Экстраверт"),
                                      QStringLiteral("Сверх экстраверт")}));
        // In the scale's order, not by frequency or first appearance: the second row gives the 1
        // at the start, the first and third give the 2 under «Амбиверт».
        QCOMPARE(counts, (QList<int>{1, 0, 0, 2, 0, 0, 0}));
        const LabelFigures &s = labelsOf(figures, EpiColumn::SincerityLabel);
        QCOMPARE(s.counts.size(), size_t(3));
        QCOMPARE(s.counts[0].count, 1);
        QCOMPARE(s.counts[1].count, 0);
        QCOMPARE(s.counts[2].label, QStringLiteral("Лживый"));
        QCOMPARE(s.counts[2].count, 2);

        // Leaves out the middle row. The mean is then (12 + 13) / 2 = 12.5; with its 0 counted it
        // would be 25 / 3, about 8.33.
        const GroupFigures two = groupFigures(Program::DarmikEPI, std::vector<const Row *>{&rows[0], &rows[2]});
        QCOMPARE(*scoreOf(two, EpiColumn::Extraversion).mean, 12.5);
    }
};

QTEST_GUILESS_MAIN(TestGroupFigures)
#include "TestGroupFigures.moc"
