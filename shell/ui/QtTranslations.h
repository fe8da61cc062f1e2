#pragma once

#include <QString>

class QCoreApplication;

namespace shell {

// Qt's own texts (the buttons of message boxes, the file dialogs) in Russian, whatever the
// system's locale: the programs' interface language is fixed. Loads "qtbase_ru" from the folder
// (by default Qt's translations folder, Debian package qt6-translations-l10n) and installs it on
// the application. Returns false when the file is missing or unreadable; Qt's English texts stay.
// The locale itself is not changed, so dates keep the user's own format.
bool installQtTranslations(QCoreApplication &app, const QString &folder = QString());

} // namespace shell
