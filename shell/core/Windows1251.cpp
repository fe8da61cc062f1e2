#include "Windows1251.h"

#include <array>

namespace shell {

namespace {

// The characters of the bytes 0x80..0xBF; 0xC0..0xFF are А..я in order and 0x00..0x7F ASCII.
// 0x98, which the code page leaves without a letter, stands for the control character U+0098, as
// in the system's own table and in ICU's: the Linux programs have always written it so.
constexpr std::array<char16_t, 64> upperHalf = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F',
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F',
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407',
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7',
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457',
};

} // namespace

int windows1251Byte(QChar character)
{
    const char16_t ch = character.unicode();
    if (ch < 0x80)
        return ch;
    if (ch >= u'\u0410' && ch <= u'\u044F')
        return 0xC0 + (ch - u'\u0410');
    for (std::size_t i = 0; i < upperHalf.size(); ++i) {
        if (upperHalf[i] == ch)
            return 0x80 + static_cast<int>(i);
    }
    return -1;
}

std::optional<QByteArray> encodeWindows1251(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    // UTF-16 units one by one: a surrogate, paired or lone, has no byte and refuses the text.
    for (const QChar ch : text) {
        const int byte = windows1251Byte(ch);
        if (byte < 0)
            return std::nullopt;
        *out++ = static_cast<char>(byte);
    }
    return bytes;
}

QString decodeWindows1251(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            *out++ = QChar(byte);
        else if (byte < 0xC0)
            *out++ = QChar(upperHalf[byte - 0x80]);
        else
            *out++ = QChar(u'\u0410' + (byte - 0xC0));
    }
    return text;
}

} // namespace shell
