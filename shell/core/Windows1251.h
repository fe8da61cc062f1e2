#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace shell {

// The text in Windows-1251, the code page of every file the programs save, or nothing when a
// character has no byte of its own in that code page. Never a substitute: no '?', no best-fit
// look-alike ("ë" is not "е").
// Our own table, the same on every platform: Qt for Windows has no ICU and so no converter for
// the code page, and the system's own converter writes look-alikes unless watched closely.
std::optional<QByteArray> encodeWindows1251(const QString &text);

// The byte of one character in that code page, or -1 when it has none.
int windows1251Byte(QChar ch);

// The text of Windows-1251 bytes: every byte has its character, so decoding never fails.
QString decodeWindows1251(const QByteArray &bytes);

} // namespace shell
