// PNG files through libpng. libpng reports errors by longjmp; everything
// with a destructor is made before setjmp, and the code between setjmp and
// the end only calls libpng, so the jump skips no C++ clean-up.
//
// 24-bit pages, the common export, are filtered and compressed here: every
// row with the Up filter (each byte less the one above it: flat colour and
// repeated rows become zeros, for one subtraction a byte, where libpng's
// adaptive choice tries five filters on every row) and the whole image
// compressed at once by libdeflate's fastest level, which packs a page as
// tight as zlib's level 3 in about a third of the time. libpng writes the
// chunks around them.
#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <new>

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

// Pixel data chunks of at most this size, as other writers make them.
constexpr std::size_t kIdatChunkSize = std::size_t{1} << 20;

// A buffer of bytes left uninitialised: the filtered rows and the
// compressed data are tens of megabytes that are written before they are
// read.
struct Bytes {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;

    bool allocate(std::size_t bytes) {
        data.reset(new (std::nothrow) std::uint8_t[bytes]);
        size = data ? bytes : 0;
        return data != nullptr;
    }
};

// The rows of an RGB32 bitmap as RGB bytes, each row after its filter-type
// byte filtered with Up, compressed as one zlib stream into `compressed`;
// false when memory or the compressor fail.
bool CompressRowsUp(const QImage& bitmap, Bytes& compressed) {
    const std::size_t width = std::size_t(bitmap.width()), rowBytes = 3 * width + 1;
    Bytes filtered;
    if (!filtered.allocate(rowBytes * std::size_t(bitmap.height()))) return false;
    for (int y = 0; y < bitmap.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
        const auto* above =
            y > 0 ? reinterpret_cast<const QRgb*>(bitmap.constScanLine(y - 1)) : row;
        std::uint8_t* out = filtered.data.get() + rowBytes * std::size_t(y);
        *out++ = PNG_FILTER_VALUE_UP;
        if (y == 0) {
            // Above the first row everything is zero.
            for (std::size_t x = 0; x < width; ++x, out += 3) {
                out[0] = std::uint8_t(qRed(row[x]));
                out[1] = std::uint8_t(qGreen(row[x]));
                out[2] = std::uint8_t(qBlue(row[x]));
            }
            continue;
        }
        for (std::size_t x = 0; x < width; ++x, out += 3) {
            const QRgb p = row[x], a = above[x];
            out[0] = std::uint8_t(qRed(p) - qRed(a));
            out[1] = std::uint8_t(qGreen(p) - qGreen(a));
            out[2] = std::uint8_t(qBlue(p) - qBlue(a));
        }
    }
    std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(1), libdeflate_free_compressor);
    if (!compressor ||
        !compressed.allocate(libdeflate_zlib_compress_bound(compressor.get(), filtered.size)))
        return false;
    compressed.size = libdeflate_zlib_compress(compressor.get(), filtered.data.get(), filtered.size,
                                               compressed.data.get(), compressed.size);
    return compressed.size > 0;
}

// The libpng calls of a 24-bit file whose pixel data is compressed
// already; false when libpng gave up.
bool WriteCompressed(PngWriter& writer, int width, int height, const Bytes& compressed,
                     QByteArray* out) {
    png_structp png = writer.png;
    png_infop info = writer.info;
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, AppendToBuffer, FlushNothing);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    static const png_byte kIdat[5] = {'I', 'D', 'A', 'T', 0};
    static const png_byte kIend[5] = {'I', 'E', 'N', 'D', 0};
    // The file's size is known: one allocation for all of it.
    out->reserve(qsizetype(compressed.size + compressed.size / kIdatChunkSize * 12 + 1024));
    for (std::size_t at = 0; at < compressed.size; at += kIdatChunkSize)
        png_write_chunk(png, kIdat, compressed.data.get() + at,
                        std::min(kIdatChunkSize, compressed.size - at));
    png_write_chunk(png, kIend, nullptr, 0);
    return true;
}

// The libpng calls; false when libpng gave up.
bool WriteRows(PngWriter& writer, PixelRows& rows, int bits, const std::vector<png_color>& palette,
               QByteArray* out) {
    png_structp png = writer.png;
    png_infop info = writer.info;
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, AppendToBuffer, FlushNothing);
    // Quick compression: pages are mostly flat colour.
    png_set_compression_level(png, bits == 24 ? 2 : 3);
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
    // Pages too large to filter in one buffer: one fixed filter here too.
    if (bits == 24) png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    for (int y = 0; y < rows.height(); ++y) png_write_row(png, rows.row(y));
    png_write_end(png, info);
    return true;
}

}  // namespace

bool EncodePng(const QImage& bitmap, QByteArray& out) {
    return EncodePng(bitmap, out, kMaxPngBufferBytes);
}

bool EncodePng(const QImage& bitmap, QByteArray& out, std::int64_t maxBufferBytes) {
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
    PngWriter writer;
    writer.png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOnError, IgnoreWarning);
    if (!writer.png) return false;
    writer.info = png_create_info_struct(writer.png);
    if (!writer.info) return false;
    out.clear();
    const std::int64_t filteredBytes = (std::int64_t{bitmap.width()} * 3 + 1) * bitmap.height();
    if (bits == 24 && filteredBytes <= maxBufferBytes) {
        const QImage rgb32 = bitmap.format() == QImage::Format_RGB32
                                 ? bitmap
                                 : bitmap.convertToFormat(QImage::Format_RGB32);
        Bytes compressed;
        if (!rgb32.isNull() && CompressRowsUp(rgb32, compressed))
            return WriteCompressed(writer, bitmap.width(), bitmap.height(), compressed, &out);
    }
    PixelRows rows(bitmap, bits);
    return WriteRows(writer, rows, bits, palette, &out);
}

}  // namespace dw
