#include "ImageCache.h"

#include <algorithm>

#include "ImageDecoders.h"

namespace dw {

QString ResolveImageName(const QString& fileName, const QString& imageFolder) {
    if (fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')))
        return fileName;
    return imageFolder + fileName;
}

void GrayBitmap(QImage& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb p = row[x];
            const int level = (77 * qRed(p) + 151 * qGreen(p) + 28 * qBlue(p)) / 256;
            row[x] = qRgb(level, level, level);
        }
    }
}

void FadeBitmap(QImage& bitmap, int fade) {
    fade = std::clamp(fade, 0, 100);
    if (fade == 0) return;
    // The same arithmetic for every channel value: one table per call.
    unsigned char table[256];
    for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c + fade * (255 - c) / 100);
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb p = row[x];
            row[x] = qRgb(table[qRed(p)], table[qGreen(p)], table[qBlue(p)]);
        }
    }
}

const QImage* ImageCache::load_image(const QString& fileName, bool gray, int fade,
                                     const QString& imageFolder) {
    const QString name = ResolveImageName(fileName, imageFolder);
    for (const auto& entry : entries_)
        if (entry->igray == gray && entry->ifade == fade && entry->iname == name)
            return &entry->ibitmap;

    QImage bitmap = DecodeImageFile(name);
    ++decodes_;
    if (bitmap.isNull()) return nullptr;  // no entry: the next request tries again
    if (bitmap.format() != QImage::Format_RGB32)
        bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
    if (gray) GrayBitmap(bitmap);
    if (fade > 0) FadeBitmap(bitmap, fade);
    auto entry = std::make_unique<imagerec>();
    entry->iname = name;
    entry->igray = gray;
    entry->ifade = fade;
    entry->ibitmap = std::move(bitmap);
    entries_.push_back(std::move(entry));
    return &entries_.back()->ibitmap;
}

void ImageCache::clear() {
    entries_.clear();
}

}  // namespace dw
