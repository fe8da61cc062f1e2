/*
 * Checks the inventory's fixed content: the statements and instruction as loaded, the rules by
 * which a statement list is refused, and the key's coverage of the items. Loading gives an empty
 * optional on failure and puts the reason in an error string, which the tests print. Rules that
 * fromLines enforces are tried on made-up lists, while rules of wording and repetition are checked
 * on the loaded statements themselves. Each test loads what it needs, so they can run in any
 * order.
 */
#include "EpiInstruction.h"
#include "EpiItemBank.h"
#include "EpiKey.h"

#include "ContentResource.h"

#include <QSet>
#include <QTest>

using namespace inventory_a;

class TestEpiContent : public QObject
{
    Q_OBJECT

private slots:
    void statementsAreCompiledIn()
    {
        QString error;
        const std::optional<EpiItemBank> bank = EpiItemBank::load(error);
        QVERIFY2(bank.has_value(), qPrintable(error));
        QCOMPARE(bank->lines().size(), 57);
        QSet<QString> seen;
        // Items are numbered from 1, as statement() expects, not from 0 as the list from lines()
        // is.
        for (int item = 1; item <= 57; ++item) {
            const QString text = bank->statement(item);
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QString::number(item)));
            QVERIFY2(text.size() <= 141, qPrintable(QString::number(item)));
            QVERIFY2(shell::isWindows1251Text(text), qPrintable(QString::number(item)));
            // A question to the respondent, one line, and no repeats.
            QVERIFY2(text.endsWith(u'?'), qPrintable(text));
            QVERIFY2(!text.contains(u'\t') && !text.contains(u'\r'), qPrintable(text));
            // The lookup has to come before the insert, or each statement would be found as its
            // own repeat.
            QVERIFY2(!seen.contains(text), qPrintable(text));
            seen.insert(text);
        }
    }

    // "Нет" to a negated question ("Вы никогда не …?") often means agreement in Russian, which would
    // let a respondent who claims the ideal escape the key: every statement asks positively.
    void noStatementIsANegatedQuestion()
    {
        QString error;
        const std::optional<EpiItemBank> bank = EpiItemBank::load(error);
        QVERIFY2(bank.has_value(), qPrintable(error));
        for (int item = 1; item <= 57; ++item) {
            const QString text = bank->statement(item);
            // "никогда не" counts anywhere in the statement, the other forms only at its start,
            // and the comparison is case-sensitive. A "не" further on in a sentence is therefore
            // allowed.
            const bool negated = text.contains(QStringLiteral("никогда не")) || text.startsWith(QStringLiteral("Вы не "))
                                 || text.startsWith(QStringLiteral("Вы никогда")) || text.startsWith(QStringLiteral("Вам не "))
                                 || text.startsWith(QStringLiteral("Вас не "));
            QVERIFY2(!negated, qPrintable(QStringLiteral("%1: %2").arg(item).arg(text)));
        }
    }

    void instructionIsEightLines()
    {
        QString error;
        const std::optional<QStringList> lines = EpiInstruction::load(error);
        QVERIFY2(lines.has_value(), qPrintable(error));
        QCOMPARE(lines->size(), 8);
        // Joined into one text so that the buttons may be named on any of the eight lines.
        const QString text = lines->join(u'\n');
        // It names both answer buttons.
        QVERIFY(text.contains(QStringLiteral("«Да»")));
        QVERIFY(text.contains(QStringLiteral("«Нет»")));
    }

    void badStatementListsAreRefused_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("reason");
        // A shortest plausible statement, repeated. Equal lines are no reason for refusal, so each
        // row below breaks exactly one rule and the expected reason is the only one that applies.
        const QStringList good(57, QStringLiteral("Вы?"));

        // mid(1) drops the first line: 57 - 1 = 56.
        QTest::newRow("56 lines") << good.mid(1) << QStringLiteral("строк 56 вместо 57");
        QTest::newRow("58 lines") << (good + QStringList{QStringLiteral("Вы?")}) << QStringLiteral("строк 58 вместо 57");
        QStringList blank = good;
        blank[20] = QStringLiteral("  ");
        QTest::newRow("blank line 21") << blank << QStringLiteral("строка 21 пуста");
        QStringList tooLong = good;
        // One character over the limit, and on the last line, so a check that stopped early would
        // miss it.
        tooLong[56] = QString(142, u'ы');
        QTest::newRow("142 characters on line 57") << tooLong << QStringLiteral("строка 57 длиннее 141 знаков");
    }
    void badStatementListsAreRefused()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, reason);
        QString error;
        QVERIFY(!EpiItemBank::fromLines(lines, error).has_value());
        // Only the reason must occur, so the message may have other words around it.
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    void longestAllowedStatementIsTaken()
    {
        QStringList lines(57, QStringLiteral("Вы?"));
        // Exactly at the limit of 141, the counterpart of the refused 142; the first and last
        // statements must come back unchanged.
        lines[0] = QString(141, u'ы');
        QString error;
        const std::optional<EpiItemBank> bank = EpiItemBank::fromLines(lines, error);
        QVERIFY2(bank.has_value(), qPrintable(error));
        QCOMPARE(bank->statement(1), lines[0]);
        QCOMPARE(bank->statement(57), QStringLiteral("Вы?"));
    }

    // The five sets of the key cover every item once, so no item goes unscored.
    void keyCoversEveryItemOnce()
    {
        QList<int> all;
        for (auto set : {EpiKey::extraversionYes(), EpiKey::extraversionNo(), EpiKey::neuroticismYes(),
                         EpiKey::sincerityYes(), EpiKey::sincerityNo()})
            all.append(QList<int>(set.begin(), set.end()));
        // Sorting makes the order of the sets irrelevant and keeps repeats: an item in two sets
        // gives 58 entries, a forgotten one 56, and neither equals 1 to 57. There is no set for a
        // neuroticism "Нет", as that scale scores on "Да" alone.
        std::sort(all.begin(), all.end());
        QList<int> expected;
        for (int item = 1; item <= 57; ++item)
            expected.append(item);
        QCOMPARE(all, expected);
    }
};

QTEST_GUILESS_MAIN(TestEpiContent)
#include "TestEpiContent.moc"
