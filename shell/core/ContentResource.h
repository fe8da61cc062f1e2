#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// Questionnaire content is compiled in as UTF-8 text resources. Loading checks what every
// content file must satisfy; a failure is a message for the user, never a crash.
struct ContentLines
{
    QStringList lines;
    QString error; // empty when the content is usable

    bool ok() const { return error.isEmpty(); }
};

// The lines of a compiled-in text resource, without line ends. Fails when the resource is missing,
// is not valid UTF-8, or holds a character that Windows-1251 cannot represent.
ContentLines loadContentLines(const QString &resourcePath);

// True when every character of the text has a byte in Windows-1251.
bool isWindows1251Text(const QString &text);

} // namespace shell
