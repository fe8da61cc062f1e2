/*
 * A no-op: m_snapshot stays null, and Snapshot is defined to complete its type.
 */
#include "DialogTraces.h"

namespace shell {

struct DialogTracesUndone::Snapshot
{
};

DialogTracesUndone::DialogTracesUndone() = default;
DialogTracesUndone::~DialogTracesUndone() = default;

} // namespace shell
