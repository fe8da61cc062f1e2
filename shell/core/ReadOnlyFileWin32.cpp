#include "ReadOnlyFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace shell {

// Windows keeps access times only where the system is set to (off by default on current
// versions), and a program cannot ask for them to stay without opening the file for writing
// its attributes; so the file is opened for reading only and nothing more.
FileRead readFileUntouched(const QString &path, qsizetype limit)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return {{}, QCoreApplication::translate("shell", "не обычный файл")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    FileRead result;
    result.bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        result.bytes.clear();
        result.error = file.errorString();
    }
    return result;
}

} // namespace shell
