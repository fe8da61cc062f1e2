#include "ReadOnlyFile.h"

#include "SystemReason.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {

namespace {

int openForReading(const QByteArray &path)
{
    // O_NONBLOCK keeps a pipe put in the file's place between the check and the open from
    // blocking; for a regular file it changes nothing.
    constexpr int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
#ifdef O_NOATIME
    const int fd = ::open(path.constData(), flags | O_NOATIME);
    // Only the file's owner may keep the access time still; anyone else reads it plainly.
    if (fd >= 0 || errno != EPERM)
        return fd;
#endif
    return ::open(path.constData(), flags);
}

} // namespace

FileRead readFileUntouched(const QString &path, qsizetype limit)
{
    const QByteArray encoded = QFile::encodeName(path);
    const int fd = openForReading(encoded);
    if (fd < 0)
        return {{}, systemReason(errno)};

    FileRead result;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.error = systemReason(errno);
    } else if (!S_ISREG(info.st_mode)) {
        result.error = QCoreApplication::translate("shell", "не обычный файл");
    } else {
        result.bytes.resize(std::min<qsizetype>(limit + 1, info.st_size + 1));
        qsizetype filled = 0;
        while (filled < result.bytes.size()) {
            const ssize_t got = ::read(fd, result.bytes.data() + filled, size_t(result.bytes.size() - filled));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                result.error = systemReason(errno);
                break;
            }
            if (got == 0)
                break;
            filled += got;
            // A file that grew since fstat: read on up to the limit's extra byte.
            if (filled == result.bytes.size() && filled <= limit)
                result.bytes.resize(std::min<qsizetype>(limit + 1, filled * 2));
        }
        result.bytes.truncate(filled);
        if (!result.ok())
            result.bytes.clear();
    }
    ::close(fd);
    return result;
}

} // namespace shell
