#include "JpegDecoder.h"

#include "JpegErrors.h"

#include <cstdlib>

namespace shell {

namespace {

// Corrupt-data warnings (level -1) are kept: libjpeg fills a truncated picture with grey and
// goes on, and a damaged picture is to be reported, not shown.
void keepWarning(j_common_ptr info, int level)
{
    if (level < 0 && info->err->num_warnings++ == 0)
        (*info->err->format_message)(info, reinterpret_cast<JpegErrorManager *>(info->err)->message);
}

// Between setjmp and the last libjpeg call only trivially destructible objects live, so the jump
// out of libjpeg skips no destructor. Returns false with the library's message on failure.
bool decodeInto(const QByteArray &bytes, unsigned char *&pixels, int &width, int &height, char *message)
{
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    info.err = installJpegErrors(errors);
    errors.base.emit_message = keepWarning;
    errors.message[0] = '\0';
    pixels = nullptr;

    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        for (int i = 0; i < JMSG_LENGTH_MAX; ++i)
            message[i] = errors.message[i];
        std::free(pixels);
        pixels = nullptr;
        return false;
    }

    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);

    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    pixels = static_cast<unsigned char *>(std::malloc(stride * static_cast<std::size_t>(height)));
    if (!pixels) {
        jpeg_destroy_decompress(&info);
        std::snprintf(message, JMSG_LENGTH_MAX, "out of memory");
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    const bool damaged = errors.base.num_warnings > 0;
    jpeg_destroy_decompress(&info);
    if (damaged) {
        for (int i = 0; i < JMSG_LENGTH_MAX; ++i)
            message[i] = errors.message[i];
        std::free(pixels);
        pixels = nullptr;
        return false;
    }
    return true;
}

} // namespace

DecodedJpeg decodeJpeg(const QByteArray &bytes)
{
    DecodedJpeg result;
    if (bytes.isEmpty()) {
        result.error = QStringLiteral("пустой файл рисунка");
        return result;
    }
    unsigned char *pixels = nullptr;
    int width = 0;
    int height = 0;
    char message[JMSG_LENGTH_MAX] = {};
    if (!decodeInto(bytes, pixels, width, height, message)) {
        result.error = QString::fromLocal8Bit(message);
        if (result.error.isEmpty())
            result.error = QStringLiteral("рисунок не читается");
        return result;
    }
    result.width = width;
    result.height = height;
    result.rgb = QByteArray(reinterpret_cast<const char *>(pixels), width * height * 3);
    std::free(pixels);
    return result;
}

} // namespace shell
