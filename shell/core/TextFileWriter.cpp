#include "TextFileWriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace shell {

WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    // A save replaces the target by renaming a finished temporary file over it. Done on a device
    // node or a folder that would destroy it, so only regular files (or new names) are written.
    if (target.exists() && !target.isFile()) {
        return WriteResult::failure(
            QCoreApplication::translate("shell", "«%1» не является обычным файлом").arg(path));
    }

    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk, a size limit) shows in the count written
    // instead of vanishing in a later flush that reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return WriteResult::failure(file.errorString());
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int systemError = errno;
        const QString reason = file.error() != QFileDevice::NoError || systemError == 0
                                   ? file.errorString()
                                   : qt_error_string(systemError);
        file.cancelWriting();
        return WriteResult::failure(reason);
    }
    if (!file.commit())
        return WriteResult::failure(file.errorString());
    return WriteResult::success();
}

WriteResult writeWindows1251Lines(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        const std::optional<QByteArray> encoded = encodeWindows1251(line);
        if (!encoded) {
            return WriteResult::failure(QCoreApplication::translate(
                "shell", "Текст содержит символы, которые нельзя сохранить в кодировке Windows-1251"));
        }
        bytes += *encoded;
        bytes += "\r\n";
    }
    return writeFileAtomically(path, bytes);
}

} // namespace shell
