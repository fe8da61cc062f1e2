#include "ProgramIcons.h"

#include <QFile>

namespace program_icons {

QIcon programIcon(const QString &program)
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString path = QStringLiteral(":/icons/%1/%2.png").arg(program).arg(size);
        if (QFile::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    return icon;
}

} // namespace program_icons
