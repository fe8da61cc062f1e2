#include "ContentResource.h"

#include "TextFileWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

namespace shell {

namespace {

QString contentError(const QString &resourcePath, const QString &reason)
{
    return QCoreApplication::translate("shell", "Ошибка в содержимом программы (%1): %2")
        .arg(resourcePath, reason);
}

} // namespace

bool isWindows1251Text(const QString &text)
{
    return encodeWindows1251(text).has_value();
}

ContentLines loadContentLines(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, contentError(resourcePath, file.errorString())};

    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(file.readAll());
    if (decoder.hasError())
        return {{}, contentError(resourcePath, QStringLiteral("не UTF-8"))};

    QStringList lines = text.split(u'\n');
    // A final line end does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    // The whole text through one encoder: a line end is always encodable, so the text is exactly
    // when every line is. Only a refused text is gone through line by line, for the line's number.
    if (!isWindows1251Text(text)) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (!isWindows1251Text(lines[i])) {
                return {{}, contentError(resourcePath,
                                         QStringLiteral("строка %1 не представима в Windows-1251").arg(i + 1))};
            }
        }
    }
    return {lines, {}};
}

} // namespace shell
