/*
 * Takes JPEG bytes apart in two independent ways for tests. jpegSegments walks the marker segments
 * by hand, without libjpeg, while decodeJpeg has libjpeg read the header, quantisation tables and
 * pixels. The decoding is split in two: decodeRaw makes the libjpeg calls and fills a plain
 * struct, and decodeJpeg turns that into Qt types once no longjmp can occur.
 */
#include "JpegReader.h"

#include "JpegErrors.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace testing {

// Returns the segments after the start marker up to and including the start of scan (0xDA). The
// result is all or nothing: a broken segment, or data that ends before a scan starts, gives an
// empty list.
QList<JpegSegment> jpegSegments(const QByteArray &bytes)
{
    const auto byte = [&](qsizetype i) { return static_cast<quint8>(bytes.at(i)); };
    if (bytes.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return {};
    QList<JpegSegment> segments;
    qsizetype pos = 2;
    while (pos + 4 <= bytes.size()) {
        if (byte(pos) != 0xFF)
            return {};
        const quint8 marker = byte(pos + 1);
        const int length = byte(pos + 2) << 8 | byte(pos + 3);
        // The length counts its own two bytes but not the marker. Bytes 00 10 mean 16: 14 bytes of
        // payload, and the next marker 18 bytes on. Below 2 the payload size would be negative.
        if (length < 2 || pos + 2 + length > bytes.size())
            return {};
        segments.append({marker, bytes.mid(pos + 4, length - 2)});
        if (marker == 0xDA)
            return segments;
        pos += 2 + length;
    }
    return {};
}

namespace {

// Plain data only: filled by the libjpeg calls, which may longjmp out.
struct RawDecode
{
    int width, height, components, colourSpace, outputComponents;
    bool jfif, progressive, arithmetic;
    int hSampling[4], vSampling[4], quantTableNo[4];
    int quantCount;
    int quant[4][64];
    unsigned char *pixels; // malloc'd, width × height × 3
};

// A longjmp skips destructors, so this function holds no local object that needs one. The pixel
// buffer goes out through the struct, and the caller frees it on success and failure alike.
bool decodeRaw(const QByteArray &bytes, RawDecode &out, shell::JpegErrorManager &errors)
{
    jpeg_decompress_struct cinfo{};
    // Set before jpeg_create_decompress, which can itself report an error.
    cinfo.err = shell::installJpegErrors(errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    out.width = static_cast<int>(cinfo.image_width);
    out.height = static_cast<int>(cinfo.image_height);
    out.components = cinfo.num_components;
    out.colourSpace = cinfo.jpeg_color_space;
    out.jfif = cinfo.saw_JFIF_marker;
    out.progressive = cinfo.progressive_mode;
    out.arithmetic = cinfo.arith_code;
    for (int c = 0; c < cinfo.num_components && c < 4; ++c) {
        out.hSampling[c] = cinfo.comp_info[c].h_samp_factor;
        out.vSampling[c] = cinfo.comp_info[c].v_samp_factor;
        out.quantTableNo[c] = cinfo.comp_info[c].quant_tbl_no;
    }
    out.quantCount = 0;
    // Stops at the first empty slot, so tables are counted only while their numbers run on from 0.
    for (int t = 0; t < NUM_QUANT_TBLS && cinfo.quant_tbl_ptrs[t]; ++t) {
        for (int i = 0; i < 64; ++i)
            out.quant[t][i] = cinfo.quant_tbl_ptrs[t]->quantval[i];
        ++out.quantCount;
    }

    // Must come after jpeg_read_header, which sets the default, and before jpeg_start_decompress,
    // which uses it. Greyscale files come out as three equal channels too.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    out.outputComponents = cinfo.output_components;
    const std::size_t stride = std::size_t(cinfo.output_width) * std::size_t(cinfo.output_components);
    out.pixels = static_cast<unsigned char *>(std::malloc(stride * cinfo.output_height));
    // jpeg_read_scanlines advances output_scanline itself, which moves the row pointer and ends
    // the loop.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.pixels + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

DecodedJpeg decodeJpeg(const QByteArray &bytes)
{
    RawDecode raw{};
    shell::JpegErrorManager errors{};
    DecodedJpeg result;
    result.ok = decodeRaw(bytes, raw, errors);
    if (!result.ok) {
        // Null if the error came before the allocation, since raw starts zeroed; free accepts
        // that.
        std::free(raw.pixels);
        result.error = QString::fromLocal8Bit(errors.message);
        return result;
    }
    result.width = raw.width;
    result.height = raw.height;
    result.components = raw.components;
    result.colourSpace = raw.colourSpace;
    result.jfif = raw.jfif;
    result.progressive = raw.progressive;
    result.arithmetic = raw.arithmetic;
    for (int c = 0; c < raw.components && c < 4; ++c) {
        result.sampling.append({raw.hSampling[c], raw.vSampling[c]});
        result.quantTableOfComponent.append(raw.quantTableNo[c]);
    }
    for (int t = 0; t < raw.quantCount; ++t) {
        std::array<int, 64> table{};
        std::copy(std::begin(raw.quant[t]), std::end(raw.quant[t]), table.begin());
        result.quantTables.append(table);
    }
    result.image = QImage(raw.width, raw.height, QImage::Format_RGB888);
    // Copied row by row because QImage pads its lines to 4 bytes: a width of 5 takes 15 bytes in
    // the buffer but 16 in the image.
    for (int y = 0; y < raw.height; ++y)
        std::memcpy(result.image.scanLine(y), raw.pixels + std::size_t(y) * std::size_t(raw.width) * 3,
                    std::size_t(raw.width) * 3);
    std::free(raw.pixels);
    return result;
}

} // namespace testing
