#include "FactorReport.h"
#include "FactorSession.h"
#include "Results.h"

#include <QTest>

using namespace questionnaire_b;

// What one respondent costs the scoring core: 187 answers, the result step and the report lines.
// Loading the bank is measured apart, because it happens once at start-up.
class BenchFactorRun : public QObject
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

    void wholeRunToReport()
    {
        const RespondentInfo respondent{QStringLiteral("Орлова Анна"), 21, Sex::Female};
        qsizetype reportSize = 0;
        QBENCHMARK {
            FactorTable table;
            FactorSession session(m_bank, table);
            session.startRun();
            int item = 0;
            while (!session.isLastItem()) {
                // A varied answer pattern, so every option path is taken.
                session.selectOption(static_cast<AnswerOption>(item++ % 3));
                session.advance();
            }
            session.selectOption(AnswerOption::A);
            ResultsGrid grid;
            fillResultsHeader(grid);
            showResults(table, respondent, grid);
            reportSize += buildFactorReport(QStringLiteral("05.03.2027"), respondent, grid).size();
        }
        QVERIFY(reportSize > 0);
    }

    void fillItemBank()
    {
        QBENCHMARK {
            ItemBank bank;
            QVERIFY(FillItemBank(bank).isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(BenchFactorRun)
#include "BenchFactorRun.moc"
