// Picture decoders: libjpeg-turbo, libpng and giflib used directly, and a
// small reader of our own for Windows bitmaps. Every decoder checks the picture's size
// against the limits before it takes memory for pixels, and turns every
// library error into a null image (the libraries' default error handlers
// print and, for libjpeg, end the process).
#include "render/ImageDecoders.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>
#include <jerror.h>
// clang-format on
#include <gif_lib.h>
#include <png.h>

#include "core/TextCodec.h"

namespace dw {

bool ImageSizeAllowed(std::int64_t width, std::int64_t height, std::int64_t maxPixels) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= std::min(maxPixels, kMaxImagePixels);
}

namespace {

// The largest picture file read: a bitmap of the largest allowed picture at
// 32 bits per pixel, with room for its headers.
constexpr qint64 kMaxImageFileSize = kMaxImagePixels * 4 + (qint64{1} << 20);

// A white RGB32 bitmap of the given size: the ground that transparent
// pixels of GIF and PNG pictures are laid on.
QImage WhiteBitmap(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    if (!image.isNull()) image.fill(0xffffffffu);
    return image;
}

// ---------------------------------------------------------------- JPEG

// Progressive pictures with thousands of scans take minutes to decode while
// showing nothing new; real pictures have a dozen or so.
constexpr int kMaxJpegScans = 1000;

struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void JpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

void JpegMessage(j_common_ptr cinfo, int level) {
    // A picture cut short is padded by the library with grey and reported
    // as a warning only; a truncated file is an error here.
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) {
        auto* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
        std::longjmp(err->jump, 1);
    }
}

void JpegProgress(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor) return;
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxJpegScans) {
        auto* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
        std::longjmp(err->jump, 1);
    }
}

// The part of JPEG decoding between setjmp and a possible longjmp: only
// plain C data lives in this frame, so jumping out of the library skips no
// destructor. The bitmap is sized by the caller-provided callback.
struct JpegJob {
    const QByteArray* data;
    std::int64_t maxPixels;
    const DrawnSizeFor* drawnSize;  // may be empty
    PictureScale scale;
    QImage image;
    std::vector<unsigned char> cmykRow;
};

bool DecodeJpegInto(JpegJob& job) {
    jpeg_decompress_struct cinfo;
    JpegErrorManager err;
    jpeg_progress_mgr progress;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&err.base);
    err.base.error_exit = JpegErrorExit;
    err.base.emit_message = JpegMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    progress.progress_monitor = JpegProgress;
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(job.data->constData()),
                 static_cast<unsigned long>(job.data->size()));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK ||
        !ImageSizeAllowed(cinfo.image_width, cinfo.image_height, job.maxPixels)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    job.scale.picture =
        QSize(static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height));
    if (*job.drawnSize)
        job.scale.eighths = JpegEighthsFor(job.scale.picture, (*job.drawnSize)(job.scale.picture));
    cinfo.scale_num = static_cast<unsigned>(job.scale.eighths);
    cinfo.scale_denom = 8;
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    // BGRX in memory is QImage's RGB32 on little-endian machines.
    cinfo.out_color_space =
        cmyk ? JCS_CMYK : (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB);
    jpeg_start_decompress(&cinfo);
    job.image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                       QImage::Format_RGB32);
    if (job.image.isNull()) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    if (cmyk) job.cmykRow.resize(std::size_t{cinfo.output_width} * 4);
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = static_cast<int>(cinfo.output_scanline);
        auto* line = reinterpret_cast<QRgb*>(job.image.scanLine(y));
        JSAMPROW row = cmyk ? job.cmykRow.data() : reinterpret_cast<JSAMPROW>(line);
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) break;
        if (cmyk) {
            // Adobe writes CMYK inverted: each byte is 255 minus the ink.
            const bool adobe = cinfo.saw_Adobe_marker;
            for (JDIMENSION x = 0; x < cinfo.output_width; ++x) {
                int c = row[4 * x], m = row[4 * x + 1], yy = row[4 * x + 2], k = row[4 * x + 3];
                if (!adobe) c = 255 - c, m = 255 - m, yy = 255 - yy, k = 255 - k;
                line[x] = qRgb(c * k / 255, m * k / 255, yy * k / 255);
            }
        } else if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
            // JCS_EXT_BGRX leaves the fourth byte undefined.
            for (JDIMENSION x = 0; x < cinfo.output_width; ++x) line[x] |= 0xff000000u;
        }
    }
    const bool complete = cinfo.output_scanline == cinfo.output_height;
    if (complete) jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return complete;
}

// ---------------------------------------------------------------- PNG

struct PngReader {
    const unsigned char* data;
    std::size_t size;
    std::size_t pos;
};

void PngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* r = static_cast<PngReader*>(png_get_io_ptr(png));
    if (length > r->size - r->pos) png_error(png, "truncated");
    std::memcpy(out, r->data + r->pos, length);
    r->pos += length;
}

[[noreturn]] void PngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void PngWarning(png_structp, png_const_charp) {}

struct PngJob {
    const QByteArray* data;
    std::int64_t maxPixels;
    QImage image;  // ARGB32 while reading
    std::vector<png_bytep> rows;
};

bool DecodePngInto(PngJob& job) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    PngReader reader{reinterpret_cast<const unsigned char*>(job.data->constData()),
                     static_cast<std::size_t>(job.data->size()), 0};
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &reader, PngRead);
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    // Let mutated inputs past the checksums, to the pixels.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
#endif
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_set_chunk_malloc_max(png, 16u << 20);  // text and profile chunks, not pixels
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colorType = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colorType, &interlace, nullptr, nullptr);
    if (!ImageSizeAllowed(width, height, job.maxPixels)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Everything becomes 8-bit B, G, R, A in memory (QImage's ARGB32 on
    // little-endian machines).
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        png_set_bgr(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    } else {
        png_set_swap_alpha(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_BEFORE);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    job.image = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
    if (job.image.isNull()) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    job.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) job.rows[y] = job.image.scanLine(static_cast<int>(y));
    png_read_image(png, job.rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// Lays the partly transparent pixels over white and drops the alpha.
void FlattenOnWhite(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            const int a = qAlpha(p);
            if (a == 255) continue;
            auto blend = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            row[x] = qRgb(blend(qRed(p)), blend(qGreen(p)), blend(qBlue(p)));
        }
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------- GIF

struct GifReader {
    const unsigned char* data;
    std::size_t size;
    std::size_t pos;
};

int GifRead(GifFileType* gif, GifByteType* out, int length) {
    auto* r = static_cast<GifReader*>(gif->UserData);
    if (length < 0) return 0;
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(length), r->size - r->pos);
    std::memcpy(out, r->data + r->pos, n);
    r->pos += n;
    return static_cast<int>(n);
}

// Reads the first image of a GIF record by record: unlike DGifSlurp, the
// frame's size is checked before its pixels are allocated.
QImage DecodeGifFile(GifFileType* gif, std::int64_t maxPixels) {
    int transparent = -1;
    std::vector<GifByteType> frame;
    for (;;) {
        GifRecordType type;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR) return {};
        if (type == TERMINATE_RECORD_TYPE) return {};  // no image at all
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* ext = nullptr;
            if (DGifGetExtension(gif, &code, &ext) == GIF_ERROR) return {};
            if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4) {
                GraphicsControlBlock gcb;
                if (DGifExtensionToGCB(ext[0], ext + 1, &gcb) == GIF_OK)
                    transparent = gcb.TransparentColor;
            }
            while (ext) {
                if (DGifGetExtensionNext(gif, &ext) == GIF_ERROR) return {};
            }
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) return {};
        if (DGifGetImageDesc(gif) == GIF_ERROR) return {};
        const GifImageDesc& desc = gif->Image;
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        if (!map || !map->Colors || map->ColorCount <= 0 || map->ColorCount > 256) return {};
        const std::int64_t fw = desc.Width, fh = desc.Height;
        if (!ImageSizeAllowed(fw, fh, maxPixels)) return {};
        // The picture is the logical screen; a screen of no size takes the
        // frame's extent.
        std::int64_t sw = gif->SWidth, sh = gif->SHeight;
        if (sw <= 0 || sh <= 0) sw = desc.Left + fw, sh = desc.Top + fh;
        if (!ImageSizeAllowed(sw, sh, maxPixels)) return {};

        frame.resize(static_cast<std::size_t>(fw * fh));
        if (desc.Interlace) {
            static const int kStart[4] = {0, 4, 2, 1}, kStep[4] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (std::int64_t y = kStart[pass]; y < fh; y += kStep[pass])
                    if (DGifGetLine(gif, &frame[static_cast<std::size_t>(y * fw)],
                                    static_cast<int>(fw)) == GIF_ERROR)
                        return {};
        } else {
            for (std::int64_t y = 0; y < fh; ++y)
                if (DGifGetLine(gif, &frame[static_cast<std::size_t>(y * fw)],
                                static_cast<int>(fw)) == GIF_ERROR)
                    return {};
        }

        QImage image = WhiteBitmap(static_cast<int>(sw), static_cast<int>(sh));
        if (image.isNull()) return {};
        for (std::int64_t y = 0; y < fh; ++y) {
            const std::int64_t ty = desc.Top + y;
            const GifByteType* src = &frame[static_cast<std::size_t>(y * fw)];
            QRgb* row =
                ty < sh ? reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(ty))) : nullptr;
            for (std::int64_t x = 0; x < fw; ++x) {
                const int index = src[x];
                // Every index must name a colour of the table, drawn or not.
                if (index >= map->ColorCount) return {};
                const std::int64_t tx = desc.Left + x;
                if (!row || tx >= sw || index == transparent) continue;
                const GifColorType& c = map->Colors[index];
                row[tx] = qRgb(c.Red, c.Green, c.Blue);
            }
        }
        return image;
    }
}

// ---------------------------------------------------------------- BMP

// Windows and OS/2 bitmaps: 1, 4 and 8 bits with a palette (uncompressed or
// run-length encoded), 16 and 32 bits with or without bit fields, 24 bits;
// rows bottom-up, or top-down for a negative height. Every read is checked
// against the file's end; a file too short for its rows is refused.
class BmpReader {
  public:
    explicit BmpReader(const QByteArray& data)
        : data_(reinterpret_cast<const unsigned char*>(data.constData())),
          size_(static_cast<std::size_t>(data.size())) {}

    QImage decode(std::int64_t maxPixels) {
        if (size_ < 26 || data_[0] != 'B' || data_[1] != 'M') return {};
        const std::size_t pixelOffset = u32(10);
        const std::size_t headerSize = u32(14);
        std::int64_t width, height;
        int bits, compression = 0;
        std::size_t paletteEntries = 0, paletteEntrySize = 4;
        if (headerSize == 12) {  // OS/2 core header
            width = u16(18);
            height = static_cast<std::int16_t>(u16(20));
            bits = u16(24);
            paletteEntrySize = 3;
        } else if (headerSize >= 40 && headerSize <= 1024 && 14 + headerSize <= size_) {
            width = static_cast<std::int32_t>(u32(18));
            height = static_cast<std::int32_t>(u32(22));
            bits = u16(28);
            compression = static_cast<int>(u32(30));
            paletteEntries = u32(46);
        } else {
            return {};
        }
        const bool topDown = height < 0;
        if (topDown) height = -height;
        if (!ImageSizeAllowed(width, height, maxPixels)) return {};

        // Channel masks of 16- and 32-bit pictures.
        std::size_t afterHeader = 14 + headerSize;
        if (compression == 3 || compression == 6) {  // bit fields
            if (bits != 16 && bits != 32) return {};
            const std::size_t at = headerSize >= 52 ? 14 + 40 : afterHeader;
            if (at + 12 > size_) return {};
            masks_[0] = u32(at), masks_[1] = u32(at + 4), masks_[2] = u32(at + 8);
            if (headerSize < 52) afterHeader += compression == 6 ? 16 : 12;
        } else if (bits == 16) {
            masks_[0] = 0x7C00, masks_[1] = 0x03E0, masks_[2] = 0x001F;
        } else if (bits == 32) {
            masks_[0] = 0x00FF0000, masks_[1] = 0x0000FF00, masks_[2] = 0x000000FF;
        }
        const bool rle = compression == 1 || compression == 2;
        if (rle && (topDown || bits != (compression == 1 ? 8 : 4))) return {};
        if (!rle && compression != 0 && compression != 3 && compression != 6) return {};
        if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
            return {};

        if (bits <= 8) {
            const std::size_t full = std::size_t{1} << bits;
            if (paletteEntries == 0 || paletteEntries > full) paletteEntries = full;
            // Writers that leave the colours-used count at 0 may still store
            // fewer colours: only entries before the pixels are read, the
            // others are black.
            if (pixelOffset > afterHeader)
                paletteEntries =
                    std::min(paletteEntries, (pixelOffset - afterHeader) / paletteEntrySize);
            palette_.assign(full, qRgb(0, 0, 0));
            for (std::size_t i = 0; i < paletteEntries; ++i) {
                const std::size_t at = afterHeader + i * paletteEntrySize;
                if (at + 3 > size_) return {};
                palette_[i] = qRgb(data_[at + 2], data_[at + 1], data_[at]);
            }
        }
        if (pixelOffset >= size_) return {};

        QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
        if (image.isNull()) return {};
        const bool ok =
            rle ? readRle(image, pixelOffset, bits) : readRows(image, pixelOffset, bits, topDown);
        return ok ? image : QImage();
    }

  private:
    std::uint32_t u16(std::size_t at) const { return data_[at] | (data_[at + 1] << 8); }
    std::uint32_t u32(std::size_t at) const {
        return data_[at] | (data_[at + 1] << 8) | (data_[at + 2] << 16) |
               (static_cast<std::uint32_t>(data_[at + 3]) << 24);
    }

    // A channel of a masked pixel value, scaled to 0-255.
    static int channel(std::uint32_t value, std::uint32_t mask) {
        if (mask == 0) return 0;
        int shift = 0;
        while (!(mask & 1u)) mask >>= 1, ++shift;
        const std::uint32_t v = (value >> shift) & mask;
        return static_cast<int>(static_cast<std::uint64_t>(v) * 255 / mask);
    }

    bool readRows(QImage& image, std::size_t offset, int bits, bool topDown) {
        const std::int64_t w = image.width(), h = image.height();
        const std::int64_t stride = ((w * bits + 31) / 32) * 4;
        if (static_cast<std::int64_t>(size_ - offset) < stride * h) return false;  // cut short
        for (std::int64_t row = 0; row < h; ++row) {
            const unsigned char* in = data_ + offset + row * stride;
            auto* out = reinterpret_cast<QRgb*>(
                image.scanLine(static_cast<int>(topDown ? row : h - 1 - row)));
            for (std::int64_t x = 0; x < w; ++x) {
                switch (bits) {
                    case 1:
                        out[x] = palette_[(in[x / 8] >> (7 - x % 8)) & 1];
                        break;
                    case 4:
                        out[x] = palette_[(in[x / 2] >> (x % 2 ? 0 : 4)) & 15];
                        break;
                    case 8:
                        out[x] = palette_[in[x]];
                        break;
                    case 24:
                        out[x] = qRgb(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
                        break;
                    case 16:
                    case 32: {
                        const std::uint32_t v =
                            bits == 16 ? in[2 * x] | (in[2 * x + 1] << 8)
                                       : in[4 * x] | (in[4 * x + 1] << 8) | (in[4 * x + 2] << 16) |
                                             (static_cast<std::uint32_t>(in[4 * x + 3]) << 24);
                        out[x] = qRgb(channel(v, masks_[0]), channel(v, masks_[1]),
                                      channel(v, masks_[2]));
                        break;
                    }
                }
            }
        }
        return true;
    }

    // Run-length encoded 8- and 4-bit rows, bottom-up. Pixels the runs skip
    // keep the palette's first colour.
    bool readRle(QImage& image, std::size_t at, int bits) {
        const std::int64_t w = image.width(), h = image.height();
        image.fill(palette_[0]);
        std::int64_t x = 0, y = 0;  // y counts rows from the bottom
        auto put = [&](int index) {
            if (x < w && y < h)
                reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(h - 1 - y)))[x] =
                    palette_[static_cast<std::size_t>(index)];
            ++x;
        };
        while (at + 2 <= size_) {
            const int count = data_[at], value = data_[at + 1];
            at += 2;
            if (count > 0) {  // a run of one index (two alternating for 4 bits)
                for (int i = 0; i < count; ++i)
                    put(bits == 8 ? value : (i % 2 ? value & 15 : value >> 4));
                continue;
            }
            if (value == 0) {  // end of line
                x = 0;
                ++y;
            } else if (value == 1) {  // end of bitmap
                return true;
            } else if (value == 2) {  // move right and up
                if (at + 2 > size_) return false;
                x += data_[at];
                y += data_[at + 1];
                at += 2;
            } else {  // `value` literal indices, padded to a 16-bit boundary
                const std::size_t bytes = bits == 8 ? value : (value + 1) / 2;
                if (at + bytes > size_) return false;
                for (int i = 0; i < value; ++i)
                    put(bits == 8 ? data_[at + i]
                                  : (i % 2 ? data_[at + i / 2] & 15 : data_[at + i / 2] >> 4));
                at += bytes + (bytes % 2);
            }
            if (y >= h) return true;  // every row is done
        }
        return false;  // the data ends before the bitmap does
    }

    const unsigned char* data_;
    std::size_t size_;
    std::uint32_t masks_[3] = {0, 0, 0};
    std::vector<QRgb> palette_;
};

}  // namespace

int JpegEighthsFor(QSize picture, QSize drawn) {
    if (drawn.isEmpty() || picture.isEmpty()) return 8;
    for (int eighths = 1; eighths < 8; ++eighths) {
        // libjpeg rounds the scaled size up.
        const std::int64_t w = (std::int64_t{picture.width()} * eighths + 7) / 8;
        const std::int64_t h = (std::int64_t{picture.height()} * eighths + 7) / 8;
        if (w >= drawn.width() && h >= drawn.height()) return eighths;
    }
    return 8;
}

QImage DecodeJpeg(const QByteArray& data, std::int64_t maxPixels, const DrawnSizeFor& drawnSize,
                  PictureScale* scale) {
    if (data.isEmpty()) return {};
    JpegJob job{&data, maxPixels, &drawnSize, {}, {}, {}};
    if (!DecodeJpegInto(job)) return {};
    if (scale) *scale = job.scale;
    return job.image;
}

QImage DecodePng(const QByteArray& data, std::int64_t maxPixels) {
    if (data.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(data.constData()), 0, 8))
        return {};
    PngJob job{&data, maxPixels, {}, {}};
    if (!DecodePngInto(job)) return {};
    FlattenOnWhite(job.image);
    return job.image;
}

QImage DecodeGif(const QByteArray& data, std::int64_t maxPixels) {
    GifReader reader{reinterpret_cast<const unsigned char*>(data.constData()),
                     static_cast<std::size_t>(data.size()), 0};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, GifRead, &error);
    if (!gif) return {};
    QImage image = DecodeGifFile(gif, maxPixels);
    DGifCloseFile(gif, &error);
    return image;
}

QImage DecodeBmp(const QByteArray& data, std::int64_t maxPixels) {
    BmpReader reader(data);
    return reader.decode(maxPixels);
}

QImage DecodeImageFile(const QString& path, ImageFileFailure* failure, std::int64_t maxPixels,
                       const DrawnSizeFor& drawnSize, PictureScale* scale) {
    const QString ext = QFileInfo(path).suffix().toLower();
    QImage (*decode)(const QByteArray&, std::int64_t) = nullptr;
    const bool jpeg = ext == u"jpg" || ext == u"jpeg";  // decoded below, at the drawn size
    if (ext == u"bmp")
        decode = DecodeBmp;
    else if (ext == u"gif")
        decode = DecodeGif;
    else if (ext == u"png")
        decode = DecodePng;
    if (!jpeg && !decode) return {};
    QByteArray data;
    if (!ReadWholeFile(path, data, kMaxImageFileSize)) return {};
    PictureScale decoded;
    QImage image =
        jpeg ? DecodeJpeg(data, maxPixels, drawnSize, &decoded) : decode(data, maxPixels);
    if (!jpeg) decoded.picture = image.size();
    if (!image.isNull() && scale) *scale = decoded;
    if (image.isNull() && failure) {
        // The header tells the size; beyond the limits, or too large to
        // allocate now, memory is what refused the picture.
        QBuffer buffer(&data);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        if (size.isValid() && size.width() > 0 && size.height() > 0) {
            const bool allowed = ImageSizeAllowed(size.width(), size.height(), maxPixels);
            if (!allowed || QImage(size, QImage::Format_RGB32).isNull())
                *failure = {true, size.width(), size.height()};
        }
    }
    return image;
}

}  // namespace dw
