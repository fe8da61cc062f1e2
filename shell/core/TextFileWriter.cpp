#include "TextFileWriter.h"

#include "SaveFallback.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace shell {

namespace {

// Puts back what an in-place save changed in an existing file: the bytes it wrote over, and the
// length the file had. On a filesystem that overwrites in place these bytes only go back where
// they were, so this needs no room that the file did not hold before.
void putBack(QFile &file, const QByteArray &overwritten, qint64 oldSize)
{
    if (file.seek(0))
        file.write(overwritten);
    file.resize(oldSize);
}

// A new file made by the save itself, where no temporary file can be made for it. Room for it
// is reserved first; a file that this save created is removed again after a failure.
WriteResult createInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    errno = 0;
    // Only a file that this save creates may be removed after a failure: never one that another
    // program put there meanwhile.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return WriteResult::failure(failureReason(file, errno));
    QString reason = reserveSpace(file, bytes.size());
    if (reason.isEmpty()) {
        errno = 0;
        if (file.write(bytes) == bytes.size())
            return WriteResult::success();
        reason = failureReason(file, errno);
    }
    file.close();
    file.remove();
    return WriteResult::failure(reason);
}

// The save written straight into an existing file, where no temporary file can be made beside
// it. The old file stays whole until the new one is sure to fit: room for the new bytes is
// reserved before any old byte is touched, and a refusal leaves the file as it was. Where the
// filesystem cannot reserve ahead and the write still fails, the old bytes are put back.
WriteResult replaceInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    errno = 0;
    // Opened for reading too, which also keeps the file from being emptied on opening.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return WriteResult::failure(failureReason(file, errno));
    const qint64 oldSize = file.size();
    // Only the part that the new bytes cover is needed to put the file back: the rest is not
    // touched until the new file is written whole.
    const qint64 covered = qMin<qint64>(oldSize, bytes.size());
    errno = 0;
    const QByteArray overwritten = file.read(covered);
    if (overwritten.size() != covered)
        return WriteResult::failure(failureReason(file, errno));

    if (bytes.size() > oldSize) {
        const QString reason = reserveSpace(file, bytes.size());
        if (!reason.isEmpty()) {
            file.resize(oldSize);
            return WriteResult::failure(reason);
        }
    }
    errno = 0;
    if (!file.seek(0) || file.write(bytes) != bytes.size() || !file.resize(bytes.size())) {
        const QString reason = failureReason(file, errno);
        putBack(file, overwritten, oldSize);
        return WriteResult::failure(reason);
    }
    return WriteResult::success();
}

// The save the user asked for, written straight into the file: only where no temporary file can
// be made beside it.
WriteResult writeInPlace(const QString &path, const QByteArray &bytes)
{
    return QFileInfo::exists(path) ? replaceInPlace(path, bytes) : createInPlace(path, bytes);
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

    // Nothing is written where the file could not be written whole.
    if (const QString reason = fileSizeLimitReason(bytes.size()); !reason.isEmpty())
        return WriteResult::failure(reason);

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
