/*
 * Checks the rules for a name as plain functions, with no widget involved: which characters and
 * whole texts are accepted, whether a name contains a letter, how long it may be, and which
 * Russian letter a key stands for. Translation and filtering are separate steps: the layout
 * functions may yield ё, and the filter then refuses it. The key tests go from the delivered
 * character alone to the physical key, then add Shift and Caps Lock. The tests share no state, and
 * the tables feed the slots named after them.
 */
#include "NameRules.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using shell::acceptsNameChar;
using shell::acceptsNameText;
using shell::nameHasLetter;
using shell::russianLayoutChar;

class TestNameRules : public QObject
{
    Q_OBJECT

private slots:
    void filterOnEveryWindows1251Code();
    void filterOnCharacters_data();
    void filterOnCharacters();
    void pastedText_data();
    void pastedText();
    void nameNeedsALetter_data();
    void nameNeedsALetter();
    void longestNameMakesAFileName();
    void russianLayout_data();
    void russianLayout();
    void russianLayoutCoversEveryLetterKey();
    void typedByPhysicalKey_data();
    void typedByPhysicalKey();
    void shiftAndCapsLock_data();
    void shiftAndCapsLock();
};

void TestNameRules::filterOnEveryWindows1251Code()
{
    // The loop runs one step past each end of the byte range, so -1 and 256 must be refused as
    // well and not wrap round to a valid code.
    for (int code = -1; code <= 256; ++code) {
        // 8, 13 and 32 are Backspace, Enter and space; 192 to 255 are А to я in Windows-1251. Ё
        // (168) and ё (184) lie outside that block, which is why they are refused.
        const bool expected = code == 8 || code == 13 || code == 32 || (code >= 192 && code <= 255);
        // The message carries the code, since a failure inside the loop would not otherwise tell
        // which one broke.
        QVERIFY2(acceptsNameChar(code) == expected, qPrintable(QString::number(code)));
    }
}

void TestNameRules::filterOnCharacters_data()
{
    QTest::addColumn<QChar>("ch");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("А") << QChar(u'А') << true;
    QTest::newRow("я") << QChar(u'я') << true;
    QTest::newRow("Я") << QChar(u'Я') << true;
    QTest::newRow("space") << QChar(u' ') << true;
    // Backspace and Enter pass here because they are keys the field must let through; inside a
    // pasted text both are refused.
    QTest::newRow("Backspace") << QChar(u'\b') << true;
    QTest::newRow("Enter") << QChar(u'\r') << true;
    QTest::newRow("Ё") << QChar(u'Ё') << false;
    QTest::newRow("ё") << QChar(u'ё') << false;
    QTest::newRow("Latin a") << QChar(u'a') << false;
    QTest::newRow("digit") << QChar(u'7') << false;
    QTest::newRow("hyphen") << QChar(u'-') << false;
    QTest::newRow("apostrophe") << QChar(u'\'') << false;
    QTest::newRow("slash") << QChar(u'/') << false;
    QTest::newRow("tab") << QChar(u'\t') << false;
    // Code 10 is refused although 13 is accepted: only the character the Enter key delivers
    // passes.
    QTest::newRow("line feed") << QChar(u'\n') << false;
    QTest::newRow("escape") << QChar(u'\x1b') << false;
    // It looks like a space but is a different code, and only 32 passes.
    QTest::newRow("no-break space (160 in the code page)") << QChar(u'\u00A0') << false;
    // Code 192 in Latin-1 but not in Windows-1251: a filter on the wrong code page would take it.
    QTest::newRow("À") << QChar(u'À') << false;
    QTest::newRow("ÿ (255 in Latin-1)") << QChar(u'ÿ') << false;
    // It has a Windows-1251 code, 179, but below the accepted block, so being Cyrillic is not
    // enough.
    QTest::newRow("Ukrainian і") << QChar(u'і') << false;
    QTest::newRow("Greek alpha") << QChar(u'α') << false;
    QTest::newRow("euro sign") << QChar(u'€') << false;
    // An emoji is two QChars, judged one at a time; neither half may pass.
    QTest::newRow("surrogate half") << QChar(u'\xD83D') << false;
}

void TestNameRules::filterOnCharacters()
{
    QFETCH(QChar, ch);
    QFETCH(bool, accepted);
    QCOMPARE(acceptsNameChar(ch), accepted);
}

void TestNameRules::pastedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("name") << QStringLiteral("Иванов Иван") << true;
    QTest::newRow("spaces around") << QStringLiteral("  Петров  ") << true;
    // An empty text has nothing to refuse, so it is accepted here. That a name is present at all
    // is for nameHasLetter to tell.
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("Latin") << QStringLiteral("Ivanov") << false;
    QTest::newRow("one Latin letter") << QStringLiteral("Ивaнов") << false; // Latin a
    QTest::newRow("ё") << QStringLiteral("Семёнов") << false;
    QTest::newRow("path separator") << QStringLiteral("Иванов/Пётр") << false;
    QTest::newRow("line break") << QStringLiteral("Иванов\nИван") << false;
    // The single-character filter takes this code as a key, so the text check must be stricter
    // than running that filter over each character.
    QTest::newRow("Enter in text") << QStringLiteral("Иванов\r") << false;
    QTest::newRow("Backspace in text") << QStringLiteral("Иванов\b") << false;
    QTest::newRow("emoji") << QStringLiteral("Иванов 🙂") << false;
}

void TestNameRules::pastedText()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(acceptsNameText(text), accepted);
}

void TestNameRules::nameNeedsALetter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("present");
    QTest::newRow("name") << QStringLiteral("Иванов Иван") << true;
    QTest::newRow("one letter") << QStringLiteral("Я") << true;
    // А and я are the two ends of the accepted block, 192 and 255, where an off-by-one comparison
    // would show.
    QTest::newRow("first letter А") << QStringLiteral("А") << true;
    QTest::newRow("last letter я") << QStringLiteral("я") << true;
    QTest::newRow("letter after spaces") << QStringLiteral("   ж") << true;
    QTest::newRow("letter before spaces") << QStringLiteral("ж   ") << true;
    QTest::newRow("empty") << QString() << false;
    // The field accepts spaces, so a text can pass the filter and still be no name.
    QTest::newRow("one space") << QStringLiteral(" ") << false;
    QTest::newRow("spaces alone") << QStringLiteral("     ") << false;
    // Characters the field never takes do not make a name either.
    QTest::newRow("no-break spaces") << QStringLiteral("\u00A0\u00A0") << false;
    QTest::newRow("digits") << QStringLiteral("12") << false;
    // Ё does not count as a letter here, in step with the filter that refuses it.
    QTest::newRow("Ё") << QStringLiteral("Ё") << false;
}

void TestNameRules::nameNeedsALetter()
{
    QFETCH(QString, name);
    QTEST(nameHasLetter(name), "present");
}

// DarmikEPI proposes the name with ".txt" as the file name: the longest name the field takes, all
// of it letters (two bytes each in UTF-8), still names a file; had the cap been one more, it would
// pass the 255 bytes a file name may have.
void TestNameRules::longestNameMakesAFileName()
{
    const QString longest = QString(shell::MaxNameLength, u'Я') + QStringLiteral(".txt");
    // With 125 letters this is 2 * 125 + 4 = 254 bytes, and one more letter makes 256. The two
    // checks together allow no other cap: 124 would fail the second, 126 the first.
    QCOMPARE_LE(longest.toUtf8().size(), 255);
    QCOMPARE_GT((u'Я' + longest).toUtf8().size(), 255);

    // The directory and the file in it are removed when the test ends. It is declared before the
    // file, so the file is closed first.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(longest));
    // Creating the file puts the byte count to the test on a real file system.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write("\r\n"), 2);
}

void TestNameRules::russianLayout_data()
{
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QChar>("expected");
    QTest::newRow("q") << QChar(u'q') << QChar(u'й');
    QTest::newRow("Q") << QChar(u'Q') << QChar(u'Й');
    QTest::newRow("f") << QChar(u'f') << QChar(u'а');
    QTest::newRow("m") << QChar(u'm') << QChar(u'ь');
    QTest::newRow("z") << QChar(u'z') << QChar(u'я');
    QTest::newRow("P") << QChar(u'P') << QChar(u'З');
    QTest::newRow("[") << QChar(u'[') << QChar(u'х');
    QTest::newRow("{") << QChar(u'{') << QChar(u'Х');
    QTest::newRow("]") << QChar(u']') << QChar(u'ъ');
    QTest::newRow("}") << QChar(u'}') << QChar(u'Ъ');
    QTest::newRow(";") << QChar(u';') << QChar(u'ж');
    QTest::newRow(":") << QChar(u':') << QChar(u'Ж');
    QTest::newRow("'") << QChar(u'\'') << QChar(u'э');
    QTest::newRow("\"") << QChar(u'"') << QChar(u'Э');
    QTest::newRow(",") << QChar(u',') << QChar(u'б');
    QTest::newRow("<") << QChar(u'<') << QChar(u'Б');
    QTest::newRow(".") << QChar(u'.') << QChar(u'ю');
    QTest::newRow(">") << QChar(u'>') << QChar(u'Ю');
    // The mapping follows the keyboard, not the filter: it yields ё although a name may not
    // contain it.
    QTest::newRow("`") << QChar(u'`') << QChar(u'ё');
    QTest::newRow("~") << QChar(u'~') << QChar(u'Ё');
    // Letters that are already Cyrillic come back unchanged, so text from a Russian layout is not
    // translated twice.
    QTest::newRow("Cyrillic stays") << QChar(u'ж') << QChar(u'ж');
    QTest::newRow("capital Cyrillic stays") << QChar(u'Ы') << QChar(u'Ы');
    QTest::newRow("space stays") << QChar(u' ') << QChar(u' ');
    QTest::newRow("digit stays") << QChar(u'5') << QChar(u'5');
    QTest::newRow("slash stays") << QChar(u'/') << QChar(u'/');
    QTest::newRow("hyphen stays") << QChar(u'-') << QChar(u'-');
    QTest::newRow("Backspace stays") << QChar(u'\b') << QChar(u'\b');
}

void TestNameRules::russianLayout()
{
    QFETCH(QChar, typed);
    QFETCH(QChar, expected);
    QCOMPARE(russianLayoutChar(typed), expected);
}

// Every Latin letter becomes a distinct Cyrillic letter, small to small and capital to capital,
// so the whole alphabet can be typed on a Latin keyboard.
void TestNameRules::russianLayoutCoversEveryLetterKey()
{
    // A set keeps one copy of each letter, so two keys giving the same letter would leave it short
    // of the final count.
    QSet<QChar> produced;
    for (char16_t c = u'a'; c <= u'z'; ++c) {
        const QChar small = russianLayoutChar(QChar(c));
        const QChar capital = russianLayoutChar(QChar(c).toUpper());
        // Being accepted alone would let a space through; isLower() makes sure the result is a
        // letter, and a small one.
        QVERIFY(acceptsNameChar(small) && small.isLower());
        QCOMPARE(capital, small.toUpper());
        produced.insert(small);
    }
    // The 26 Latin letters leave six Russian ones over, which sit on these punctuation keys: 26 +
    // 6 = 32.
    for (const QChar key : QStringLiteral("[];',."))
        produced.insert(russianLayoutChar(key));
    QCOMPARE(produced.size(), 32); // а..я: every letter the filter takes
}

// X keycodes of a standard keyboard: q 24, [ 34, a 38, ' 48, ` 49, z 52, . 60, / 61, 2 11, space 65.
void TestNameRules::typedByPhysicalKey_data()
{
    QTest::addColumn<QChar>("delivered");
    QTest::addColumn<uint>("keycode");
    QTest::addColumn<bool>("shift");
    // False means the keycode cannot be relied on, and the delivered character alone decides.
    QTest::addColumn<bool>("keycodesKnown");
    QTest::addColumn<QChar>("expected");
    QTest::newRow("US layout, q key") << QChar(u'q') << 24u << false << true << QChar(u'й');
    QTest::newRow("US layout, Shift+q") << QChar(u'Q') << 24u << true << true << QChar(u'Й');
    QTest::newRow("US layout, [ key") << QChar(u'[') << 34u << false << true << QChar(u'х');
    QTest::newRow("US layout, Shift+' key") << QChar(u'"') << 48u << true << true << QChar(u'Э');
    // The key's place wins over its character: keycode 29 gives н, where z taken by character
    // would give я.
    QTest::newRow("German layout, z on the y key") << QChar(u'z') << 29u << false << true << QChar(u'н');
    QTest::newRow("Russian layout, й") << QChar(u'й') << 24u << false << true << QChar(u'й');
    QTest::newRow("Russian layout, ю on the . key") << QChar(u'ю') << 60u << false << true << QChar(u'ю');
    // Key 61 bears no Russian letter, so the full stop stays. Taken by character it would turn
    // into ю, as the row for unknown keycodes shows.
    QTest::newRow("Russian layout, . on the slash key") << QChar(u'.') << 61u << false << true << QChar(u'.');
    // The same holds for the quotation mark: on key 11 it is kept, on key 48 it becomes Э.
    QTest::newRow("Russian layout, \" on the 2 key") << QChar(u'"') << 11u << true << true << QChar(u'"');
    QTest::newRow("space") << QChar(u' ') << 65u << false << true << QChar(u' ');
    QTest::newRow("Backspace") << QChar(u'\b') << 22u << false << true << QChar(u'\b');
    QTest::newRow("unknown keycodes: by character") << QChar(u'.') << 61u << false << false << QChar(u'ю');
    // A keycode of 0 means none was given, so the character decides even where keycodes are known.
    QTest::newRow("no keycode: by character") << QChar(u'q') << 0u << false << true << QChar(u'й');
}

void TestNameRules::typedByPhysicalKey()
{
    QFETCH(QChar, delivered);
    QFETCH(uint, keycode);
    QFETCH(bool, shift);
    QFETCH(bool, keycodesKnown);
    QFETCH(QChar, expected);
    // Caps Lock is fixed at false here; its effect is covered by shiftAndCapsLock.
    QCOMPARE(shell::typedNameChar(delivered, keycode, shift, false, keycodesKnown), expected);
}

// Keys as a US keyboard delivers them with Shift and Caps Lock; the Russian layout gives capitals
// with either and small letters with both, on the punctuation keys of Х Ъ Ж Э Б Ю Ё as on the
// Latin letter keys. X keycodes: ; 47, e 26, r 27, j 44, d 40, space 65, ' 48, l 46, f 41, h 43;
// [ 34, ] 35, , 59, . 60, ` 49, 1 10, / 61.
void TestNameRules::shiftAndCapsLock_data()
{
    QTest::addColumn<QString>("delivered");
    QTest::addColumn<QList<int>>("keycodes"); // empty: the platform names no keys
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("capsLock");
    QTest::addColumn<QString>("expected");
    // One keycode for each delivered character, in order: 47 is the key of ж, 26 of у, 27 of к,
    // and 65 the space between the words.
    const QList<int> name{47, 26, 27, 44, 40, 65, 48, 46, 26, 41, 43, 46};
    const QList<int> six{34, 35, 47, 48, 59, 60};
    QTest::newRow("neither") << ";erjd 'lefhl" << name << false << false << "жуков эдуард";
    QTest::newRow("Shift") << ":ERJD \"LEFHL" << name << true << false << "ЖУКОВ ЭДУАРД";
    // Caps Lock raises the Latin letters but still delivers ';' and not ':', so the Ж has to come
    // from the Caps Lock state.
    QTest::newRow("Caps Lock") << ";ERJD 'LEFHL" << name << false << true << "ЖУКОВ ЭДУАРД";
    // Here ':' arrives beside small letters. By itself it would stand for Ж, so Caps Lock must
    // turn it back to ж.
    QTest::newRow("Caps Lock and Shift") << ":erjd \"lefhl" << name << true << true << "жуков эдуард";
    QTest::newRow("Caps Lock, the six punctuation keys") << "[];',." << six << false << true << "ХЪЖЭБЮ";
    QTest::newRow("Caps Lock and Shift, the six") << "{}:\"<>" << six << true << true << "хъжэбю";
    QTest::newRow("Caps Lock, the key of ё") << "`" << QList<int>{49} << false << true << "Ё";
    // Caps Lock changes only keys that bear a letter; these two keep their characters.
    QTest::newRow("Caps Lock leaves a digit and /") << "1/" << QList<int>{10, 61} << false << true << "1/";
    // Under the Russian layout itself the delivered letter already has its case.
    QTest::newRow("Caps Lock, Russian layout") << "ЖУ" << QList<int>{47, 26} << false << true << "ЖУ";
    QTest::newRow("Caps Lock, Russian layout, Shift") << "жу" << QList<int>{47, 26} << true << true << "жу";
    // Without keycodes the Caps Lock state still counts, and the result matches the row with
    // keycodes.
    QTest::newRow("Caps Lock, by character") << ";ERJD 'LEFHL" << QList<int>{} << false << true << "ЖУКОВ ЭДУАРД";
    QTest::newRow("Caps Lock and Shift, by character") << ":erjd \"lefhl" << QList<int>{} << true << true
                                                       << "жуков эдуард";
}

void TestNameRules::shiftAndCapsLock()
{
    QFETCH(QString, delivered);
    QFETCH(QList<int>, keycodes);
    QFETCH(bool, shift);
    QFETCH(bool, capsLock);
    QString typed;
    for (qsizetype i = 0; i < delivered.size(); ++i) {
        // The list is either empty or as long as the delivered text, because it is indexed by the
        // same position. Empty gives keycode 0 and, in the call below, keycodes marked as unknown.
        const quint32 keycode = keycodes.isEmpty() ? 0 : quint32(keycodes.at(i));
        typed += shell::typedNameChar(delivered.at(i), keycode, shift, capsLock, !keycodes.isEmpty());
    }
    QTEST(typed, "expected");
}

// The rules handle only characters, strings and a file, so the application is started without a
// GUI. A test that creates a widget would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestNameRules)
#include "TestNameRules.moc"
