/*
 * Splits saved bytes into decoded lines in two passes: the first checks the bytes and counts the
 * line ends, the second cuts, relying on what the first established. A refusal carries no lines at
 * all.
 */
#include "TextFileReader.h"

#include "Windows1251.h"

#include <QCoreApplication>

namespace shell {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("shell", text);
}

// Needs the byte unsigned: as a signed char, Cyrillic codes from 0xC0 up would be negative and
// fall below 0x20.
bool isForbiddenControl(unsigned char byte)
{
    return (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7F;
}

} // namespace

LinesRead readWindows1251Lines(const QByteArray &bytes)
{
    if (bytes.size() > MaxReadBackSize)
        return {{}, tr("файл больше 64 КБ")};
    if (bytes.isEmpty())
        return {{}, tr("пустой файл")};

    int crlf = 0;
    int lfAlone = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (isForbiddenControl(byte))
            return {{}, tr("двоичные данные, а не текст")};
        if (byte == '\r') {
            if (i + 1 >= bytes.size() || bytes[i + 1] != '\n')
                return {{}, i + 1 >= bytes.size() ? tr("файл обрывается посреди конца строки")
                                                  : tr("одиночный знак CR посреди строки")};
            ++crlf;
            // Steps over the pair's LF, which would otherwise count as a lone one and make a CR LF
            // file look mixed.
            ++i;
        } else if (byte == '\n') {
            ++lfAlone;
        }
    }
    if (bytes.back() != '\n')
        return {{}, tr("файл обрывается: последняя строка без конца строки")};
    if (crlf > 0 && lfAlone > 0)
        return {{}, tr("концы строк смешаны: и CR LF, и LF")};

    const QByteArray separator = crlf > 0 ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    QStringList lines;
    qsizetype start = 0;
    // The bytes end with the one separator in use, so indexOf cannot miss: "A\r\n\r\n" gives ends
    // 1 and 3, hence "A" and an empty line.
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf(separator, start);
        lines << decodeWindows1251(bytes.mid(start, end - start));
        start = end + separator.size();
    }
    return {lines, {}};
}

} // namespace shell
