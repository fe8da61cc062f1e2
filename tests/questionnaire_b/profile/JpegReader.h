#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <array>

namespace testing {

// One marker segment of a JPEG stream, in file order, up to and including the start of scan.
struct JpegSegment
{
    quint8 marker = 0;  // the byte after 0xFF: 0xE0 = APP0, 0xC0 = SOF0, 0xDB = DQT, 0xDA = SOS
    QByteArray payload; // after the length field
};

// The segments from SOI to SOS; empty when the stream does not start with SOI or is cut short.
QList<JpegSegment> jpegSegments(const QByteArray &bytes);

// What libjpeg's decoder reads from a stream, and the decoded picture.
struct DecodedJpeg
{
    bool ok = false;
    QString error;
    int width = 0;
    int height = 0;
    int components = 0;
    bool jfif = false;
    bool progressive = false;
    bool arithmetic = false;
    int colourSpace = 0; // J_COLOR_SPACE of the stream
    QList<QPair<int, int>> sampling; // horizontal and vertical factors per component
    QList<int> quantTableOfComponent;
    // The quantisation tables the stream defines, in natural (row by row) order.
    QList<std::array<int, 64>> quantTables;
    QImage image; // RGB888
};

DecodedJpeg decodeJpeg(const QByteArray &bytes);

} // namespace testing
