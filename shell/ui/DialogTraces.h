#pragma once

#include <memory>

namespace shell {

// Qt's file dialog keeps its history and last folder in Qt's shared settings of the user. On
// Linux these settings are pointed at the null device (QtDialogs.cpp) and nothing is kept. On
// Windows they live in the registry (HKCU\Software\QtProject), which no path redirects: while
// this object lives a dialog may write there, and when it goes the settings are as they were
// before, other Qt programs' included: what did not exist is removed, what did is put back.
// One file per platform: DialogTracesPosix.cpp does nothing, DialogTracesWin32.cpp restores.
class DialogTracesUndone final
{
public:
    DialogTracesUndone();
    ~DialogTracesUndone();
    DialogTracesUndone(const DialogTracesUndone &) = delete;
    DialogTracesUndone &operator=(const DialogTracesUndone &) = delete;

private:
    struct Snapshot;
    std::unique_ptr<Snapshot> m_snapshot;
};

} // namespace shell
