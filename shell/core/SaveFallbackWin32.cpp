#include "SaveFallback.h"

#include <QFileDevice>

#include <io.h>
#include <windows.h>

namespace shell {

bool writeInPlaceAfterOpenFailure(int)
{
    // The reason is not told apart here, and the temporary file is made in the target's folder
    // under a new name: what refuses it is the folder (no right to make a file there, a name too
    // long), not the target. Where the target cannot be written either, writing it in place fails
    // with the system's reason, so nothing is lost by the attempt. Qt's own fallback on Windows
    // decides the same way.
    return true;
}

bool writeInPlaceAfterCommitFailure(int)
{
    // The finished temporary file replaces the target by a rename within the same folder; a
    // rename that fails is no reason to think that writing the target itself would succeed.
    return false;
}

QString failureReason(const QFileDevice &file, int)
{
    return file.errorString();
}

QString fileSizeLimitReason(qint64)
{
    // Windows sets no limit on the size of the files a process writes.
    return {};
}

QString reserveSpace(QFileDevice &file, qint64 size)
{
    // An allocation size below the end of the file would cut the file there.
    if (size <= file.size())
        return {};
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    // Allocates the clusters without moving the end of the file: the bytes that are there stay.
    FILE_ALLOCATION_INFO allocation{};
    allocation.AllocationSize.QuadPart = size;
    if (SetFileInformationByHandle(handle, FileAllocationInfo, &allocation, sizeof allocation))
        return {};
    const DWORD error = GetLastError();
    // A filesystem (or Wine) that cannot reserve ahead leaves it to the write.
    if (error == ERROR_INVALID_PARAMETER || error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION
        || error == ERROR_CALL_NOT_IMPLEMENTED)
        return {};
    return qt_error_string(static_cast<int>(error));
}

} // namespace shell
