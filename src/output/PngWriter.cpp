// PNG files through libpng. libpng reports errors by longjmp; everything
// with a destructor is made before setjmp, and the code between setjmp and
// the end only calls libpng, so the jump skips no C++ clean-up.
#include <png.h>

#include <csetjmp>

#include "output/ColorReduction.h"
#include "output/ImageWriters.h"
#include "output/PixelRows.h"

namespace dw {

namespace {

void AppendToBuffer(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<QByteArray*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

void FlushNothing(png_structp) {}

[[noreturn]] void JumpOnError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

struct PngWriter {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

// The libpng calls; false when libpng gave up.
bool WriteRows(PngWriter& writer, PixelRows& rows, int bits, const std::vector<png_color>& palette,
               QByteArray* out) {
    png_structp png = writer.png;
    png_infop info = writer.info;
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, AppendToBuffer, FlushNothing);
    // Pages are mostly flat colour: quick compression with adaptive row
    // filters packs them nearly as tight as the slow levels.
    png_set_compression_level(png, 3);
    if (bits == 24) {
        png_set_IHDR(png, info, png_uint_32(rows.width()), png_uint_32(rows.height()), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
    } else {
        png_set_IHDR(png, info, png_uint_32(rows.width()), png_uint_32(rows.height()), bits,
                     PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    }
    png_write_info(png, info);
    for (int y = 0; y < rows.height(); ++y) png_write_row(png, rows.row(y));
    png_write_end(png, info);
    return true;
}

}  // namespace

bool EncodePng(const QImage& bitmap, QByteArray& out) {
    if (bitmap.isNull() || bitmap.width() < 1 || bitmap.height() < 1) return false;
    const int bits = BitmapBitsPerPixel(bitmap);
    std::vector<png_color> palette;
    if (bits != 24) {
        const QList<QRgb> table = bitmap.colorTable();
        const int count = 1 << bits;
        for (int i = 0; i < count; ++i) {
            const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
            palette.push_back(
                png_color{png_byte(qRed(c)), png_byte(qGreen(c)), png_byte(qBlue(c))});
        }
    }
    PixelRows rows(bitmap, bits);
    PngWriter writer;
    writer.png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOnError, IgnoreWarning);
    if (!writer.png) return false;
    writer.info = png_create_info_struct(writer.png);
    if (!writer.info) return false;
    out.clear();
    return WriteRows(writer, rows, bits, palette, &out);
}

}  // namespace dw
