// PNG files through libpng. libpng reports errors by longjmp; everything
// with a destructor is made before setjmp, and the code between setjmp and
// the end only calls libpng and C libraries, so the jump skips no C++
// clean-up.
//
// 24-bit pages, the common export, are filtered and compressed here: every
// row with the Up filter (each byte less the one above it: flat colour and
// repeated rows become zeros, for one subtraction a byte, where libpng's
// adaptive choice tries five filters on every row), a strip of rows at a
// time so that the filtered bytes stay in the cache, through ISA-L's igzip.
// A page is mostly runs of zeros after the filter, which igzip packs in a
// fraction of the time zlib and libdeflate spend on them, at a size close
// to zlib's quick levels. The compressed stream goes out in IDAT chunks as
// it comes; libpng writes the chunks around it.
#include <isa-l/igzip_lib.h>
#include <png.h>

#include <QtEndian>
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
// Rows are filtered and handed to the compressor in strips of about this
// many bytes, which stay in the cache between the two.
constexpr std::size_t kStripBytes = std::size_t{256} << 10;
// igzip's level 2: as fast as level 1 on pages, a few per cent smaller.
constexpr int kIgzipLevel = 2;
constexpr std::size_t kIgzipLevelBytes = ISAL_DEF_LVL2_DEFAULT;

// A buffer of bytes left uninitialised; empty when memory ran out.
struct Bytes {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;

    explicit Bytes(std::size_t bytes) : data(new (std::nothrow) std::uint8_t[bytes]) {
        size = data ? bytes : 0;
    }
};

// Each byte of an RGB32 pixel less the one of `above`, without borrows
// between them.
inline std::uint32_t SubtractBytes(std::uint32_t pixel, std::uint32_t above) {
    constexpr std::uint32_t kHigh = 0x80808080u;
    return ((pixel | kHigh) - (above & ~kHigh)) ^ ((pixel ^ ~above) & kHigh);
}

// An RGB32 pixel's bytes in PNG's order, red first, as the first three
// bytes of the word in memory.
inline std::uint32_t RgbBytes(std::uint32_t pixel) {
    return qToLittleEndian(((pixel >> 16) & 0xFFu) | (pixel & 0xFF00u) | ((pixel & 0xFFu) << 16));
}

// Row y of an RGB32 bitmap as RGB bytes after its filter-type byte,
// filtered with Up, into `out`; answers the end of what it wrote. Every
// pixel but the last is stored as four bytes, the fourth overwritten by the
// next pixel, so the row never writes past its end.
std::uint8_t* FilterRowUp(const QImage& bitmap, int y, std::uint8_t* out) {
    const std::size_t width = std::size_t(bitmap.width());
    const auto* row = reinterpret_cast<const std::uint32_t*>(bitmap.constScanLine(y));
    // Above the first row everything is zero.
    const auto* above =
        y > 0 ? reinterpret_cast<const std::uint32_t*>(bitmap.constScanLine(y - 1)) : nullptr;
    *out++ = PNG_FILTER_VALUE_UP;
    for (std::size_t x = 0; x < width; ++x, out += 3) {
        const std::uint32_t bytes = RgbBytes(above ? SubtractBytes(row[x], above[x]) : row[x]);
        std::memcpy(out, &bytes, x + 1 < width ? 4 : 3);
    }
    return out;
}

// The rows of an RGB32 bitmap, filtered with Up and compressed as one zlib
// stream, written as IDAT chunks; false when memory, the compressor or
// libpng fail.
bool WriteFilteredRows(PngWriter& writer, const QImage& bitmap, QByteArray* out) {
    const std::size_t rowBytes = 3 * std::size_t(bitmap.width()) + 1;
    const int stripRows =
        int(std::clamp<std::size_t>(kStripBytes / rowBytes, 1, std::size_t(bitmap.height())));
    Bytes strip(rowBytes * std::size_t(stripRows)), levelBuffer(kIgzipLevelBytes),
        chunk(kIdatChunkSize);
    if (!strip.data || !levelBuffer.data || !chunk.data) return false;
    isal_zstream stream;
    isal_deflate_init(&stream);
    stream.level = kIgzipLevel;
    stream.level_buf = levelBuffer.data.get();
    stream.level_buf_size = std::uint32_t(levelBuffer.size);
    stream.gzip_flag = IGZIP_ZLIB;
    stream.flush = NO_FLUSH;

    png_structp png = writer.png;
    png_infop info = writer.info;
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, AppendToBuffer, FlushNothing);
    png_set_IHDR(png, info, png_uint_32(bitmap.width()), png_uint_32(bitmap.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    static const png_byte kIdat[5] = {'I', 'D', 'A', 'T', 0};
    static const png_byte kIend[5] = {'I', 'E', 'N', 'D', 0};
    stream.next_out = chunk.data.get();
    stream.avail_out = std::uint32_t(chunk.size);
    for (int y = 0; y < bitmap.height();) {
        const int end = std::min(bitmap.height(), y + stripRows);
        std::uint8_t* filtered = strip.data.get();
        for (; y < end; ++y) filtered = FilterRowUp(bitmap, y, filtered);
        stream.next_in = strip.data.get();
        stream.avail_in = std::uint32_t(filtered - strip.data.get());
        stream.end_of_stream = y == bitmap.height();
        for (;;) {
            const std::uint32_t inBefore = stream.avail_in, outBefore = stream.avail_out;
            if (isal_deflate(&stream) != COMP_OK) return false;
            const bool finished = stream.internal_state.state == ZSTATE_END;
            // A compressor that neither reads nor writes would never end.
            if (!finished && stream.avail_in == inBefore && stream.avail_out == outBefore &&
                outBefore > 0)
                return false;
            // A full chunk goes out; so does the last, however small (but
            // not empty).
            if (stream.avail_out == 0 || (finished && stream.avail_out < chunk.size)) {
                png_write_chunk(png, kIdat, chunk.data.get(), chunk.size - stream.avail_out);
                stream.next_out = chunk.data.get();
                stream.avail_out = std::uint32_t(chunk.size);
            }
            if (finished || (stream.avail_in == 0 && !stream.end_of_stream)) break;
        }
    }
    png_write_chunk(png, kIend, nullptr, 0);
    return true;
}

// The libpng calls of a palette image; false when libpng gave up.
bool WritePaletteRows(PngWriter& writer, PixelRows& rows, int bits,
                      const std::vector<png_color>& palette, QByteArray* out) {
    png_structp png = writer.png;
    png_infop info = writer.info;
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, AppendToBuffer, FlushNothing);
    // Quick compression: pages are mostly flat colour.
    png_set_compression_level(png, 3);
    png_set_IHDR(png, info, png_uint_32(rows.width()), png_uint_32(rows.height()), bits,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette.data(), int(palette.size()));
    png_write_info(png, info);
    for (int y = 0; y < rows.height(); ++y) png_write_row(png, rows.row(y));
    png_write_end(png, info);
    return true;
}

}  // namespace

bool EncodePng(const QImage& bitmap, QByteArray& out) {
    if (bitmap.isNull() || bitmap.width() < 1 || bitmap.height() < 1) return false;
    const int bits = BitmapBitsPerPixel(bitmap);
    PngWriter writer;
    writer.png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOnError, IgnoreWarning);
    if (!writer.png) return false;
    writer.info = png_create_info_struct(writer.png);
    if (!writer.info) return false;
    out.clear();
    if (bits == 24) {
        const QImage rgb32 = bitmap.format() == QImage::Format_RGB32
                                 ? bitmap
                                 : bitmap.convertToFormat(QImage::Format_RGB32);
        return !rgb32.isNull() && WriteFilteredRows(writer, rgb32, &out);
    }
    std::vector<png_color> palette;
    const QList<QRgb> table = bitmap.colorTable();
    const int count = 1 << bits;
    for (int i = 0; i < count; ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        palette.push_back(png_color{png_byte(qRed(c)), png_byte(qGreen(c)), png_byte(qBlue(c))});
    }
    PixelRows rows(bitmap, bits);
    return WritePaletteRows(writer, rows, bits, palette, &out);
}

}  // namespace dw
