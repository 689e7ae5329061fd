// PNG files through libpng. libpng reports errors by longjmp; everything
// with a destructor is made before setjmp, and the code between setjmp and
// the end only calls libpng, so the jump skips no C++ clean-up.
//
// 24-bit pages, the common export, are filtered and compressed here: every
// row with the Up filter (each byte less the one above it: flat colour and
// repeated rows become zeros, for one subtraction a byte, where libpng's
// adaptive choice tries five filters on every row) and the image
// compressed by the fastest levels of libdeflate (which packs a page as
// tight as zlib's level 3 in about a third of the time) and, for the top
// of a large page on a second thread, zlib. libpng writes the chunks
// around them.
#include <libdeflate.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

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

// Rows [first, last) of an RGB32 bitmap as RGB bytes into `out`, each row
// after its filter-type byte filtered with Up.
void FilterRowsUp(const QImage& bitmap, int first, int last, std::uint8_t* out) {
    const std::size_t width = std::size_t(bitmap.width());
    for (int y = first; y < last; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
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
        const auto* above = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y - 1));
        for (std::size_t x = 0; x < width; ++x, out += 3) {
            const QRgb p = row[x], a = above[x];
            out[0] = std::uint8_t(qRed(p) - qRed(a));
            out[1] = std::uint8_t(qGreen(p) - qGreen(a));
            out[2] = std::uint8_t(qBlue(p) - qBlue(a));
        }
    }
}

using Compressor = std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)>;

Compressor FastestCompressor() {
    return Compressor(libdeflate_alloc_compressor(1), libdeflate_free_compressor);
}

// One part of the image's zlib stream: its rows filtered, compressed as
// raw deflate blocks, and the Adler-32 of the filtered bytes.
struct StreamPart {
    Bytes filtered;
    Bytes deflated;
    std::uint32_t adler = 1;
    bool ok = false;
};

// A part that others follow: zlib's fastest level, ended by a sync flush,
// so that its last block is not the stream's last and ends on a byte.
void DeflateOpenPart(const QImage& bitmap, int first, int last, StreamPart& part) {
    const std::size_t rowBytes = 3 * std::size_t(bitmap.width()) + 1;
    if (!part.filtered.allocate(rowBytes * std::size_t(last - first))) return;
    FilterRowsUp(bitmap, first, last, part.filtered.data.get());
    part.adler = libdeflate_adler32(1, part.filtered.data.get(), part.filtered.size);
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    // deflateBound covers a finished stream; a sync flush adds its empty
    // stored block (5 bytes) at most.
    const uLong bound = deflateBound(&z, uLong(part.filtered.size)) + 16;
    if (!part.deflated.allocate(bound)) {
        deflateEnd(&z);
        return;
    }
    z.next_in = part.filtered.data.get();
    z.avail_in = uInt(part.filtered.size);
    z.next_out = part.deflated.data.get();
    z.avail_out = uInt(bound);
    const int status = deflate(&z, Z_SYNC_FLUSH);
    part.deflated.size = bound - z.avail_out;
    part.ok = status == Z_OK && z.avail_in == 0 && z.avail_out > 0;
    deflateEnd(&z);
}

// The stream's last part: libdeflate's fastest level, its last block the
// stream's last.
void DeflateLastPart(const QImage& bitmap, int first, int last, StreamPart& part) {
    const std::size_t rowBytes = 3 * std::size_t(bitmap.width()) + 1;
    if (!part.filtered.allocate(rowBytes * std::size_t(last - first))) return;
    FilterRowsUp(bitmap, first, last, part.filtered.data.get());
    part.adler = libdeflate_adler32(1, part.filtered.data.get(), part.filtered.size);
    const Compressor compressor = FastestCompressor();
    if (!compressor || !part.deflated.allocate(
                           libdeflate_deflate_compress_bound(compressor.get(), part.filtered.size)))
        return;
    part.deflated.size =
        libdeflate_deflate_compress(compressor.get(), part.filtered.data.get(), part.filtered.size,
                                    part.deflated.data.get(), part.deflated.size);
    part.ok = part.deflated.size > 0;
}

// Pages at least this large are compressed in two parts at once.
constexpr std::size_t kTwoPartBytes = std::size_t{4} << 20;
// The share of the rows the first part takes: zlib's fastest level spends
// about 1.6 times libdeflate's on a page, so this share ends both parts
// together.
constexpr double kOpenPartShare = 0.39;

// The rows of an RGB32 bitmap as RGB bytes, each row after its filter-type
// byte filtered with Up, compressed as one zlib stream into `compressed`;
// false when memory or the compressor fail. A large page is compressed in
// two parts on two threads, joined into the one stream PNG wants: the
// first part (zlib) ends without closing the stream, the second
// (libdeflate) closes it, and the Adler-32 is the two parts' combined.
bool CompressRowsUp(const QImage& bitmap, Bytes& compressed) {
    const int height = bitmap.height();
    const std::size_t rowBytes = 3 * std::size_t(bitmap.width()) + 1;
    const int split = rowBytes * std::size_t(height) >= kTwoPartBytes
                          ? std::clamp(int(height * kOpenPartShare), 1, height - 1)
                          : 0;
    StreamPart open, last;
    if (split > 0) {
        try {
            std::thread first([&] { DeflateOpenPart(bitmap, 0, split, open); });
            DeflateLastPart(bitmap, split, height, last);
            first.join();
        } catch (const std::system_error&) {
            // No second thread: the first part on this one.
            if (!last.ok) DeflateLastPart(bitmap, split, height, last);
            DeflateOpenPart(bitmap, 0, split, open);
        }
        if (!open.ok) return false;
    } else {
        DeflateLastPart(bitmap, 0, height, last);
    }
    if (!last.ok) return false;

    const std::size_t total = 2 + open.deflated.size + last.deflated.size + 4;
    if (!compressed.allocate(total)) return false;
    std::uint8_t* out = compressed.data.get();
    // A zlib header for a 32 KB window and the fastest level.
    *out++ = 0x78;
    *out++ = 0x01;
    if (open.ok) {
        std::memcpy(out, open.deflated.data.get(), open.deflated.size);
        out += open.deflated.size;
    }
    std::memcpy(out, last.deflated.data.get(), last.deflated.size);
    out += last.deflated.size;
    const uLong adler =
        open.ok ? adler32_combine(open.adler, last.adler, z_off_t(last.filtered.size)) : last.adler;
    for (int shift = 24; shift >= 0; shift -= 8) *out++ = std::uint8_t(adler >> shift);
    return true;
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
