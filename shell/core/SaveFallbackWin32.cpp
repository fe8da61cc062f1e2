#include "SaveFallback.h"

#include <QFileDevice>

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

} // namespace shell
