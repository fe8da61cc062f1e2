/*
 * Checks the parser and loader of the questionnaire's items and instruction, both on the content
 * shipped with the program and on synthetic content. The synthetic lists start out valid; a table
 * row then names one edit and the words the resulting error must contain, so a refusal is tied to
 * its cause. The slots over shipped content load it afresh and test the wording with regular
 * expressions. Positions in the lists are zero-based, while line numbers in error messages count
 * from one.
 */
#include "Instruction.h"
#include "ItemBank.h"
#include "ItemContent.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace questionnaire_b;

namespace {

// Where each part of item k sits in well-formed content.
qsizetype numberLine(int item) { return (item - 1) * 6; }
// An item takes six lines counting the separator after it, so for item 60 the number is at index
// 354, the question at 355 and option c) at 358.
qsizetype questionLine(int item) { return numberLine(item) + 1; }
// Options count from 0 for a) to 2 for c); a larger value would land on the separator or in the
// next item.
qsizetype optionLine(int item, int option) { return numberLine(item) + 2 + option; }

// Well-formed content in the real layout, with every question distinct but for the twins 152 and 177.
QStringList wellFormedItems()
{
    QStringList lines;
    for (int item = 1; item <= ItemCount; ++item) {
        // The separator goes before each item except the first, so the list ends on option c) of
        // item 187. That gives 187 * 6 - 1 = 1121 lines, and the rows that append a line rely on
        // that ending.
        if (item > 1)
            lines << QString();
        // Item 177 borrows the number 152 for its question, since the parser demands that these
        // two questions agree and refuses other repeats.
        const int wording = item == 177 ? 152 : item;
        lines << QString::number(item) << QStringLiteral("Вопрос номер %1:").arg(wording)
              << QStringLiteral("a) да") << QStringLiteral("b) не знаю") << QStringLiteral("c) нет");
    }
    return lines;
}

// Valid instruction text for the refusal tests, which address its lines by fixed index. Changing
// the number of lines per advice item shifts those indexes.
QStringList wellFormedInstruction()
{
    QStringList lines;
    for (int i = 1; i <= InstructionOpeningLines; ++i)
        lines << QStringLiteral("Вводная строка %1").arg(i);
    // Six advice items of 3 and 4 lines: 12 + 1 + 21 + 5 separators = 39.
    for (int advice = 1; advice <= InstructionAdviceItems; ++advice) {
        lines << QString() << QStringLiteral("- Совет %1").arg(advice);
        // Odd items get two continuation lines and even ones three, so the items start at indexes
        // 13, 17, 22, 26, 31 and 35.
        for (int k = 0; k < (advice % 2 == 1 ? 2 : 3); ++k)
            lines << QStringLiteral("продолжение совета");
    }
    return lines;
}

enum class Edit { Replace, Remove, Insert };

// Applies one table row to a valid list. Replace and Remove need an existing index, while Insert
// also accepts the list's size and then appends. Remove ignores the text, so its rows pass an
// empty one.
void applyEdit(QStringList &lines, Edit edit, qsizetype index, const QString &text)
{
    switch (edit) {
    case Edit::Replace:
        lines[index] = text;
        break;
    case Edit::Remove:
        lines.remove(index);
        break;
    case Edit::Insert:
        lines.insert(index, text);
        break;
    }
}

} // namespace

// Qt Test can hold an Edit in a data column only if the type is known to the meta-type system. The
// macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Edit)

class TestItemContent : public QObject
{
    Q_OBJECT

private slots:
    // The content shipped in the program passes every structure check.
    void realItemsPassTheLoader()
    {
        const ItemTexts texts = loadItemTexts(itemsResourcePath());
        QVERIFY2(texts.ok(), qPrintable(texts.error));
        QCOMPARE(texts.items.size(), ItemCount);
    }

    void realInstructionPassesTheLoader()
    {
        const shell::ContentLines instruction = loadInstruction();
        QVERIFY2(instruction.ok(), qPrintable(instruction.error));
        QCOMPARE(instruction.lines.size(), InstructionLineCount);
    }

    // The items are shared by women and men, so no wording speaks as a man ("не уверен", "согласен",
    // "одному"); and "не знаю" is no middle for a self-description.
    void realItemsUseNeutralFormsAndRealMiddles()
    {
        // Without the Unicode option \w covers ASCII only, and the lookarounds would not see
        // Cyrillic neighbours: "согласен" would then be found inside "несогласен".
        const QRegularExpression masculine(QStringLiteral("(?<!\\w)(не уверен|согласен|одному|не знаю)(?!\\w)"),
                                           QRegularExpression::UseUnicodePropertiesOption);
        const ItemTexts texts = loadItemTexts(itemsResourcePath());
        // A failed check leaves the slot at once, which keeps the loop below from indexing an item
        // list that is empty after a refusal.
        QVERIFY2(texts.ok(), qPrintable(texts.error));
        for (int item = 1; item <= ItemCount; ++item) {
            const ItemText &shown = texts.items[item - 1];
            for (const QString &text : {shown.question, shown.textA, shown.textB, shown.textC})
                QVERIFY2(!masculine.match(text).hasMatch(), qPrintable(QStringLiteral("%1: %2").arg(item).arg(text)));
        }
    }

    // A stem that already says "sometimes" ("Бывает, что …", "Вам случается …") reads doubly with
    // "часто / иногда / редко" as its options: the frequency belongs in the options alone.
    void realFrequencyItemsAskTheFrequencyOnce()
    {
        // Case is ignored because the word may open the question, as in "Бывает, что …".
        const QRegularExpression sometimes(QStringLiteral("(?<!\\w)(бывает|случается)(?!\\w)"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::UseUnicodePropertiesOption);
        // Anchored at both ends, so the option must be exactly the prefix and one of these words;
        // "a) часто, но не всегда" does not count.
        const QRegularExpression frequency(QStringLiteral("^[abc]\\) (часто|иногда|редко)$"));
        const ItemTexts texts = loadItemTexts(itemsResourcePath());
        QVERIFY2(texts.ok(), qPrintable(texts.error));
        for (int item = 1; item <= ItemCount; ++item) {
            const ItemText &shown = texts.items[item - 1];
            // One pole with a frequency word is enough here. The middle is not consulted, so
            // "иногда" between two other poles does not make the item a frequency item.
            const bool asksFrequency = frequency.match(shown.textA).hasMatch() || frequency.match(shown.textC).hasMatch();
            QVERIFY2(!asksFrequency || !sometimes.match(shown.question).hasMatch(),
                     qPrintable(QStringLiteral("%1: %2").arg(item).arg(shown.question)));
        }
    }

    // The middle answer lies between the two poles. A condition ("смотря какие", "если крюк небольшой")
    // is no point between them: it asks the respondent to answer a different question.
    void realMiddlesAreNoConditions()
    {
        // The stored option keeps its "b) " prefix, so the pattern starts with it. Only a
        // condition that opens the answer is caught; "если" later in the wording passes.
        const QRegularExpression condition(QStringLiteral("^b\\) (смотря|если)(?!\\w)"),
                                           QRegularExpression::UseUnicodePropertiesOption);
        const ItemTexts texts = loadItemTexts(itemsResourcePath());
        QVERIFY2(texts.ok(), qPrintable(texts.error));
        for (int item = 1; item <= ItemCount; ++item) {
            const ItemText &shown = texts.items[item - 1];
            QVERIFY2(!condition.match(shown.textB).hasMatch(), qPrintable(QStringLiteral("%1: %2").arg(item).arg(shown.textB)));
        }
    }

    // When both poles are frequencies ("часто … редко", "обычно … почти никогда"), the middle is one too:
    // "по-разному" or "когда как" between two frequencies reads as a different kind of answer.
    void realFrequencyScalesHaveAFrequencyMiddle()
    {
        const QRegularExpression frequency(QStringLiteral("^[abc]\\) (часто|редко|обычно|почти никогда|иногда|время от времени)$"));
        const ItemTexts texts = loadItemTexts(itemsResourcePath());
        QVERIFY2(texts.ok(), qPrintable(texts.error));
        for (int item = 1; item <= ItemCount; ++item) {
            const ItemText &shown = texts.items[item - 1];
            // Both poles must be frequencies before the middle is judged, unlike the test above,
            // where either one suffices.
            if (!frequency.match(shown.textA).hasMatch() || !frequency.match(shown.textC).hasMatch())
                continue;
            QVERIFY2(frequency.match(shown.textB).hasMatch(), qPrintable(QStringLiteral("%1: %2").arg(item).arg(shown.textB)));
        }
    }

    // Qt Test pairs this with the slot of the same name without "_data" and runs that slot once
    // per row, so the two names must change together.
    void acceptsWellFormedItems_data()
    {
        QTest::addColumn<qsizetype>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("as generated") << questionLine(1) << QStringLiteral("Вопрос номер 1:");
        // The longest question still accepted. The limit counts characters, not bytes: 164 letters
        // "ж" take 328 bytes in UTF-8.
        QTest::newRow("question of 164 characters") << questionLine(60) << QString(MaxQuestionLength, u'ж');
        QTest::newRow("option of 88 characters")
            << optionLine(60, 2) << QStringLiteral("c) ") + QString(MaxOptionLength - 3, u'ж');
    }
    void acceptsWellFormedItems()
    {
        QFETCH(qsizetype, line);
        QFETCH(QString, text);
        QStringList lines = wellFormedItems();
        // The first row writes back the text already there, so it tests the generated list
        // unchanged.
        lines[line] = text;
        const ItemTexts texts = parseItemTexts(lines);
        QVERIFY2(texts.ok(), qPrintable(texts.error));
        QCOMPARE(texts.items.size(), ItemCount);
        // Expected values come from the edited list, so the same checks hold whether or not the
        // row touched item 60, which is at index 59.
        QCOMPARE(texts.items[59].question, lines[questionLine(60)]);
        QCOMPARE(texts.items[59].textC, lines[optionLine(60, 2)]);
        // The last item is read too, and its answer still carries the "a) " prefix.
        QCOMPARE(texts.items[186].textA, QStringLiteral("a) да"));
    }

    void refusesFaultyItems_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<qsizetype>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");

        QTest::newRow("item out of order") << Edit::Replace << numberLine(5) << "6" << "номер вопроса 5";
        // The value is still 7, so this row passes only if the number is compared as written.
        QTest::newRow("number with a leading zero") << Edit::Replace << numberLine(7) << "07" << "номер вопроса 7";
        // With option c) gone, the separator moves up into its place and is reported as a bad
        // prefix.
        QTest::newRow("option line missing") << Edit::Remove << optionLine(10, 2) << "" << "вопрос 10: ответ должен начинаться с «c) »";
        QTest::newRow("prefix without space") << Edit::Replace << optionLine(3, 1) << "b)нечто" << "«b) »";
        QTest::newRow("options swapped") << Edit::Replace << optionLine(3, 0) << "b) да" << "«a) »";
        // The first letter is the Cyrillic "а", which looks the same as the Latin one but is
        // another character.
        QTest::newRow("Cyrillic letter in the prefix") << Edit::Replace << optionLine(4, 0) << "а) да" << "«a) »";
        QTest::newRow("option without wording") << Edit::Replace << optionLine(4, 2) << "c) " << "«c) »";
        QTest::newRow("question too long") << Edit::Replace << questionLine(9)
                                           << QString(MaxQuestionLength + 1, u'ж') << "длиннее 164";
        // The prefix counts towards the limit: 3 characters of "b) " plus 86 letters make 89, one
        // over 88.
        QTest::newRow("option too long") << Edit::Replace << optionLine(9, 1)
                                         << QStringLiteral("b) ") + QString(MaxOptionLength - 2, u'ж') << "длиннее 88";
        QTest::newRow("question missing") << Edit::Replace << questionLine(12) << "" << "у вопроса 12 нет текста";
        // The extra empty line lands at index 114, where the number 20 is expected, so the message
        // speaks of the number.
        QTest::newRow("two empty lines") << Edit::Insert << numberLine(20) << "" << "номер вопроса 20";
        QTest::newRow("no empty line between items") << Edit::Remove << numberLine(20) - 1 << "" << "пустая строка перед вопросом 20";
        QTest::newRow("file ends inside an item") << Edit::Remove << optionLine(187, 2) << "" << "вопрос 187 не полон";
        // The index is 1121, the size of the list, so this edit appends.
        QTest::newRow("empty line at the end") << Edit::Insert << optionLine(187, 2) + 1 << "" << "лишние строки";
        QTest::newRow("text after item 187") << Edit::Insert << optionLine(187, 2) + 1 << "188" << "лишние строки";
        QTest::newRow("repeated question") << Edit::Replace << questionLine(40) << "Вопрос номер 39:" << "вопрос 40 повторяет вопрос 39";
        // The number 1177 belongs to no item, so the new wording breaks the match with 152 without
        // repeating another question.
        QTest::newRow("twin question reworded") << Edit::Replace << questionLine(177) << "Вопрос номер 1177:" << "152 и 177";
        QTest::newRow("a third copy of the twin") << Edit::Replace << questionLine(180) << "Вопрос номер 152:" << "вопрос 180 повторяет вопрос 152";
    }
    void refusesFaultyItems()
    {
        QFETCH(Edit, edit);
        QFETCH(qsizetype, line);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        QStringList lines = wellFormedItems();
        applyEdit(lines, edit, line, text);
        const ItemTexts texts = parseItemTexts(lines);
        QVERIFY(!texts.ok());
        // A refusal yields no items at all, not even the ones read before the fault.
        QVERIFY(texts.items.isEmpty());
        QVERIFY2(texts.error.contains(reason), qPrintable(texts.error));
    }

    void refusesTooFewItems_data()
    {
        QTest::addColumn<int>("items");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("186") << 186;
    }
    void refusesTooFewItems()
    {
        QFETCH(int, items);
        // Cuts after option c) of the last item kept: 1 gives 5 lines and 186 gives 1115. Zero
        // needs its own case because 0 * 6 - 1 is -1, which mid() takes as "to the end" and would
        // return the full list.
        const QStringList lines = wellFormedItems().mid(0, items == 0 ? 0 : items * 6 - 1);
        const ItemTexts texts = parseItemTexts(lines);
        QVERIFY2(texts.error.contains(QStringLiteral("вопросов %1 вместо 187").arg(items)), qPrintable(texts.error));
    }

    // Faulty content on disk reaches the caller as a message naming the file; the bank keeps
    // what it held.
    void faultyFileLeavesTheBankAlone()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList lines = wellFormedItems();
        lines[optionLine(100, 1)] = QStringLiteral("b)");
        const QString path = dir.filePath(QStringLiteral("items.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((lines.join(u'\n') + u'\n').toUtf8());
        // Closing flushes the buffered text, so the loader below finds the complete file.
        file.close();

        ItemBank bank;
        // Item 1 comes long before the faulty item 100, so this marker would be lost if the bank
        // were filled while the file is still being read.
        bank.item(1).question = QStringLiteral("прежний текст");
        const QString error = FillItemBank(bank, path);
        QVERIFY2(error.contains(path) && error.contains(QStringLiteral("строка %1").arg(optionLine(100, 1) + 1)),
                 qPrintable(error));
        QCOMPARE(bank.item(1).question, QStringLiteral("прежний текст"));
        QCOMPARE(bank.item(3).pointsA, 0);

        QVERIFY(FillItemBank(bank, dir.filePath(QStringLiteral("missing.txt"))).contains(QStringLiteral("missing.txt")));
    }

    void refusesFaultyInstruction_data()
    {
        QTest::addColumn<Edit>("edit");
        // Plain numbers in this column are cast in the rows because Qt Test compares a value's
        // type with the column's; on 64-bit platforms a bare 14 is an int and would not match.
        QTest::addColumn<qsizetype>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        // Lines (0-based): 0..11 opening, 12 empty, 13 "- Совет 1", 16 empty, 17 "- Совет 2".
        QTest::newRow("a line short") << Edit::Remove << qsizetype(14) << "" << "строк 38 вместо 39";
        QTest::newRow("a line too many") << Edit::Insert << qsizetype(14) << "ещё" << "строк 40 вместо 39";
        QTest::newRow("empty opening line") << Edit::Replace << qsizetype(5) << "" << "строка 6";
        QTest::newRow("opening runs on") << Edit::Replace << qsizetype(12) << "ещё вводная" << "строка 13";
        QTest::newRow("advice without its dash") << Edit::Replace << qsizetype(17) << "Совет 2" << "«- »";
        QTest::newRow("advice without an empty line before it") << Edit::Replace << qsizetype(15) << "- Совет" << "без пустой строки";
        QTest::newRow("two empty lines") << Edit::Replace << qsizetype(17) << "" << "две пустые строки";
        QTest::newRow("empty last line") << Edit::Replace << qsizetype(38) << "" << "в конце";
    }
    void refusesFaultyInstruction()
    {
        QFETCH(Edit, edit);
        QFETCH(qsizetype, line);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        QStringList lines = wellFormedInstruction();
        QCOMPARE(lines.size(), InstructionLineCount);
        // The unedited text must pass first, so that the problem found below can come only from
        // the edit.
        QVERIFY(instructionShapeProblem(lines).isEmpty());
        applyEdit(lines, edit, line, text);
        const QString problem = instructionShapeProblem(lines);
        // An empty result means no problem was found, so a fault that goes unnoticed fails here as
        // well.
        QVERIFY2(problem.contains(reason), qPrintable(problem));
    }

    void refusesFiveOrSevenAdviceItems()
    {
        QStringList five = wellFormedInstruction();
        // Join advice 5 to advice 4: the separator and the dash go, the count stays 39.
        const qsizetype fifth = five.indexOf(QStringLiteral("- Совет 5"));
        // Index 30 is the separator and 31 the heading of advice 5. Both become continuation
        // lines, so the line count check still passes and the advice count is what gets reported.
        five[fifth - 1] = QStringLiteral("продолжение");
        five[fifth] = QStringLiteral("продолжение");
        QVERIFY(instructionShapeProblem(five).contains(QStringLiteral("советов 5 вместо 6")));

        QStringList seven = wellFormedInstruction();
        // Split advice 6 (lines 35..38): "- Совет 6", …, "", "- Совет 7".
        seven[37] = QString();
        seven[38] = QStringLiteral("- Совет 7");
        QVERIFY(instructionShapeProblem(seven).contains(QStringLiteral("советов 7 вместо 6")));
    }
};

// Supplies a main() with a QCoreApplication, so the tests run without a display. The moc output is
// included after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestItemContent)
#include "TestItemContent.moc"
