#pragma once

#include <thread>

namespace shell {

// Loads the system's font configuration on a thread of its own while the program connects to the
// window system, so that the first text of the first window finds it ready. Where Qt reads fonts
// through fontconfig (Linux), its first font costs the parse of every configuration file and the
// load of the font caches, several milliseconds that would otherwise lie between the start and
// the first window; elsewhere this does nothing. Qt reads the same configuration afterwards:
// fontconfig keeps one for the process, so the work is done once, not twice.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Waits until the configuration is loaded; called before the first window is built, so that
    // Qt does not start a second load of its own meanwhile. Later calls return at once.
    void wait();

private:
    std::thread m_thread;
};

} // namespace shell
