// The date line of the saved reports under regional settings whose short date Windows-1251
// cannot hold as it stands: digits of other scripts, direction marks of right-to-left locales.
#include "ShortDate.h"
#include "Windows1251.h"

#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Two tests work at different levels: one runs a whole program in a child process, since a locale
// taken from the environment has to be set before the program starts, and the others call
// windows1251Date() directly with a fixed date.
class TestShortDate : public QObject
{
    Q_OBJECT

private slots:
    void bothReportsSaveUnderTheLocale_data();
    void bothReportsSaveUnderTheLocale();
    void madeFitForTheCodePage_data();
    void madeFitForTheCodePage();
    void everyLocaleGivesASaveableDate();
};

using Environment = QList<std::pair<QString, QString>>;

void TestShortDate::bothReportsSaveUnderTheLocale_data()
{
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QByteArray>("dateLine");
    // LC_ALL overrides LANG and the other LC_ variables, so one entry sets the whole locale.
    const auto all = [](const char *locale) {
        return Environment{{QStringLiteral("LC_ALL"), QString::fromLatin1(locale)}};
    };
    QTest::newRow("ar_EG, Arabic-Indic digits and marks") << all("ar_EG.UTF-8") << QByteArray("5/3/2026");
    QTest::newRow("fa_IR, Persian digits") << all("fa_IR.UTF-8") << QByteArray("2026/3/5");
    QTest::newRow("bn_BD, Bengali digits") << all("bn_BD.UTF-8") << QByteArray("5/3/26");
    QTest::newRow("mr_IN, Devanagari digits") << all("mr_IN.UTF-8") << QByteArray("5/3/26");
    QTest::newRow("ar_DZ, Latin digits and marks") << all("ar_DZ.UTF-8") << QByteArray("5/3/2026");
    // The date format has to follow LC_TIME even when LANG names another locale: Russian would
    // give 05.03.2026, while the expected line has the Egyptian order without zeros.
    QTest::newRow("LC_TIME alone ar_EG")
        << Environment{{QStringLiteral("LANG"), QStringLiteral("ru_RU.UTF-8")},
                       {QStringLiteral("LC_TIME"), QStringLiteral("ar_EG.UTF-8")}}
        << QByteArray("5/3/2026");
}

void TestShortDate::bothReportsSaveUnderTheLocale()
{
    QFETCH(Environment, environment);
    QFETCH(QByteArray, dateLine);
    QTemporaryDir folder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The inherited locale variables are cleared first; an LC_ALL left from the test's own run
    // would override the row that sets LC_TIME alone.
    for (const char *name : {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LANG", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    for (const auto &[name, value] : environment)
        env.insert(name, value);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(REPORT_DATE_PROGRAM), {folder.path()});
    QVERIFY(program.waitForFinished(30000));
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
             program.readAllStandardError().constData());

    // Line 2 of DarmikEPI's result, line 1 of Sorvel187's report.
    const auto line = [&](const char *file, int index) {
        QFile saved(folder.filePath(QString::fromLatin1(file)));
        return saved.open(QIODevice::ReadOnly) ? saved.readAll().split('\n').value(index) : QByteArray("<none>");
    };
    QCOMPARE(line("darmik.txt", 1), dateLine + '\r');
    QCOMPARE(line("sorvel.txt", 0), dateLine + '\r');
}

void TestShortDate::madeFitForTheCodePage_data()
{
    QTest::addColumn<QString>("localText");
    QTest::addColumn<QString>("written");
    QTest::newRow("Russian, as it stands") << QStringLiteral("05.03.2026") << QStringLiteral("05.03.2026");
    QTest::newRow("Cyrillic month kept") << QStringLiteral("5 мар. 2026 г.") << QStringLiteral("5 мар. 2026 г.");
    // Each digit is replaced by the Latin digit of the same value and the marks are dropped, while
    // the order and the separators of the local text stay.
    QTest::newRow("Arabic-Indic digits, right-to-left marks")
        << QStringLiteral("٥\u200F/٣\u200F/٢٠٢٦") << QStringLiteral("5/3/2026");
    QTest::newRow("extended Arabic-Indic digits, isolates")
        << QStringLiteral("\u2067۲۰۲۶/۳/۵\u2069") << QStringLiteral("2026/3/5");
    QTest::newRow("Devanagari digits, Arabic letter mark") << QStringLiteral("\u061C५/३/२६") << QStringLiteral("5/3/26");
    // This digit five takes two UTF-16 units in a QString, so a conversion that looked at single
    // units would miss it.
    QTest::newRow("digits outside the first plane") << QStringLiteral("\U0001D7D3/3/26") << QStringLiteral("5/3/26");
    // Greek letters have no place in the code page and no digit to stand for them, so the text is
    // given up and the date is written anew from the QDate. The Cyrillic month above can be
    // encoded and is kept.
    QTest::newRow("Greek month: day, month, year")
        << QStringLiteral("5 Μαρ 2026") << QStringLiteral("05.03.2026");
    QTest::newRow("Chinese signs") << QStringLiteral("2026年3月5日") << QStringLiteral("05.03.2026");
}

void TestShortDate::madeFitForTheCodePage()
{
    QFETCH(QString, localText);
    QFETCH(QString, written);
    // Every row describes 5 March 2026, the date passed here, so the rebuilt text and the
    // converted one can be checked against the same day.
    QCOMPARE(shell::windows1251Date(localText, QDate(2026, 3, 5)), written);
}

void TestShortDate::everyLocaleGivesASaveableDate()
{
    // With this date 31 can only be the day: the month is 12 and the year 2026 or 26. Finding "31"
    // in the result therefore shows that the day came through in Latin digits.
    const QDate date(2026, 12, 31);
    QStringList refused;
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString written = shell::windows1251Date(locale.toString(date, QLocale::ShortFormat), date);
        // Failures are gathered and not checked one by one, so a single run names every locale
        // that fails, with the text it gave.
        if (!shell::encodeWindows1251(written) || !written.contains(u"31"))
            refused << locale.name() + u' ' + written;
    }
    QVERIFY2(refused.isEmpty(), qPrintable(refused.join(u", ")));
}

QTEST_GUILESS_MAIN(TestShortDate)
#include "TestShortDate.moc"
