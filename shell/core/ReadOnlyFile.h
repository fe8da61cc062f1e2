#pragma once

#include <QByteArray>
#include <QString>

namespace shell {

struct FileRead
{
    QByteArray bytes; // at most the limit asked for, plus one byte when the file is longer
    QString error;    // empty when the file was read

    bool ok() const { return error.isEmpty(); }
};

// Reads a regular file that belongs to somebody else's records without changing it in any way:
// opened for reading only and, where the system allows it, without its access time moving (on
// Linux the owner may ask for that; elsewhere the access time is the system's affair). Anything
// but a regular file (a device, a pipe, a folder) is refused before a byte is read, so a pipe
// cannot block the reading. One file per platform: ReadOnlyFilePosix.cpp, ReadOnlyFileWin32.cpp.
FileRead readFileUntouched(const QString &path, qsizetype limit);

} // namespace shell
