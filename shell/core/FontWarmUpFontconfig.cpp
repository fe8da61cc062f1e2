#include "FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace shell {

FontWarmUp::FontWarmUp()
{
    // FcInit sets up the process's one configuration; run at the same time as Qt's own FcInit it
    // is still set up once (fontconfig keeps whichever is made first).
    try {
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to be had: Qt loads the configuration itself when it needs it.
    }
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace shell
