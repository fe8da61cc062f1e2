#include "ProfileJpeg.h"

#include "JpegErrors.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>

#include <cstdlib>

namespace questionnaire_b {

namespace {

// What the library wrote: a buffer it allocated with malloc, to be freed by us.
struct Encoded
{
    unsigned char *data = nullptr;
    unsigned long size = 0;
};

// The libjpeg calls alone. A longjmp skips destructors, so nothing here may own a C++ object;
// everything that outlives an error is in the caller's structures.
bool encodeRgb(const QImage &rgb, Encoded &out, shell::JpegErrorManager &errors)
{
    jpeg_compress_struct cinfo{};
    cinfo.err = shell::installJpegErrors(errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }

    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &out.data, &out.size);
    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg only reads the rows it is given; its interface just does not say const.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

shell::WriteResult saveProfileJpeg(const QImage &picture, const QString &path)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    Encoded encoded;
    shell::JpegErrorManager errors{};
    const bool ok = encodeRgb(rgb, encoded, errors);
    QByteArray bytes;
    if (ok)
        bytes = QByteArray(reinterpret_cast<const char *>(encoded.data), static_cast<qsizetype>(encoded.size));
    std::free(encoded.data);
    if (!ok) {
        return shell::WriteResult::failure(
            QCoreApplication::translate("questionnaire_b", "Не удаётся создать рисунок JPEG: %1")
                .arg(QString::fromLocal8Bit(errors.message)));
    }
    return shell::writeFileAtomically(path, bytes);
}

} // namespace questionnaire_b
