#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace dw {

// The file formats export writes, in the export dialog's order.
enum class ImageFileFormat { Bmp, Gif, Jpg, Png };

// "bmp", "gif", "jpg", "png": the format's name and file extension.
QString ImageFormatName(ImageFileFormat format);
// A format by name or extension, any letter case ("jpeg" is jpg); nothing
// for other texts.
std::optional<ImageFileFormat> ImageFormatFromName(const QString& name);

// Encoders into memory. Bitmaps are 24-bit colour (any non-indexed QImage,
// taken as RGB) or Format_Indexed8 with a colour table of at most 256
// entries, written at 1, 4 or 8 bits per pixel as BitmapBitsPerPixel says
// (index values beyond the depth are masked). Each answers false, with
// `out` unspecified, when the bitmap is empty, too large for the format, or
// the encoder fails.

// Windows bitmap, bottom-up, uncompressed, with the palette of an indexed
// bitmap.
bool EncodeBmp(const QImage& bitmap, QByteArray& out);
// PNG: 8-bit RGB, or a palette image of the bitmap's depth.
bool EncodePng(const QImage& bitmap, QByteArray& out);
// GIF: indexed bitmaps only, the bitmap's colour table (padded with black to
// a power of two) as the global colour table; no reduction of its own.
bool EncodeGif(const QImage& bitmap, QByteArray& out);
// JFIF JPEG at `quality` (held to 1 ... 100), in colour or as greyscale.
bool EncodeJpeg(const QImage& bitmap, int quality, bool grayscale, QByteArray& out);

// How a bitmap is written to a file.
struct ImageWriteOptions {
    ImageFileFormat format = ImageFileFormat::Bmp;
    int quality = 100;       // jpg only
    bool grayscale = false;  // jpg only
};

// Encodes `bitmap` as `options` say into `bytes`; false, with the reason in
// `problem` (when given), when the encoder refuses it.
bool EncodeImage(const QImage& bitmap, const ImageWriteOptions& options, QByteArray& bytes,
                 QString* problem = nullptr);

// Encodes `bitmap` and replaces `path` with it through a temporary file, so
// that a failure leaves no file or the old one untouched (a device or pipe
// is written directly). Answers success; `problem` (when given) says why not.
bool WriteImageFile(const QString& path, const QImage& bitmap, const ImageWriteOptions& options,
                    QString* problem = nullptr);

}  // namespace dw
