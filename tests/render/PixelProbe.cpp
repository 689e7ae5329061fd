/*
 * Helpers for the rendering tests that make small test images, encode them as PNG, JPEG or GIF
 * bytes, and measure what a drawing left on a canvas. The measuring functions scan every pixel and
 * compare colours with the alpha byte forced to opaque, so only red, green and blue decide a
 * match. The encoders write to memory: Qt through a QBuffer, libjpeg through its memory
 * destination, and giflib through a write callback that appends to a QByteArray. The functions
 * share no state, and each call stands alone.
 */
#include "PixelProbe.h"

#include <QBuffer>
#include <csetjmp>
#include <cstdio>
#include <vector>
// clang-format off
#include <jpeglib.h>
// clang-format on
#include <gif_lib.h>

namespace dw::test {

QImage WhiteCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

namespace {
// Keeps the smallest and largest x and y of the matching pixels. The maxima start at -1, so no
// match returns an empty QRect. Matches at (2,3) and (5,1) give the corners (2,1) and (5,3), both
// inclusive, so the rectangle is 4 wide. Scan lines are read as QRgb, so the image must use 32
// bits per pixel, like the RGB32 canvas from WhiteCanvas.
template <typename Pred>
QRect BoundsWhere(const QImage& image, Pred pred) {
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!pred(row[x])) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}
}  // namespace

// Setting the alpha byte on both sides means a pixel that differs from the background only in
// alpha still counts as background.
QRect InkedRect(const QImage& image, QRgb background) {
    return BoundsWhere(image,
                       [&](QRgb p) { return (p | 0xff000000u) != (background | 0xff000000u); });
}

QRect RectOf(const QImage& image, QRgb color) {
    return BoundsWhere(image, [&](QRgb p) { return (p | 0xff000000u) == (color | 0xff000000u); });
}

// Counts exact colour matches, with alpha ignored as in RectOf; each comparison adds 1 when true
// and 0 when false.
int CountOf(const QImage& image, QRgb color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += (row[x] | 0xff000000u) == (color | 0xff000000u);
    }
    return n;
}

// qRgb makes the result opaque, so it compares equal to pixels on an RGB32 canvas.
QRgb Rgb(ColorValue color) {
    return qRgb(ColorRed(color), ColorGreen(color), ColorBlue(color));
}

// Red rises with x and green with y, from 0 to 255, and blue alternates between 200 and 40 like a
// checkerboard. With width 8, column 3 has red 765 / 7 = 109. The max(1, …) keeps a width or
// height of 1 from dividing by zero.
QImage PatternImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qRgb((x * 255) / std::max(1, width - 1),
                                (y * 255) / std::max(1, height - 1), (x + y) % 2 ? 200 : 40));
    return image;
}

// The same gradients as PatternImage with blue held at 128, so no neighbouring pixels jump sharply
// in value.
QImage SmoothImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(
                x, y,
                qRgb((x * 255) / std::max(1, width - 1), (y * 255) / std::max(1, height - 1), 128));
    return image;
}

QByteArray EncodeWithQt(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray EncodeJpeg(const QImage& image, JpegKind kind, int quality) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = static_cast<JDIMENSION>(image.width());
    cinfo.image_height = static_cast<JDIMENSION>(image.height());
    // One byte per pixel for gray, four for CMYK and three otherwise, Progressive included. The
    // same count sizes the row buffer and sets the stride.
    const int components = kind == JpegKind::Gray ? 1 : kind == JpegKind::Cmyk ? 4 : 3;
    cinfo.input_components = components;
    cinfo.in_color_space = kind == JpegKind::Gray   ? JCS_GRAYSCALE
                           : kind == JpegKind::Cmyk ? JCS_CMYK
                                                    : JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the colour space must be set before this call.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Progressive scans are chosen after the defaults are in place, so the defaults do not
    // overwrite them.
    if (kind == JpegKind::Progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(image.width()) * components);
    // Each jpeg_write_scanlines call writes one row and advances next_scanline by one, so this
    // loop ends after the last row.
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = static_cast<int>(cinfo.next_scanline);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            unsigned char* o = &row[static_cast<size_t>(x) * components];
            if (kind == JpegKind::Gray) {
                o[0] = static_cast<unsigned char>(qGray(p));
            } else if (kind == JpegKind::Cmyk) {
                // CMYK as Adobe writes it (with its marker): each byte is
                // 255 minus the ink; no black ink.
                o[0] = static_cast<unsigned char>(qRed(p));
                o[1] = static_cast<unsigned char>(qGreen(p));
                o[2] = static_cast<unsigned char>(qBlue(p));
                o[3] = 255;
            } else {
                o[0] = static_cast<unsigned char>(qRed(p));
                o[1] = static_cast<unsigned char>(qGreen(p));
                o[2] = static_cast<unsigned char>(qBlue(p));
            }
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The bytes are copied out before the libjpeg output buffer is freed.
    QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
    std::free(out);
    return bytes;
}

namespace {
// giflib's output callback. UserData is the QByteArray handed to EGifOpen. Returning the full
// length tells giflib that every byte was written.
int WriteToArray(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}
}  // namespace

QByteArray EncodeGif(int width, int height, const std::vector<std::uint8_t>& indices,
                     const std::vector<QRgb>& colors, int transparentIndex, bool interlaced) {
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, WriteToArray, &error);
    // The colour table size is rounded up to a power of two, with 2 as the minimum. Five colours
    // give 2, then 4, then 8, and the unused entries stay zero.
    int size = 2;
    while (size < static_cast<int>(colors.size())) size *= 2;
    std::vector<GifColorType> table(static_cast<size_t>(size));
    for (size_t i = 0; i < colors.size(); ++i)
        table[i] = {static_cast<GifByteType>(qRed(colors[i])),
                    static_cast<GifByteType>(qGreen(colors[i])),
                    static_cast<GifByteType>(qBlue(colors[i]))};
    ColorMapObject* map = GifMakeMapObject(size, table.data());
    // Sets the GIF89 version, which the graphics control extension below belongs to.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 8, 0, map);
    if (transparentIndex >= 0) {
        GraphicsControlBlock gcb{};
        gcb.TransparentColor = transparentIndex;
        GifByteType ext[4];
        const size_t n = EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext);
    }
    // A null local map makes the frame use the global table written with the screen descriptor.
    EGifPutImageDesc(gif, 0, 0, width, height, interlaced, nullptr);
    std::vector<GifPixelType> line(static_cast<size_t>(width));
    // indices is read row by row at y * width + x, so it must hold width * height entries.
    auto put = [&](int y) {
        for (int x = 0; x < width; ++x)
            line[static_cast<size_t>(x)] = indices[static_cast<size_t>(y * width + x)];
        EGifPutLine(gif, line.data(), width);
    };
    if (interlaced) {
        // These are GIF's four interlace passes. For a height of 5 they write row 0, then row 4,
        // then row 2, then rows 1 and 3.
        const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = start[pass]; y < height; y += step[pass]) put(y);
    } else {
        for (int y = 0; y < height; ++y) put(y);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return bytes;
}

}  // namespace dw::test
