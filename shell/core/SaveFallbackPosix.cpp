#include "SaveFallback.h"

#include "SystemReason.h"

#include <QFileDevice>

#include <fcntl.h>
#include <sys/resource.h>

#include <cerrno>

namespace shell {

bool writeInPlaceAfterOpenFailure(int systemError)
{
    // The folder takes no new file (the target itself may still be writable), or the temporary
    // name, the target's with a suffix, is longer than a name may be.
    return systemError == EACCES || systemError == EPERM || systemError == ENAMETOOLONG;
}

bool writeInPlaceAfterCommitFailure(int systemError)
{
    // A temporary file made without a name (Linux) is given one only at the commit, the target's
    // with a suffix: for a target name near the limit that name is too long.
    return systemError == ENAMETOOLONG;
}

QString failureReason(const QFileDevice &file, int systemError)
{
    // Some failures carry no reason of Qt's own (a temporary file that cannot be named says
    // "Unknown error"); errno has it. Qt's and the C library's texts follow the system's
    // language, so the reason is told in the programs' own words.
    return systemError != 0 ? systemReason(systemError) : file.errorString();
}

QString fileSizeLimitReason(qint64 size)
{
    // A save writes its bytes from the start of a file, so it passes the limit exactly when the
    // file would be longer than the limit.
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return {};
    return static_cast<rlim_t>(size) > limit.rlim_cur ? systemReason(EFBIG) : QString();
}

QString reserveSpace(QFileDevice &file, qint64 size)
{
    if (size <= 0)
        return {};
    // Allocates whatever the range does not hold yet and leaves the bytes that are there alone.
    // Where the filesystem has no way to do it, the C library writes a zero into every block
    // that is not yet there; a filesystem that refuses even that leaves it to the write.
    const int error = posix_fallocate(file.handle(), 0, size);
    if (error == 0 || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL)
        return {};
    return systemReason(error);
}

} // namespace shell
