#include "FontWarmUp.h"

#include <utility>

namespace shell {

// Qt reads the system's fonts without fontconfig here: nothing to load ahead, and the program's
// own preparation runs when it is waited for.
FontWarmUp::FontWarmUp(std::function<void()> alsoAhead) : m_alsoAhead(std::move(alsoAhead)) {}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (m_alsoAhead)
        std::exchange(m_alsoAhead, nullptr)();
}

} // namespace shell
