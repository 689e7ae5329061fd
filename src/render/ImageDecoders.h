#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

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
QImage DecodeJpeg(const QByteArray& data, std::int64_t maxPixels = kMaxImagePixels);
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
// tells whether memory was the cause.
QImage DecodeImageFile(const QString& path, ImageFileFailure* failure = nullptr,
                       std::int64_t maxPixels = kMaxImagePixels);

// True when a picture of width x height is within the limits.
bool ImageSizeAllowed(std::int64_t width, std::int64_t height, std::int64_t maxPixels);

}  // namespace dw
