/*
 * Pins the verbal label of each score on the three scales by testing the values where one band
 * ends and the next begins. A helper turns short lists of value and suffix into data rows, and a
 * single test function picks the label function by the scale's name. The suffix is compared whole,
 * with its leading space and parentheses, since it is put straight after the number in a result
 * line.
 */
#include "EpiLabels.h"

#include <QTest>

using namespace inventory_a;

class TestEpiLabels : public QObject
{
    Q_OBJECT

private:
    // The row is named by scale and value, such as "sincerity 4", so a failure shows at once which
    // boundary moved.
    static void addRows(const char *scale, const QList<std::pair<int, QString>> &rows)
    {
        for (const auto &[value, suffix] : rows)
            QTest::addRow("%s %d", scale, value) << QByteArray(scale) << value << suffix;
    }

private slots:
    // Both ends of every band, and one value past each end of the scale.
    void labelsEveryBoundary_data()
    {
        QTest::addColumn<QByteArray>("scale");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("suffix");

        // Neighbouring rows fix each cut from both sides: 2 is still the first band and 3 already
        // the second. Outside 0 to 24 the suffix is empty.
        addRows("extraversion", {
            {0, " (Сверх интроверт)"}, {2, " (Сверх интроверт)"},
            {3, " (Интроверт)"}, {6, " (Интроверт)"},
            {7, " (Потенциальный интроверт)"}, {10, " (Потенциальный интроверт)"},
            {11, " (Амбиверт)"}, {14, " (Амбиверт)"},
            {15, " (Потенциальный экстраверт)"}, {18, " (Потенциальный экстраверт)"},
            {19, " (Экстраверт)"}, {22, " (Экстраверт)"},
            {23, " (Сверх экстраверт)"}, {24, " (Сверх экстраверт)"},
            {-1, ""}, {25, ""},
        });
        // The cuts are the same as for extraversion; only the words differ.
        addRows("neuroticism", {
            {0, " (Сверх конкордант)"}, {2, " (Сверх конкордант)"},
            {3, " (Конкордант)"}, {6, " (Конкордант)"},
            {7, " (Потенциальный конкордант)"}, {10, " (Потенциальный конкордант)"},
            {11, " (Нормостеник)"}, {14, " (Нормостеник)"},
            {15, " (Потенциальный дискордант)"}, {18, " (Потенциальный дискордант)"},
            {19, " (Дискордант)"}, {22, " (Дискордант)"},
            {23, " (Сверх дискордант)"}, {24, " (Сверх дискордант)"},
            {-1, ""}, {25, ""},
        });
        // This scale ends at 9, so 10 is already past it and has no label.
        addRows("sincerity", {
            {0, " (Откровенный)"}, {3, " (Откровенный)"},
            {4, " (Ситуативный)"}, {6, " (Ситуативный)"},
            {7, " (Лживый)"}, {9, " (Лживый)"},
            {-1, ""}, {10, ""},
        });
    }
    void labelsEveryBoundary()
    {
        QFETCH(QByteArray, scale);
        QFETCH(int, value);
        QFETCH(QString, suffix);
        // Any name other than the first two falls through to sincerity, so a further scale would
        // need its own branch here.
        const QString label = scale == "extraversion" ? extraversionLabel(value)
                              : scale == "neuroticism" ? neuroticismLabel(value)
                                                       : sincerityLabel(value);
        QCOMPARE(label, suffix);
    }
};

QTEST_GUILESS_MAIN(TestEpiLabels)
#include "TestEpiLabels.moc"
