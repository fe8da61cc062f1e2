#pragma once

namespace shell {

// Called before the application object of a run that draws (fonts, pictures, PDF pages) but opens
// no window, such as a command-line export: it chooses a window system that needs no display.
// On Linux that is Qt's offscreen platform, so that no X server or Wayland compositor is needed;
// Windows draws without a display on its own platform. One file per platform:
// HeadlessPlatformPosix.cpp and HeadlessPlatformWin32.cpp.
void chooseHeadlessPlatform();

} // namespace shell
