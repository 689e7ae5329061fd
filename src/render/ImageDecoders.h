#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>

namespace dw {

// Pictures larger than this are refused before any pixel memory is taken:
// at most 30,000 pixels on a side and 100 megapixels in all (400 MB as a
// bitmap). Decoders take a smaller pixel limit where a caller wants one.
constexpr int kMaxImageSide = 30000;
constexpr std::int64_t kMaxImagePixels = 100'000'000;

// Decoders from file contents to a Format_RGB32 bitmap; a null image for
// anything truncated, corrupt, unsupported or beyond the limits. Transparent
// and partly transparent pixels are laid over white. Only the first frame of
// an animated GIF is read.
QImage DecodeBmp(const QByteArray& data, std::int64_t maxPixels = kMaxImagePixels);
QImage DecodeGif(const QByteArray& data, std::int64_t maxPixels = kMaxImagePixels);
// The size a picture is drawn at, given its size in the file; an empty size
// asks for every pixel.
using DrawnSizeFor = std::function<QSize(QSize picture)>;

// How a decoded picture relates to its file: the size the file gives and,
// for a JPEG decoded smaller, the eighths of that size the bitmap has (the
// bitmap is ceil(size * eighths / 8) on each side).
struct PictureScale {
    QSize picture;
    int eighths = 8;
};

// The eighths (1-8) of a `picture` that a JPEG is decoded at to be drawn at
// `drawn`: the fewest whose bitmap is at least `drawn` on both sides
// (libjpeg-turbo scales while it decodes, far faster than decoding every
// pixel and scaling after). 8 for an empty `drawn` or one beyond the
// picture.
int JpegEighthsFor(QSize picture, QSize drawn);

// A JPEG picture; with `drawnSize`, decoded at JpegEighthsFor of the size
// it gives. `scale`, when given, tells the picture's size and the eighths.
QImage DecodeJpeg(const QByteArray& data, std::int64_t maxPixels = kMaxImagePixels,
                  const DrawnSizeFor& drawnSize = {}, PictureScale* scale = nullptr);
QImage DecodePng(const QByteArray& data, std::int64_t maxPixels = kMaxImagePixels);

// Why a picture file gave no bitmap, where memory was the cause: a picture
// beyond the pixel limits, or one whose pixels could not be allocated.
struct ImageFileFailure {
    bool memory = false;
    int width = 0;  // the size the file's header gives
    int height = 0;
};

// Reads and decodes the picture file at `path` by its extension, compared
// lower-cased: .bmp, .gif, .jpg, .jpeg, .png. Null for other extensions and
// for files that cannot be read or decoded; `failure`, when given, then
// tells whether memory was the cause. JPEG pictures are decoded at the size
// `drawnSize` asks for (see DecodeJpeg), the others at their own size;
// `scale`, when given, tells how the bitmap relates to the file.
QImage DecodeImageFile(const QString& path, ImageFileFailure* failure = nullptr,
                       std::int64_t maxPixels = kMaxImagePixels, const DrawnSizeFor& drawnSize = {},
                       PictureScale* scale = nullptr);

// True when a picture of width x height is within the limits.
bool ImageSizeAllowed(std::int64_t width, std::int64_t height, std::int64_t maxPixels);

}  // namespace dw
