// The saved date read as day, month and year for sorting, whatever short format wrote it.
#include "ReportDate.h"

#include <QTest>

using summary::readReportDate;

// Each row pairs a text with a locale, because the same digits can mean different days. An
// unreadable text must give a null QDate, not a guess.
class TestReportDate : public QObject
{
    Q_OBJECT

private slots:
    void readsTheDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("date");

        QTest::newRow("Russian") << QStringLiteral("05.03.2024") << QStringLiteral("ru_RU") << QDate(2024, 3, 5);
        QTest::newRow("Russian with г.") << QStringLiteral("05.03.2024 г.") << QStringLiteral("ru_RU") << QDate(2024, 3, 5);
        // A four-digit group in front settles the order, so the American month-first habit does
        // not matter.
        QTest::newRow("ISO") << QStringLiteral("2024-03-05") << QStringLiteral("en_US") << QDate(2024, 3, 5);
        // This text and the next row's are the same; only the locale decides between 5 March and 3
        // May.
        QTest::newRow("American, read in the US") << QStringLiteral("3/5/24") << QStringLiteral("en_US") << QDate(2024, 3, 5);
        QTest::newRow("ambiguous, read in Russia") << QStringLiteral("3/5/24") << QStringLiteral("ru_RU") << QDate(2024, 5, 3);
        // 25 cannot be a month, so the day comes first here although the locale puts the month
        // first. The next row is the reverse case.
        QTest::newRow("day above 12 decides, US") << QStringLiteral("25/12/2024") << QStringLiteral("en_US") << QDate(2024, 12, 25);
        QTest::newRow("day above 12 decides, Russia") << QStringLiteral("12/25/24") << QStringLiteral("ru_RU") << QDate(2024, 12, 25);
        QTest::newRow("British") << QStringLiteral("05/03/2024") << QStringLiteral("en_GB") << QDate(2024, 3, 5);
        // The locale puts the year first: 24 is the year 2024 and 5 the day, not the 24th of a
        // month in 2005.
        QTest::newRow("two-digit year first, Korean") << QStringLiteral("24. 3. 5.") << QStringLiteral("ko_KR") << QDate(2024, 3, 5);
        // Two digits mean 2000 plus the number, even for 99, which becomes 2099 and not 1999.
        QTest::newRow("two-digit year, 2000s") << QStringLiteral("31.12.99") << QStringLiteral("ru_RU") << QDate(2099, 12, 31);
        QTest::newRow("leap day") << QStringLiteral("29.02.2024") << QStringLiteral("ru_RU") << QDate(2024, 2, 29);
        // Not rolled over into March, and swapping does not help, since 30 is no month either.
        QTest::newRow("no such day") << QStringLiteral("30.02.2024") << QStringLiteral("ru_RU") << QDate();
        QTest::newRow("month 13 both ways") << QStringLiteral("13.13.2024") << QStringLiteral("ru_RU") << QDate();
        QTest::newRow("month name") << QStringLiteral("5-Mar-24") << QStringLiteral("en_US") << QDate();
        QTest::newRow("two groups") << QStringLiteral("05.03") << QStringLiteral("ru_RU") << QDate();
        QTest::newRow("three-digit year") << QStringLiteral("05.03.202") << QStringLiteral("ru_RU") << QDate();
        // The groups must be separated: one run of eight digits is not cut up into day, month and
        // year.
        QTest::newRow("long digit run") << QStringLiteral("05032024") << QStringLiteral("ru_RU") << QDate();
        QTest::newRow("empty") << QString() << QStringLiteral("ru_RU") << QDate();
    }
    void readsTheDate()
    {
        QFETCH(QString, text);
        QFETCH(QString, locale);
        // The locale is passed in explicitly, so the results do not depend on the settings of the
        // machine that runs the tests.
        QTEST(readReportDate(text, QLocale(locale)), "date");
    }
};

QTEST_APPLESS_MAIN(TestReportDate)
#include "TestReportDate.moc"
