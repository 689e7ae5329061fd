#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/FileAccess.h"
#include "render/ImageDecoders.h"

namespace dw {

// Which version of which file a picture was decoded from (see FileVersion):
// a file replaced or rewritten on disk is a new version and is read again.
using PictureVersion = FileVersion;

// The version of the file at `path` now; false when it cannot be examined.
inline bool CurrentPictureVersion(const QString& path, PictureVersion& version) {
    return CurrentFileVersion(path, version);
}

// One decoded variant of a picture file.
struct imagerec {
    QString iname;  // the file name as first asked for, resolved
    PictureVersion version;
    bool igray = false;
    int ifade = 0;              // 0-100
    QSize ipicture;             // the picture's size in the file
    int ieighths = 8;           // the bitmap's size in eighths of ipicture (JPEG only)
    QImage ibitmap;             // Format_RGB32
    std::uint64_t lastUse = 0;  // the cache's use counter at the last request
};

// A name without a path separator ("/" or "\") is taken from the default
// image folder `imageFolder` (which ends in "/"); other names are used as
// given, relative ones relative to the working directory or, when nothing is
// there, to `calendarFolder`, the folder of the calendar being drawn (see
// BesideCalendar).
QString ResolveImageName(const QString& fileName, const QString& imageFolder,
                         const QString& calendarFolder = {});

// Greys every pixel: level (77 R + 151 G + 28 B) div 256 in all channels.
void GrayBitmap(QImage& bitmap);
// Moves every channel c toward white by `fade` percent:
// c + fade * (255 - c) div 100. `fade` is clamped to 0-100.
void FadeBitmap(QImage& bitmap, int fade);

// The most pixels the picture cache holds decoded at once, over all its
// bitmaps (800 MB as 32-bit pixels).
constexpr std::int64_t kMaxCachedPixels = 200'000'000;

// Decoded pictures by (file version, scale, grey, fade), so a picture used
// on many pages or in many cells, under any of its names, is decoded once
// per variant; a variant is made from the plain bitmap of its scale when
// that is held. JPEG pictures drawn smaller than their files are decoded at
// the scale they are drawn (see JpegEighthsFor); the others at full size. The
// bitmaps together hold at most `maxPixels`: the least recently used go
// first to make room. The cache owns its bitmaps; a pointer it hands out
// stays valid until the next load_image() or clear(). One cache lives as
// long as its owner (the main window, a command) and is passed by reference
// to the renderers.
class ImageCache {
  public:
    explicit ImageCache(std::int64_t maxPixels = kMaxCachedPixels) : maxPixels_(maxPixels) {}

    // The bitmap for the picture `fileName` greyed and faded as asked, from
    // the cache or decoded now; null when the file is missing, of an unknown
    // type (by extension: bmp, gif, jpg, jpeg, png) or cannot be decoded,
    // with the reason in lastProblem(). A failure leaves no entry, so a
    // later request tries the file again. With `drawnSize` a JPEG comes at
    // the smallest scale that is at least the size it is drawn (printing
    // and full-size exports leave it out: every pixel of the file).
    const QImage* load_image(const QString& fileName, bool gray, int fade,
                             const QString& imageFolder, const DrawnSizeFor& drawnSize = {});
    // The size in its file of the picture the last load_image() gave: what
    // its proportions are taken from, whatever the scale of its bitmap.
    QSize lastPictureSize() const { return lastPicture_; }

    // Why the last load_image() gave null, as a sentence naming the file
    // when memory was the cause ("not enough memory for the picture FILE
    // (W x H)"); empty otherwise.
    const QString& lastProblem() const { return lastProblem_; }

    // Frees every bitmap; pointers handed out before are invalid afterwards.
    void clear();
    // Frees the bitmaps of files that changed on disk since they were
    // decoded, or are gone, and keeps the rest: what a calendar shows again
    // is not decoded again, and a file another program rewrote is read anew
    // when next asked for. Pointers handed out before are invalid
    // afterwards. Returns how many bitmaps were freed.
    int dropChanged();

    std::size_t size() const { return entries_.size(); }
    const imagerec& entry(std::size_t i) const { return *entries_[i]; }
    // How many files were decoded since the cache was made.
    int decodeCount() const { return decodes_; }
    // The pixels all held bitmaps hold together.
    std::int64_t heldPixels() const { return heldPixels_; }

  private:
    imagerec* find(const PictureVersion& version, int eighths, bool gray, int fade);
    // The picture's size in its file, when any bitmap of `version` is held.
    QSize knownPictureSize(const PictureVersion& version) const;
    // Drops the least recently used bitmaps until `pixels` more fit.
    void makeRoom(std::int64_t pixels);

    std::vector<std::unique_ptr<imagerec>> entries_;
    std::int64_t maxPixels_;
    std::int64_t heldPixels_ = 0;
    std::uint64_t uses_ = 0;
    int decodes_ = 0;
    QString lastProblem_;
    QSize lastPicture_;
};

}  // namespace dw
