#include "ParentConsole.h"

namespace summary {

// A program started from a terminal has the terminal as its standard error already.
bool useParentConsole()
{
    return false;
}

} // namespace summary
