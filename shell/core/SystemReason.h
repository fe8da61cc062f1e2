#pragma once

#include <QString>

namespace shell {

// The reason of a failed system call (an errno code) in Russian, whatever the system's language:
// the programs speak Russian on every system, and the C library tells its reasons in the
// language of the user's locale. Codes without a text of their own are named by their number.
QString systemReason(int code);

} // namespace shell
