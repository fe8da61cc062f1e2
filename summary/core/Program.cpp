/*
 * Gives each program its fixed, untranslated name.
 */
#include "Program.h"

namespace summary {

QString programName(Program program)
{
    return program == Program::DarmikEPI ? QStringLiteral("DarmikEPI") : QStringLiteral("Sorvel187");
}

} // namespace summary
