#pragma once

#include "InstancePlatform.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// The single-instance channel: how a new copy of either program finds the copy that already runs
// and hands the user over to it. The running copy listens on a local socket named after the
// respondent window's class ("TfrmFIO"), one key for both programs, and after the display it
// shows its windows on, in the user's private runtime folder, with user-only access; another
// user's copy is never found and cannot reach us, and the hand-over stays inside one desktop
// session, as a search for a window would: the user's copy on another display (a second seat, a
// remote session, a nested X server) is not found either.
//
// A new copy sends at most three fixed frames, in this order, and closes:
//   IsVisible              -> the running copy answers one byte: 1 when its respondent window is visible, else 0
//   PostMessage 0x8000,0,0 -> only when the answer was 0 (restore from the minimised state)
//   Foreground             -> bring the running copy forward
// Anything that is not one of these frames is ignored and the connection dropped.
namespace shell::instance {

inline constexpr char key[] = "TfrmFIO";
inline constexpr std::uint32_t activationMessage = 0x8000; // WM_APP

enum class Request : std::uint8_t { IsVisible = 1, PostMessage = 2, Foreground = 3 };

// Frame layout, 24 bytes: "TfrmFIO\0" | request (1 byte) | 3 zero bytes | message | wParam | lParam,
// the last three as 32-bit little-endian numbers, all 0 except in the one PostMessage frame.
inline constexpr int frameSize = 24;
inline constexpr int maxFramesPerConnection = 3;

QByteArray encodeFrame(Request request, std::uint32_t message = 0, std::uint32_t wParam = 0,
                       std::uint32_t lParam = 0);

// The request of a frame that is exactly one of the fixed messages, or nothing.
std::optional<Request> decodeFrame(const QByteArray &frame);

// The socket's path: <runtime folder>/<socketName(...)> for the runtime folder, the window system
// Qt will show this process's windows on (InstancePlatform.h) and the display of the environment,
// or empty when the user has no usable runtime folder (then there is no hand-over and every copy
// runs on its own). Needs no QCoreApplication.
QString socketPath();

// The socket's file name for a display, as WAYLAND_DISPLAY and DISPLAY name it: the one of the
// window system the windows are shown on, or, on any other platform, the first one set. An
// unnamed Wayland display is "wayland-0", as for a Wayland client. Spellings of one display give
// one name: ":0", ":0.1", "unix:0" and "/tmp/.X11-unix/X0" are the same local X display, and
// "wayland-0" is the same as "<runtime folder>/wayland-0". Without a display the name is the key
// alone. The name is a single file name of at most 72 bytes, whatever the display's text.
QString socketName(const QString &runtimeFolder, const QByteArray &waylandDisplay, const QByteArray &x11Display,
                   WindowSystem windowSystem = WindowSystem::Other);

} // namespace shell::instance
