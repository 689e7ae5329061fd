/*
 * Keeps decoded RGB32 bitmaps keyed by file version, JPEG scale in eighths, grey and fade.
 * load_image resolves the name and reads the file's current version, then returns a held bitmap,
 * derives a grey or faded variant from the held plain bitmap of the same scale, or decodes the
 * file. Every new bitmap first goes through makeRoom, which evicts the entries with the oldest
 * lastUse stamp. heldPixels_ stays equal to the summed width times height of held bitmaps:
 * makeRoom and dropChanged subtract, load_image adds, clear zeroes. Pointers handed out point into
 * entries_, so any eviction or drop can invalidate them.
 */
#include "render/ImageCache.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "render/ImageDecoders.h"

namespace dw {

QString ResolveImageName(const QString& fileName, const QString& imageFolder,
                         const QString& calendarFolder) {
    // A name with either separator goes to BesideCalendar; a bare name is appended to imageFolder,
    // so "logo.png" with "/pics/" gives "/pics/logo.png".
    if (fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')))
        return BesideCalendar(fileName, calendarFolder);
    return imageFolder + fileName;
}

void GrayBitmap(QImage& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb p = row[x];
            // The weights sum to 256, so white gives 255 * 256 / 256 = 255 and the level never
            // leaves 0-255.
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
    // Fade 50 maps 0 to 12750 / 100 = 127 and keeps 255 at 255; fade 100 maps every channel to
    // 255.
    for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c + fade * (255 - c) / 100);
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb p = row[x];
            row[x] = qRgb(table[qRed(p)], table[qGreen(p)], table[qBlue(p)]);
        }
    }
}

// All four keys must match, so a plain bitmap and its greyed variant are separate entries. The
// pointer is mutable so callers can restamp lastUse.
imagerec* ImageCache::find(const PictureVersion& version, int eighths, bool gray, int fade) {
    for (const auto& entry : entries_)
        if (entry->igray == gray && entry->ifade == fade && entry->ieighths == eighths &&
            entry->version == version)
            return entry.get();
    return nullptr;
}

QSize ImageCache::knownPictureSize(const PictureVersion& version) const {
    for (const auto& entry : entries_)
        if (entry->version == version) return entry->ipicture;
    return {};
}

void ImageCache::makeRoom(std::int64_t pixels) {
    // When the cache is empty the loop stops even if `pixels` alone exceeds maxPixels_, and the
    // caller still adds that bitmap.
    while (!entries_.empty() && heldPixels_ + pixels > maxPixels_) {
        const auto oldest =
            std::min_element(entries_.begin(), entries_.end(),
                             [](const auto& a, const auto& b) { return a->lastUse < b->lastUse; });
        // The count is taken before erase destroys the entry.
        heldPixels_ -= std::int64_t{(*oldest)->ibitmap.width()} * (*oldest)->ibitmap.height();
        entries_.erase(oldest);
    }
}

const QImage* ImageCache::load_image(const QString& fileName, bool gray, int fade,
                                     const QString& imageFolder, const DrawnSizeFor& drawnSize) {
    lastProblem_.clear();
    lastPicture_ = {};
    const QString name = ResolveImageName(fileName, imageFolder);
    PictureVersion version;
    if (!CurrentPictureVersion(name, version)) return nullptr;
    // uses_ grows on each request whose file could be examined and serves as the recency stamp
    // that makeRoom compares.
    ++uses_;
    // Only JPEG pictures are decoded smaller; the others come at full size
    // whatever the drawn size.
    const QString suffix = QFileInfo(name).suffix().toLower();
    const DrawnSizeFor noSize;
    const DrawnSizeFor& scaled = suffix == u"jpg" || suffix == u"jpeg" ? drawnSize : noSize;

    // With a bitmap of this version held, its picture size tells the scale
    // before anything is decoded.
    QSize picture = knownPictureSize(version);
    int eighths = 8;
    imagerec* plain = nullptr;
    if (picture.isValid()) {
        // The scale is computed from the known picture size exactly as the decoder would compute
        // it. For example, 4000 x 3000 drawn at 600 x 400 gives eighths 2 (1000 x 750), so a held
        // entry can be found without decoding.
        if (scaled) eighths = JpegEighthsFor(picture, scaled(picture));
        if (imagerec* known = find(version, eighths, gray, fade)) {
            known->lastUse = uses_;
            lastPicture_ = known->ipicture;
            return &known->ibitmap;
        }
        if (gray || fade > 0) plain = find(version, eighths, false, 0);
    }

    // A variant starts from the plain bitmap of its scale when that is
    // held; otherwise the file is decoded.
    QImage bitmap;
    QSize size;  // the picture's, for the message when memory runs out
    if (plain) {
        plain->lastUse = uses_;
        size = plain->ipicture;
        // The copy keeps the held plain bitmap unchanged when the variant is greyed or faded in
        // place.
        bitmap = plain->ibitmap.copy();
    } else {
        ImageFileFailure failure;
        PictureScale decoded;
        const std::int64_t limit = std::min(maxPixels_, kMaxImagePixels);
        bitmap = DecodeImageFile(name, &failure, limit, scaled, &decoded);
        ++decodes_;
        // A retry helps only when the picture fits the limit and held bitmaps might be what used
        // the memory.
        if (bitmap.isNull() && failure.memory && !entries_.empty() &&
            std::int64_t{failure.width} * failure.height <= limit) {
            // Memory the held bitmaps take may be what is missing.
            makeRoom(maxPixels_);
            // The cleared failure keeps the first attempt's size from being reported if the second
            // attempt fails differently.
            failure = {};
            bitmap = DecodeImageFile(name, &failure, limit, scaled, &decoded);
            ++decodes_;
        }
        if (bitmap.isNull()) {
            if (failure.memory)
                lastProblem_ =
                    QCoreApplication::translate("Render",
                                                "not enough memory for the picture %1 (%2 x %3)")
                        .arg(name, QString::number(failure.width), QString::number(failure.height));
            return nullptr;  // no entry: the next request tries again
        }
        picture = decoded.picture;
        eighths = decoded.eighths;
        size = picture;
    }
    // GrayBitmap and FadeBitmap read rows as 32-bit QRgb, so every bitmap is converted first.
    if (bitmap.format() != QImage::Format_RGB32)
        bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
    if (bitmap.isNull()) {
        // A copy or conversion that found no memory for its pixels.
        lastProblem_ =
            QCoreApplication::translate("Render", "not enough memory for the picture %1 (%2 x %3)")
                .arg(name, QString::number(size.width()), QString::number(size.height()));
        return nullptr;
    }
    if (gray) GrayBitmap(bitmap);
    if (fade > 0) FadeBitmap(bitmap, fade);
    // Room is made before the new entry is pushed, so the new bitmap cannot evict itself.
    makeRoom(std::int64_t{bitmap.width()} * bitmap.height());
    auto entry = std::make_unique<imagerec>();
    entry->iname = name;
    entry->version = version;
    entry->igray = gray;
    entry->ifade = fade;
    entry->ipicture = picture;
    entry->ieighths = eighths;
    entry->ibitmap = std::move(bitmap);
    entry->lastUse = uses_;
    heldPixels_ += std::int64_t{entry->ibitmap.width()} * entry->ibitmap.height();
    entries_.push_back(std::move(entry));
    lastPicture_ = picture;
    return &entries_.back()->ibitmap;
}

void ImageCache::clear() {
    entries_.clear();
    heldPixels_ = 0;
}

int ImageCache::dropChanged() {
    // Variants of one file share its version: the file is examined once.
    std::vector<std::pair<QString, bool>> examined;  // name, unchanged
    const auto unchanged = [&examined](const imagerec& entry) {
        for (const auto& [name, same] : examined)
            if (name == entry.iname) return same;
        PictureVersion now;
        // A file that is gone fails the version check and counts as changed.
        const bool same = CurrentPictureVersion(entry.iname, now) && now == entry.version;
        examined.emplace_back(entry.iname, same);
        return same;
    };
    const std::size_t before = entries_.size();
    std::erase_if(entries_, [&](const std::unique_ptr<imagerec>& entry) {
        if (unchanged(*entry)) return false;
        heldPixels_ -= std::int64_t{entry->ibitmap.width()} * entry->ibitmap.height();
        return true;
    });
    return static_cast<int>(before - entries_.size());
}

}  // namespace dw
