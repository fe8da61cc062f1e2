#pragma once

#include "Windows1251.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace shell {

// The outcome of a save: success, or the reason in words the user can read.
struct WriteResult
{
    bool ok = false;
    QString error;

    static WriteResult success() { return {true, {}}; }
    static WriteResult failure(const QString &reason) { return {false, reason}; }
};

// Writes bytes so that the file appears whole or not at all: an existing file survives a failed
// write with its old bytes. A path that names anything but a regular file is refused.
WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes);

// The saved text files of both programs: every line in Windows-1251 followed by CR LF (the last
// one too), no byte-order mark. A character outside the code page fails the save and writes nothing.
WriteResult writeWindows1251Lines(const QString &path, const QStringList &lines);

} // namespace shell
