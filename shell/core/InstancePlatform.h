#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Which window system this process's windows will be on, told before a QGuiApplication exists, so
// that the single-instance channel is keyed by the display the windows are really shown on (a
// WAYLAND_DISPLAY left in the environment does not make a program on X a Wayland one).
namespace shell::instance {

enum class WindowSystem {
    Wayland,
    X11,
    Other, // offscreen, the framebuffer and the like, or nothing that can start
};

// What Qt's choice of its platform plugin depends on. The programs give Qt no command line, so a
// -platform argument never counts.
struct PlatformEnvironment
{
    QByteArray qpaPlatform;        // QT_QPA_PLATFORM
    QByteArray sessionType;        // XDG_SESSION_TYPE
    bool waylandDisplaySet = false; // WAYLAND_DISPLAY, even when empty
    // Whether the platform plugin of that (lower-case) name is installed where Qt looks for it.
    std::function<bool(const QByteArray &name)> pluginInstalled;
    // Whether the Wayland compositor of WAYLAND_DISPLAY has its socket where a client reaches it.
    std::function<bool()> compositorThere;
};

// This process's: the variables, and the plugin folders Qt searches (QT_QPA_PLATFORM_PLUGIN_PATH,
// QT_PLUGIN_PATH, Qt's own plugin folder, the program's folder), looked at by file name only; no
// plugin is loaded.
PlatformEnvironment platformEnvironment();

// The window system of the platform Qt picks: the names of QT_QPA_PLATFORM in their order, or
// else Wayland before X when the session is a Wayland one or WAYLAND_DISPLAY is set, and X alone
// otherwise; the first whose plugin is installed (and, for Wayland, whose compositor is there)
// wins, as Qt goes on to the next name when one cannot start.
WindowSystem windowSystemFor(const PlatformEnvironment &environment);

} // namespace shell::instance
