#include "TextFileWriter.h"

#include "SaveFallback.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace shell {

namespace {

// The save the user asked for, written straight into the file: created, or emptied if it is
// there, then written. Only where no temporary file can be made beside it, for it gives up the
// whole-or-nothing promise: a write that fails half way leaves the file half written. A file
// that this save created is removed again after a failure.
WriteResult writeInPlace(const QString &path, const QByteArray &bytes)
{
    const bool existed = QFileInfo::exists(path);
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return WriteResult::failure(failureReason(file, errno));
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const QString reason = failureReason(file, errno);
        file.close();
        if (!existed)
            file.remove();
        return WriteResult::failure(reason);
    }
    return WriteResult::success();
}

} // namespace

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
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int systemError = errno;
        if (writeInPlaceAfterOpenFailure(systemError))
            return writeInPlace(path, bytes);
        return WriteResult::failure(failureReason(file, systemError));
    }
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const QString reason = failureReason(file, errno);
        file.cancelWriting();
        return WriteResult::failure(reason);
    }
    errno = 0;
    if (!file.commit()) {
        const int systemError = errno;
        if (writeInPlaceAfterCommitFailure(systemError))
            return writeInPlace(path, bytes);
        return WriteResult::failure(failureReason(file, systemError));
    }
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
