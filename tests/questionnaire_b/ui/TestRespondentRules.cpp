/*
 * Checks the rules for a respondent's name, age and sex by calling plain functions, with no window
 * involved. Qt Test pairs each test slot with the slot of the same name ending in _data and runs
 * it once per row. The columns declared there are fetched by name, so name and type must agree on
 * both sides. The rows go from single typed characters through whole pasted texts and parsed ages
 * to the verdict on all three answers together.
 */
#include "RespondentRules.h"

#include <QTest>

using namespace questionnaire_b;

class TestRespondentRules : public QObject
{
    Q_OBJECT

private slots:
    void ageCharacters_data();
    void ageCharacters();
    void pastedAgeText_data();
    void pastedAgeText();
    void ageText_data();
    void ageText();
    void everyConditionIsNeeded_data();
    void everyConditionIsNeeded();
};

void TestRespondentRules::ageCharacters_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("accepted");

    // Backspace and enter pass as typed codes, yet the same characters inside pasted text are
    // refused by acceptsAgeText.
    QTest::newRow("backspace") << 8 << true;
    QTest::newRow("enter") << 13 << true;
    QTest::newRow("0") << int(u'0') << true;
    QTest::newRow("9") << int(u'9') << true;
    // '/' is 47 and ':' is 58, the direct neighbours of '0' (48) and '9' (57), so a range check
    // that is off by one fails here.
    QTest::newRow("before 0") << int(u'/') << false;
    QTest::newRow("after 9") << int(u':') << false;
    QTest::newRow("space") << 32 << false;
    QTest::newRow("minus") << int(u'-') << false;
    QTest::newRow("plus") << int(u'+') << false;
    QTest::newRow("latin letter") << int(u'a') << false;
    QTest::newRow("cyrillic letter") << int(u'б') << false;
    QTest::newRow("tab") << 9 << false;
    QTest::newRow("escape") << 27 << false;
    QTest::newRow("nul") << 0 << false;
    // Unicode classes both of these as decimal digits, so a check built on QChar::isDigit would
    // let them through; only ASCII digits count.
    QTest::newRow("fullwidth digit") << 0xFF11 << false;
    QTest::newRow("arabic-indic digit") << 0x0661 << false;
}

void TestRespondentRules::ageCharacters()
{
    QFETCH(int, code);
    QFETCH(bool, accepted);
    QCOMPARE(acceptsAgeChar(code), accepted);
}

void TestRespondentRules::pastedAgeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("digits") << "42" << true;
    QTest::newRow("one digit") << "7" << true;
    // An empty text passes this check but is still no valid age for respondentComplete.
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("leading space") << " 42" << false;
    QTest::newRow("trailing newline") << "42\n" << false;
    QTest::newRow("sign") << "-4" << false;
    QTest::newRow("backspace inside") << "4\b" << false;
    QTest::newRow("carriage return") << "4\r" << false;
    QTest::newRow("letters") << "ab" << false;
}

void TestRespondentRules::pastedAgeText()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(acceptsAgeText(text), accepted);
}

void TestRespondentRules::ageText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("complete");

    // Complete ages run from 16 to 70 inclusive. Outside that range parseAge still returns the
    // number, and only respondentComplete refuses it.
    QTest::newRow("15") << "15" << 15 << false;
    QTest::newRow("16") << "16" << 16 << true;
    QTest::newRow("17") << "17" << 17 << true;
    QTest::newRow("69") << "69" << 69 << true;
    QTest::newRow("70") << "70" << 70 << true;
    QTest::newRow("71") << "71" << 71 << false;
    QTest::newRow("99") << "99" << 99 << false;
    QTest::newRow("07") << "07" << 7 << false;
    QTest::newRow("7") << "7" << 7 << false;
    QTest::newRow("1") << "1" << 1 << false;
    // Zero is the result both for a real zero and for unreadable text; either way it lies below
    // 16, so the respondent is incomplete.
    QTest::newRow("00") << "00" << 0 << false;
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("letters") << "ab" << 0 << false;
    // The whole text has to be a number: "2a" gives 0, not the leading 2.
    QTest::newRow("digit and letter") << "2a" << 0 << false;
    QTest::newRow("cyrillic") << "двадцать" << 0 << false;
}

void TestRespondentRules::ageText()
{
    QFETCH(QString, text);
    QFETCH(int, age);
    QFETCH(bool, complete);
    QCOMPARE(parseAge(text), age);
    // Name and sex are valid here, so the age alone decides; running both sexes shows that the
    // limits are the same for each.
    QCOMPARE(respondentComplete(QStringLiteral("Иванов"), text, Sex::Female), complete);
    QCOMPARE(respondentComplete(QStringLiteral("Иванов"), text, Sex::Male), complete);
}

void TestRespondentRules::everyConditionIsNeeded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("age");
    QTest::addColumn<std::optional<Sex>>("sex");
    QTest::addColumn<bool>("complete");

    // std::optional(Sex::Female) deduces std::optional<Sex>, which is the column's type; a bare
    // Sex would not match it.
    QTest::newRow("all three") << "Петрова Анна" << "30" << std::optional(Sex::Female) << true;
    QTest::newRow("a single letter is a name") << "Я" << "30" << std::optional(Sex::Male) << true;
    QTest::newRow("spaces are kept around a letter") << "  я " << "30" << std::optional(Sex::Male) << true;
    QTest::newRow("a single space is no name") << " " << "30" << std::optional(Sex::Male) << false;
    QTest::newRow("spaces alone are no name") << "    " << "30" << std::optional(Sex::Female) << false;
    // This row and the next two each drop one answer and keep the other two valid, so a forgotten
    // condition shows up in its own row.
    QTest::newRow("no name") << "" << "30" << std::optional(Sex::Male) << false;
    QTest::newRow("no age") << "Петрова Анна" << "" << std::optional(Sex::Female) << false;
    QTest::newRow("no sex") << "Петрова Анна" << "30" << std::optional<Sex>() << false;
    QTest::newRow("nothing") << "" << "" << std::optional<Sex>() << false;
}

void TestRespondentRules::everyConditionIsNeeded()
{
    QFETCH(QString, name);
    QFETCH(QString, age);
    QFETCH(std::optional<Sex>, sex);
    QFETCH(bool, complete);
    QCOMPARE(respondentComplete(name, age, sex), complete);
}

// The guiless main creates only a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestRespondentRules)
#include "TestRespondentRules.moc"
