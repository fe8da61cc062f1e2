#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace shell {

// The largest saved text file that is read back. Ours are a few hundred bytes; the limit keeps a
// stray big file from being read whole.
inline constexpr qsizetype MaxReadBackSize = 64 * 1024;

struct LinesRead
{
    QStringList lines;
    QString refusal; // empty when the lines were read

    bool ok() const { return refusal.isEmpty(); }
};

// The lines of a text file saved by writeWindows1251Lines, read back: Windows-1251, every line,
// the last one too, ended by CR LF, or every line by LF alone (some copying tools convert the
// line ends). Anything else is refused with the reason in one line: a file over MaxReadBackSize,
// an empty one, control characters other than TAB, a line without its end, a lone CR, or CR LF
// and LF mixed.
LinesRead readWindows1251Lines(const QByteArray &bytes);

} // namespace shell
