#pragma once

#include <QtGlobal>

class QFileDevice;
class QString;

namespace shell {

// Where a save cannot make its temporary file beside the target, it may still write the target
// itself (TextFileWriter.cpp): in a folder that takes no new file, the file may be writable. The
// platforms tell why a file call failed in different ways. On Linux Qt's calls leave the system's
// reason in errno. On Windows they go to the system directly and leave errno alone, so the file
// object's own message is all there is. One file per platform: SaveFallbackPosix.cpp and
// SaveFallbackWin32.cpp. `systemError` is errno as the failed call left it (cleared before it).

// Whether the target may be written in place when its temporary file could not be opened.
bool writeInPlaceAfterOpenFailure(int systemError);
// Whether the target may be written in place when the finished temporary file could not take its
// name.
bool writeInPlaceAfterCommitFailure(int systemError);
// The reason of a failed call, in Russian whatever the system's language where the platform lets
// the reason be told apart.
QString failureReason(const QFileDevice &file, int systemError);

// Why this process may not write a file of `size` bytes at all (a limit on the size of the files
// it writes), or an empty text. Asked before anything is written: a write past such a limit would
// otherwise end the process on Linux, and a file written in place could not be put back.
QString fileSizeLimitReason(qint64 size);

// Makes room on the disk for the open file to hold `size` bytes, without changing a byte of what
// it holds; it may grow to `size` (with zeros), never shrink. The reason when the room is not
// there, or an empty text when it is, or when the filesystem cannot reserve room ahead (the
// write itself then tells).
QString reserveSpace(QFileDevice &file, qint64 size);

} // namespace shell
