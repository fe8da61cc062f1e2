/*
 * Replaces whatever platform the environment already names with Qt's offscreen one.
 */
#include "HeadlessPlatform.h"

#include <QByteArray>
#include <QtGlobal>

namespace shell {

void chooseHeadlessPlatform()
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}

} // namespace shell
