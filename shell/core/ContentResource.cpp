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
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].endsWith(u'\r'))
            lines[i].chop(1);
        if (!isWindows1251Text(lines[i])) {
            return {{}, contentError(resourcePath,
                                     QStringLiteral("строка %1 не представима в Windows-1251").arg(i + 1))};
        }
    }
    return {lines, {}};
}

} // namespace shell
