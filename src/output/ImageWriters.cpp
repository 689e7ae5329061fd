/*
 * Maps image formats to and from their lowercase names and sends a bitmap to the encoder for its
 * format, producing the file's bytes in memory. WriteImageFile then writes those bytes atomically,
 * so a failed encoding never touches the file. An encoder failure gets a translated message naming
 * the image size and format.
 */
#include "output/ImageWriters.h"

#include <QCoreApplication>

#include "core/TextCodec.h"

namespace dw {

QString ImageFormatName(ImageFileFormat format) {
    switch (format) {
        case ImageFileFormat::Bmp:
            return QStringLiteral("bmp");
        case ImageFileFormat::Gif:
            return QStringLiteral("gif");
        case ImageFileFormat::Jpg:
            return QStringLiteral("jpg");
        case ImageFileFormat::Png:
            return QStringLiteral("png");
    }
    // Reached only for a value outside the four enumerators, giving an empty name.
    return {};
}

std::optional<ImageFileFormat> ImageFormatFromName(const QString& name) {
    // Matched case-insensitively, and both "jpg" and "jpeg" give Jpg: "JPEG" works too.
    const QString lower = name.toLower();
    if (lower == QLatin1String("bmp")) return ImageFileFormat::Bmp;
    if (lower == QLatin1String("gif")) return ImageFileFormat::Gif;
    if (lower == QLatin1String("jpg") || lower == QLatin1String("jpeg"))
        return ImageFileFormat::Jpg;
    if (lower == QLatin1String("png")) return ImageFileFormat::Png;
    return std::nullopt;
}

bool EncodeImage(const QImage& bitmap, const ImageWriteOptions& options, QByteArray& bytes,
                 QString* problem) {
    bool encoded = false;
    switch (options.format) {
        case ImageFileFormat::Bmp:
            encoded = EncodeBmp(bitmap, bytes);
            break;
        case ImageFileFormat::Gif:
            encoded = EncodeGif(bitmap, bytes);
            break;
        case ImageFileFormat::Jpg:
            encoded = EncodeJpeg(bitmap, options.quality, options.grayscale, bytes);
            break;
        case ImageFileFormat::Png:
            encoded = EncodePng(bitmap, bytes);
            break;
    }
    // The message is set only when the encoder fails, and only when the caller asked for one.
    if (!encoded && problem)
        *problem =
            QCoreApplication::translate("Output", "The %1 x %2 image cannot be written as %3.")
                .arg(bitmap.width())
                .arg(bitmap.height())
                .arg(ImageFormatName(options.format));
    return encoded;
}

bool WriteImageFile(const QString& path, const QImage& bitmap, const ImageWriteOptions& options,
                    QString* problem) {
    QByteArray bytes;
    // Short-circuits, so the file is written only when encoding succeeded.
    return EncodeImage(bitmap, options, bytes, problem) &&
           WriteFileAtomically(path, bytes, problem);
}

}  // namespace dw
