#pragma once

class QFileDialog;

namespace shell {

// Which save dialog the programs show. On Windows it is the system's own, as every Windows
// program's, in the system's language; it records only what the system itself records of a
// save. On Linux it is Qt's own dialog: the desktop's "native" one (GTK or a portal) would
// note every saved file in the user's recently used files, the respondents' names among them,
// and Qt's own dialog keeps nothing once its settings are pointed away (QtDialogs.cpp). One file
// per platform: SaveDialogKindPosix.cpp and SaveDialogKindWin32.cpp.
void chooseSaveDialogKind(QFileDialog &dialog);

} // namespace shell
