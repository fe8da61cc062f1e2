// The Windows-1251 conversion against the table of the code page, on Linux and under Wine alike:
// every byte's character converts to that byte, and every other character refuses the text, never
// a look-alike or a '?'. Where Qt has ICU (Linux), also against ICU's converter.
#include "Windows1251.h"
#include "Windows1251Table.h"

#include <QStringEncoder>
#include <QTest>

using shell::decodeWindows1251;
using shell::encodeWindows1251;
using testing::windows1251ByteOf;
using testing::windows1251Upper;

class TestWindows1251 : public QObject
{
    Q_OBJECT

private slots:
    void everyByteOfTheCodePage()
    {
        QString text;
        QByteArray bytes;
        for (int byte = 0; byte < 256; ++byte) {
            const char16_t ch = byte < 0x80 ? char16_t(byte) : windows1251Upper[byte - 0x80];
            const std::optional<QByteArray> one = encodeWindows1251(QString(QChar(ch)));
            QVERIFY2(one, qPrintable(QStringLiteral("U+%1 refused").arg(int(ch), 4, 16, QChar(u'0'))));
            QCOMPARE(*one, QByteArray(1, char(byte)));
            text += QChar(ch);
            bytes += char(byte);
        }
        // The same characters as one text, in order, and back.
        QCOMPARE(encodeWindows1251(text), std::optional<QByteArray>(bytes));
        QCOMPARE(decodeWindows1251(bytes), text);
    }

    void everyOtherCharacterIsRefused()
    {
        int refused = 0;
        for (int unit = 0x80; unit <= 0xFFFF; ++unit) {
            if (windows1251ByteOf(char16_t(unit)) >= 0)
                continue;
            const std::optional<QByteArray> bytes = encodeWindows1251(QString(QChar(char16_t(unit))));
            QVERIFY2(!bytes, qPrintable(QStringLiteral("U+%1 became %2").arg(unit, 4, 16, QChar(u'0'))
                                            .arg(QString::fromLatin1(bytes->toHex()))));
            ++refused;
        }
        QCOMPARE(refused, 0xFF80 - 128); // all but the 128 characters of the bytes above ASCII
    }

    // The files written before this converter existed came from ICU's: the same bytes, the same
    // refusals. One exception: ICU holds a lone high surrogate back for the low one that never
    // comes and, at the end of a text, drops it without an error, a character lost from the file;
    // ours refuses it (refusesTheWholeText).
    void agreesWithIcu()
    {
        QStringEncoder probe("windows-1251");
        if (!probe.isValid())
            QSKIP("this Qt has no ICU");
        for (int unit = 0; unit <= 0xFFFF; ++unit) {
            if (QChar::isHighSurrogate(char16_t(unit)))
                continue;
            const QString text{QChar(char16_t(unit))};
            QStringEncoder icu("windows-1251");
            const QByteArray expected = icu.encode(text);
            const std::optional<QByteArray> ours = encodeWindows1251(text);
            const auto name = QStringLiteral("U+%1").arg(unit, 4, 16, QChar(u'0'));
            QVERIFY2(ours.has_value() != icu.hasError(), qPrintable(name));
            if (ours)
                QVERIFY2(*ours == expected, qPrintable(name));
        }
    }

    void refusesTheWholeText_data()
    {
        QTest::addColumn<QString>("text");
        // Characters a converter could write a look-alike for, and one of each other kind.
        QTest::newRow("e with diaeresis, best fit е") << QStringLiteral("Пётр Алёнушкин ë");
        QTest::newRow("minus sign, best fit hyphen") << QStringLiteral("F1 \u2212 5");
        QTest::newRow("fullwidth A") << QStringLiteral("\uFF21");
        QTest::newRow("A with grave") << QStringLiteral("\u00C0");
        QTest::newRow("emoji, a surrogate pair") << QStringLiteral("Иванов \U0001F600");
        QTest::newRow("lone high surrogate") << QString(QChar(char16_t(0xD800)));
        QTest::newRow("lone low surrogate") << (QStringLiteral("я") + QChar(char16_t(0xDC00)));
        QTest::newRow("replacement character") << QStringLiteral("\uFFFD");
    }
    void refusesTheWholeText()
    {
        QFETCH(QString, text);
        QVERIFY(!encodeWindows1251(text));
    }

    void keepsWhatIsThere_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QString() << QByteArray();
        // A question mark is the system's own default character: it must not count as a refusal.
        QTest::newRow("question mark") << QStringLiteral("Да?") << QByteArray("\xc4\xe0?");
        QTest::newRow("zero character kept") << QString(QChar(u'\0')) << QByteArray(1, '\0');
        QTest::newRow("CR LF and tab") << QStringLiteral("\t\r\n") << QByteArray("\t\r\n");
    }
    void keepsWhatIsThere()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(encodeWindows1251(text), std::optional<QByteArray>(bytes));
    }
};

QTEST_APPLESS_MAIN(TestWindows1251)
#include "TestWindows1251.moc"
