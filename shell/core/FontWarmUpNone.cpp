#include "FontWarmUp.h"

namespace shell {

// Qt reads the system's fonts without fontconfig here: nothing to load ahead.
FontWarmUp::FontWarmUp() = default;

FontWarmUp::~FontWarmUp() = default;

void FontWarmUp::wait() {}

} // namespace shell
