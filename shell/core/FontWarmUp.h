#pragma once

#include <functional>
#include <thread>

namespace shell {

// Loads the system's font configuration on a thread of its own while the program connects to the
// window system, so that the first text of the first window finds it ready. Where Qt reads fonts
// through fontconfig (Linux), its first font costs the parse of every configuration file and the
// load of the font caches, several milliseconds that would otherwise lie between the start and
// the first window; elsewhere this does nothing. Qt reads the same configuration afterwards:
// fontconfig keeps one for the process, so the work is done once, not twice.
//
// `alsoAhead`, when given, runs after the configuration on the same thread: more of the program's
// own preparation that can be done beside the window system's set-up (see Program::prepare).
// Where there is no thread to run it on, wait() runs it on the calling thread.
class FontWarmUp
{
public:
    explicit FontWarmUp(std::function<void()> alsoAhead = {});
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Waits until the configuration is loaded and `alsoAhead` has run; called before the first
    // window is built, so that Qt does not start a second load of its own meanwhile. Later calls
    // return at once.
    void wait();

private:
    std::function<void()> m_alsoAhead; // still to run by wait(): no thread took it
    std::thread m_thread;
};

} // namespace shell
