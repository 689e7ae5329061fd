// JPEG files through libjpeg-turbo. The library's default error handler ends
// the process; ours jumps back here instead. Everything with a destructor is
// made before setjmp.
#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "output/ImageWriters.h"

namespace dw {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void JumpOnError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void IgnoreMessage(j_common_ptr) {}

struct Compressor {
    jpeg_compress_struct cinfo{};
    ErrorManager errors{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    ~Compressor() {
        jpeg_destroy_compress(&cinfo);
        std::free(buffer);
    }
};

// The libjpeg calls; false when libjpeg gave up.
bool Compress(Compressor& c, const QImage& image, int quality, bool grayscale) {
    if (setjmp(c.errors.jump)) return false;
    jpeg_create_compress(&c.cinfo);
    jpeg_mem_dest(&c.cinfo, &c.buffer, &c.size);
    c.cinfo.image_width = JDIMENSION(image.width());
    c.cinfo.image_height = JDIMENSION(image.height());
    c.cinfo.input_components = 4;
    // QImage keeps RGB32 pixels as 32-bit words 0xffRRGGBB.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    c.cinfo.in_color_space = JCS_EXT_BGRX;
#else
    c.cinfo.in_color_space = JCS_EXT_XRGB;
#endif
    jpeg_set_defaults(&c.cinfo);
    if (grayscale) jpeg_set_colorspace(&c.cinfo, JCS_GRAYSCALE);
    jpeg_set_quality(&c.cinfo, quality, TRUE);
    jpeg_start_compress(&c.cinfo, TRUE);
    while (c.cinfo.next_scanline < c.cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(int(c.cinfo.next_scanline)));
        jpeg_write_scanlines(&c.cinfo, &row, 1);
    }
    jpeg_finish_compress(&c.cinfo);
    return true;
}

constexpr int kMaxJpegSide = 65500;

}  // namespace

bool EncodeJpeg(const QImage& bitmap, int quality, bool grayscale, QByteArray& out) {
    if (bitmap.isNull() || bitmap.width() < 1 || bitmap.height() < 1 ||
        bitmap.width() > kMaxJpegSide || bitmap.height() > kMaxJpegSide)
        return false;
    const QImage image = bitmap.format() == QImage::Format_RGB32
                             ? bitmap
                             : bitmap.convertToFormat(QImage::Format_RGB32);
    Compressor c;
    c.cinfo.err = jpeg_std_error(&c.errors.base);
    c.errors.base.error_exit = JumpOnError;
    c.errors.base.output_message = IgnoreMessage;
    if (!Compress(c, image, std::clamp(quality, 1, 100), grayscale)) return false;
    out = QByteArray(reinterpret_cast<const char*>(c.buffer), qsizetype(c.size));
    return true;
}

}  // namespace dw
