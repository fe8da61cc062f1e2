#include "NameRules.h"

#include "Windows1251.h"

#include <string_view>

namespace shell {

namespace {

// The keys of the US layout in the order of their Russian letters, small and capital.
constexpr char16_t latinKeys[] = u"qwertyuiop[]asdfghjkl;'zxcvbnm,.`QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>~";
constexpr char16_t russianLetters[] = u"йцукенгшщзхъфывапролджэячсмитьбюёЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ";
static_assert(std::size(latinKeys) == std::size(russianLetters));

// The letter keys by X keycode: the top row from Q, the middle row from A with ` after it, the
// bottom row from Z.
struct KeyRow
{
    quint32 firstKeycode;
    std::u16string_view small;
    std::u16string_view capital;
};
constexpr KeyRow letterRows[] = {
    {24, u"йцукенгшщзхъ", u"ЙЦУКЕНГШЩЗХЪ"},
    {38, u"фывапролджэё", u"ФЫВАПРОЛДЖЭЁ"},
    {52, u"ячсмитьбю", u"ЯЧСМИТЬБЮ"},
};

} // namespace

bool acceptsNameChar(int code)
{
    return code == 8 || code == 13 || code == 32 || (code >= 192 && code <= 255);
}

bool acceptsNameChar(QChar ch)
{
    const int code = windows1251Byte(ch);
    return code >= 0 && acceptsNameChar(code);
}

bool acceptsNameText(const QString &text)
{
    for (const QChar ch : text) {
        if (ch == u'\b' || ch == u'\r' || !acceptsNameChar(ch))
            return false;
    }
    return true;
}

bool nameHasLetter(const QString &name)
{
    // The letters the field takes, А..я; no other character makes a name.
    for (const QChar ch : name) {
        if (ch >= u'А' && ch <= u'я')
            return true;
    }
    return false;
}

std::optional<QChar> russianLetterOfKey(quint32 keycode, bool capital)
{
    for (const KeyRow &row : letterRows) {
        if (keycode >= row.firstKeycode && keycode < row.firstKeycode + row.small.size()) {
            const std::size_t i = keycode - row.firstKeycode;
            return QChar(capital ? row.capital[i] : row.small[i]);
        }
    }
    return std::nullopt;
}

QChar typedNameChar(QChar delivered, quint32 keycode, bool shift, bool capsLock, bool keycodesKnown)
{
    if (!keycodesKnown || keycode == 0) {
        const QChar mapped = russianLayoutChar(delivered);
        // A punctuation key came back as a letter: its case shows Shift only.
        if (capsLock && !delivered.isLetter() && mapped.isLetter())
            return mapped.isUpper() ? mapped.toLower() : mapped.toUpper();
        return mapped;
    }
    // Caps Lock shows in the case of a delivered letter; on the punctuation keys it counts beside Shift.
    const bool capital = delivered.isLetter() ? delivered.isUpper() : shift != capsLock;
    return russianLetterOfKey(keycode, capital).value_or(delivered);
}

QChar russianLayoutChar(QChar typed)
{
    for (std::size_t i = 0; i + 1 < std::size(latinKeys); ++i) {
        if (latinKeys[i] == typed.unicode())
            return QChar(russianLetters[i]);
    }
    return typed;
}

} // namespace shell
