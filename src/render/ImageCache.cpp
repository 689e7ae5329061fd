#include "render/ImageCache.h"

#include <sys/stat.h>

#include <QFile>
#include <algorithm>

#include "render/ImageDecoders.h"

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

bool CurrentPictureVersion(const QString& path, PictureVersion& version) {
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    version.device = static_cast<std::uint64_t>(st.st_dev);
    version.inode = static_cast<std::uint64_t>(st.st_ino);
    version.size = static_cast<std::int64_t>(st.st_size);
    version.modifiedNs =
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return true;
}

imagerec* ImageCache::find(const PictureVersion& version, bool gray, int fade) {
    for (const auto& entry : entries_)
        if (entry->igray == gray && entry->ifade == fade && entry->version == version)
            return entry.get();
    return nullptr;
}

void ImageCache::makeRoom(std::int64_t pixels) {
    while (!entries_.empty() && heldPixels_ + pixels > maxPixels_) {
        const auto oldest =
            std::min_element(entries_.begin(), entries_.end(),
                             [](const auto& a, const auto& b) { return a->lastUse < b->lastUse; });
        heldPixels_ -= std::int64_t{(*oldest)->ibitmap.width()} * (*oldest)->ibitmap.height();
        entries_.erase(oldest);
    }
}

const QImage* ImageCache::load_image(const QString& fileName, bool gray, int fade,
                                     const QString& imageFolder) {
    lastProblem_.clear();
    const QString name = ResolveImageName(fileName, imageFolder);
    PictureVersion version;
    if (!CurrentPictureVersion(name, version)) return nullptr;
    ++uses_;
    if (imagerec* known = find(version, gray, fade)) {
        known->lastUse = uses_;
        return &known->ibitmap;
    }

    // A variant starts from the plain bitmap when that is held; otherwise
    // the file is decoded.
    QImage bitmap;
    QSize size;  // the picture's, for the message when memory runs out
    if (imagerec* plain = (gray || fade > 0) ? find(version, false, 0) : nullptr) {
        plain->lastUse = uses_;
        size = plain->ibitmap.size();
        bitmap = plain->ibitmap.copy();
    } else {
        ImageFileFailure failure;
        const std::int64_t limit = std::min(maxPixels_, kMaxImagePixels);
        bitmap = DecodeImageFile(name, &failure, limit);
        ++decodes_;
        if (bitmap.isNull() && failure.memory && !entries_.empty() &&
            std::int64_t{failure.width} * failure.height <= limit) {
            // Memory the held bitmaps take may be what is missing.
            makeRoom(maxPixels_);
            failure = {};
            bitmap = DecodeImageFile(name, &failure, limit);
            ++decodes_;
        }
        if (bitmap.isNull()) {
            if (failure.memory)
                lastProblem_ = QStringLiteral("not enough memory for the picture %1 (%2 x %3)")
                                   .arg(name)
                                   .arg(failure.width)
                                   .arg(failure.height);
            return nullptr;  // no entry: the next request tries again
        }
    }
    if (!bitmap.isNull()) size = bitmap.size();
    if (bitmap.format() != QImage::Format_RGB32)
        bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
    if (bitmap.isNull()) {
        // A copy or conversion that found no memory for its pixels.
        lastProblem_ = QStringLiteral("not enough memory for the picture %1 (%2 x %3)")
                           .arg(name)
                           .arg(size.width())
                           .arg(size.height());
        return nullptr;
    }
    if (gray) GrayBitmap(bitmap);
    if (fade > 0) FadeBitmap(bitmap, fade);
    makeRoom(std::int64_t{bitmap.width()} * bitmap.height());
    auto entry = std::make_unique<imagerec>();
    entry->iname = name;
    entry->version = version;
    entry->igray = gray;
    entry->ifade = fade;
    entry->ibitmap = std::move(bitmap);
    entry->lastUse = uses_;
    heldPixels_ += std::int64_t{entry->ibitmap.width()} * entry->ibitmap.height();
    entries_.push_back(std::move(entry));
    return &entries_.back()->ibitmap;
}

void ImageCache::clear() {
    entries_.clear();
    heldPixels_ = 0;
}

}  // namespace dw
