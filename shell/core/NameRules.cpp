#include "NameRules.h"

#include <QStringEncoder>

namespace shell {

namespace {

// -1 when the character has no byte in Windows-1251.
int windows1251Code(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < 0x80)
        return u;
    if (u >= 0x0410 && u <= 0x044F)
        return 0xC0 + (u - 0x0410);
    QStringEncoder encoder("windows-1251");
    const QByteArray bytes = encoder.encode(QStringView(&ch, 1));
    if (encoder.hasError() || bytes.size() != 1)
        return -1;
    return static_cast<unsigned char>(bytes.at(0));
}

// The keys of the US layout in the order of their Russian letters, small and capital.
constexpr char16_t latinKeys[] = u"qwertyuiop[]asdfghjkl;'zxcvbnm,.`QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>~";
constexpr char16_t russianLetters[] = u"йцукенгшщзхъфывапролджэячсмитьбюёЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ";
static_assert(std::size(latinKeys) == std::size(russianLetters));

} // namespace

bool acceptsNameChar(int code)
{
    return code == 8 || code == 13 || code == 32 || (code >= 192 && code <= 255);
}

bool acceptsNameChar(QChar ch)
{
    const int code = windows1251Code(ch);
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

QChar russianLayoutChar(QChar typed)
{
    for (std::size_t i = 0; i + 1 < std::size(latinKeys); ++i) {
        if (latinKeys[i] == typed.unicode())
            return QChar(russianLetters[i]);
    }
    return typed;
}

} // namespace shell
