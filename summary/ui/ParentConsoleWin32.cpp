#include "ParentConsole.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <io.h>

namespace summary {

namespace {

UINT savedOutputCodePage = 0;

void restoreOutputCodePage()
{
    SetConsoleOutputCP(savedOutputCodePage);
}

bool present(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

bool useParentConsole()
{
    if (!present(STD_ERROR_HANDLE)) {
        // Started from Explorer or a shortcut there is no console to attach to, and nowhere to write.
        if (!AttachConsole(ATTACH_PARENT_PROCESS))
            return false;
        if (!std::freopen("CONOUT$", "w", stderr))
            return false;
        std::setvbuf(stderr, nullptr, _IONBF, 0);
        // For the handle's users that do not go through the C library.
        SetStdHandle(STD_ERROR_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stderr))));
    }
    // A file or a pipe takes the UTF-8 bytes as they are; a console would show them in its own
    // code page (866 for Russian), one wrong letter a byte.
    DWORD mode = 0;
    if (!GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode))
        return false;
    savedOutputCodePage = GetConsoleOutputCP();
    if (savedOutputCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit(restoreOutputCodePage);
    return true;
}

} // namespace summary
