#pragma once

#include <windows.h>

// The hand-over on Windows, shared by its two sides (InstanceClientWin32.cpp, InstanceServerWin32.cpp).
// The running copy is known by a hidden top-level window of the class "TfrmFIO", the same key for
// both programs. FindWindow looks only among the windows of the caller's own desktop, that is of
// its own session; a window there that belongs to another user (a program started "as another
// user") is passed over, so no one else's copy is ever handed a start.
//
// A later copy sends, to that window only and each with both parameters 0:
//   visibleQuery       sent, with a short time-out: answered 1 when the respondent window is visible
//   activationMessage  0x8000, posted only when the answer was not 1 (restore from minimised)
//   foregroundRequest  posted: bring the program forward
// Any other message, or one of these with a parameter, is left to the system's default handling.
namespace shell::instance::win32 {

inline constexpr wchar_t windowClass[] = L"TfrmFIO";
inline constexpr UINT activationMessage = WM_APP; // 0x8000
inline constexpr UINT visibleQuery = WM_APP + 1;
inline constexpr UINT foregroundRequest = WM_APP + 2;

// The first window of the class on this desktop whose process runs as the same user as this one,
// or nullptr.
HWND findRunningCopy();

} // namespace shell::instance::win32
