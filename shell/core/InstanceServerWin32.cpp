// The running copy's side of the hand-over on Windows (InstanceWin32.h): a hidden top-level window
// of the class "TfrmFIO", whose messages Qt's event loop dispatches like any other window's.
#include "InstanceServer.h"
#include "InstanceChannel.h"
#include "InstanceWin32.h"

#include <QVariant>

namespace shell::instance {

// Windows has no socket file and no connections: the members the Linux server keeps for them stay
// empty, and their types need only be complete for the destructor.
class SocketPlace
{
};
struct InstanceServer::Connection
{
};

namespace {

constexpr char windowProperty[] = "shell_instance_window";

LRESULT CALLBACK receiverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto *handlers = reinterpret_cast<const InstanceServer::Handlers *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (handlers && wParam == 0 && lParam == 0) {
        switch (message) {
        case win32::visibleQuery:
            return handlers->respondentVisible && handlers->respondentVisible() ? 1 : 0;
        case win32::activationMessage:
            if (handlers->activationMessage)
                handlers->activationMessage();
            return 0;
        case win32::foregroundRequest:
            if (handlers->foreground)
                handlers->foreground();
            return 0;
        default:
            break;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND windowOf(const QObject &server)
{
    return reinterpret_cast<HWND>(server.property(windowProperty).value<quintptr>());
}

} // namespace

InstanceServer::InstanceServer(Handlers handlers, QObject *parent) : QObject(parent), m_handlers(std::move(handlers))
{
}

InstanceServer::~InstanceServer()
{
    if (const HWND window = windowOf(*this))
        DestroyWindow(window);
}

InstanceServer::Listen InstanceServer::listen(const QString &path)
{
    if (windowOf(*this))
        return Listen::Unavailable; // listening already
    if (win32::findRunningCopy())
        return Listen::Taken; // another copy started at about the same time holds the key
    const HINSTANCE module = GetModuleHandleW(nullptr);
    WNDCLASSEXW description{};
    description.cbSize = sizeof description;
    description.lpfnWndProc = receiverProc;
    description.hInstance = module;
    description.lpszClassName = win32::windowClass;
    if (!RegisterClassExW(&description) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return Listen::Unavailable;
    // A tool window never shown: no taskbar button, no place in Alt+Tab. Not a message-only
    // window, which FindWindow does not see.
    const HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, win32::windowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                        nullptr, module, nullptr);
    if (!window)
        return Listen::Unavailable;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&m_handlers));
    setProperty(windowProperty, QVariant::fromValue(reinterpret_cast<quintptr>(window)));
    m_path = path.isEmpty() ? QString::fromLatin1(key) : path;
    return Listen::Listening;
}

QString InstanceServer::path() const
{
    return m_path;
}

} // namespace shell::instance
