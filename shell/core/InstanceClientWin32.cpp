// The later copy's side of the hand-over on Windows (InstanceWin32.h). The path the start-up
// passes names nothing here: the window class is the key.
#include "InstanceClient.h"
#include "InstanceWin32.h"

#include <memory>
#include <vector>

namespace shell::instance {

namespace win32 {

namespace {

constexpr UINT replyTimeoutMs = 1000;

struct HandleCloser
{
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// The user (SID) a process runs as, as the bytes of its TOKEN_USER; empty when it cannot be read.
std::vector<unsigned char> processUser(HANDLE process)
{
    HANDLE rawToken = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &rawToken))
        return {};
    const Handle token(rawToken);
    DWORD size = 0;
    GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
    if (size == 0)
        return {};
    std::vector<unsigned char> user(size);
    if (!GetTokenInformation(token.get(), TokenUser, user.data(), size, &size))
        return {};
    return user;
}

bool sameUser(const std::vector<unsigned char> &ours, DWORD processId)
{
    const Handle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    if (!process)
        return false;
    const std::vector<unsigned char> theirs = processUser(process.get());
    if (ours.empty() || theirs.empty())
        return false;
    return EqualSid(reinterpret_cast<const TOKEN_USER *>(ours.data())->User.Sid,
                    reinterpret_cast<const TOKEN_USER *>(theirs.data())->User.Sid) != FALSE;
}

} // namespace

HWND findRunningCopy()
{
    const std::vector<unsigned char> ours = processUser(GetCurrentProcess());
    for (HWND window = FindWindowExW(nullptr, nullptr, windowClass, nullptr); window;
         window = FindWindowExW(nullptr, window, windowClass, nullptr)) {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        if (processId != 0 && processId != GetCurrentProcessId() && sameUser(ours, processId))
            return window;
    }
    return nullptr;
}

} // namespace win32

Probe probe(const QString &)
{
    return win32::findRunningCopy() ? Probe::Live : Probe::None;
}

HandOver handOverToRunningCopy(const QString &)
{
    const HWND running = win32::findRunningCopy();
    if (!running)
        return HandOver::NoRunningCopy;
    // This copy was just started by the user and may take the foreground; it lends that right to
    // the running copy, which then brings its own window forward.
    DWORD processId = 0;
    GetWindowThreadProcessId(running, &processId);
    AllowSetForegroundWindow(processId);
    DWORD_PTR visible = 0;
    const bool answered = SendMessageTimeoutW(running, win32::visibleQuery, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK,
                                              win32::replyTimeoutMs, &visible)
                          != 0;
    if (!answered || visible != 1)
        PostMessageW(running, win32::activationMessage, 0, 0);
    PostMessageW(running, win32::foregroundRequest, 0, 0);
    return HandOver::HandedOver;
}

} // namespace shell::instance
