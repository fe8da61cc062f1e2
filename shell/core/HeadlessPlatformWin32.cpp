#include "HeadlessPlatform.h"

namespace shell {

void chooseHeadlessPlatform()
{
    // The windows platform draws fonts and pages without showing anything: nothing to choose.
}

} // namespace shell
