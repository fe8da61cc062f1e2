#pragma once

namespace shell {

// Makes the application's style the one Qt would use anyway, with one thing put off: the icon of a
// menu bar's extension button (shown only when the bar's items do not fit, which our fixed bars
// never need). Qt's style loads that icon from a PNG as each menu bar is made, and the first PNG
// of a run also makes Qt look through its image-format plugins: 1.6 ms of every start, for the
// result and profile windows built hidden then. The icon is now loaded when it is first drawn,
// from the same style, so it looks the same. And the picture of a group box's frame, which the
// Fusion style loads by file name at the first group box it paints (Qt would first try every
// image-format plugin on it), is read with Qt's own PNG reader and handed to the style through the
// pixmap cache. Everything else is the style's own.
void installStartupStyle();

} // namespace shell
