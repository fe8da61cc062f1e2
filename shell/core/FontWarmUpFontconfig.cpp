#include "FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <utility>

namespace shell {

FontWarmUp::FontWarmUp(std::function<void()> alsoAhead) : m_alsoAhead(std::move(alsoAhead))
{
    // FcInit sets up the process's one configuration; run at the same time as Qt's own FcInit it
    // is still set up once (fontconfig keeps whichever is made first).
    try {
        m_thread = std::thread([task = m_alsoAhead] {
            FcInit();
            if (task)
                task();
        });
        m_alsoAhead = nullptr;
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
    if (m_alsoAhead)
        std::exchange(m_alsoAhead, nullptr)();
}

} // namespace shell
