#pragma once

#include "ReadOutcome.h"

#include <QByteArray>
#include <QString>

namespace inventory_a {

// A result file read back: the values its five lines hold.
struct SavedEpiReport
{
    QString name;
    QString date; // as written: the short date format of the computer that saved it
    int extraversion = 0;
    int neuroticism = 0;
    int sincerity = 0;
};

// The highest value of each scale.
inline constexpr int MaxExtraversion = 24;
inline constexpr int MaxNeuroticism = 24;
inline constexpr int MaxSincerity = 9;

// Reads a result file exactly as saveReport writes it, with CR LF or with LF alone after every
// line: the name, the date, and the three scale lines, each value within its scale and followed by
// its own label. Anything else is refused with the reason; a file that has the scale lines' shape
// but is damaged or cut short is refused as recognised.
shell::ReadOutcome<SavedEpiReport> readEpiReport(const QByteArray &bytes);

} // namespace inventory_a
