#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace dw {

// Which version of which file a picture was decoded from: the file's
// identity (device and inode, so every name of one file is one picture)
// and its size and modification time, so a file replaced or rewritten on
// disk is a new version and is read again.
struct PictureVersion {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;

    bool operator==(const PictureVersion&) const = default;
};

// The version of the file at `path` now; false when it cannot be examined.
bool CurrentPictureVersion(const QString& path, PictureVersion& version);

// One decoded variant of a picture file.
struct imagerec {
    QString iname;  // the file name as first asked for, resolved
    PictureVersion version;
    bool igray = false;
    int ifade = 0;              // 0-100
    QImage ibitmap;             // Format_RGB32
    std::uint64_t lastUse = 0;  // the cache's use counter at the last request
};

// A name without a path separator ("/" or "\") is taken from the default
// image folder `imageFolder` (which ends in "/"); other names are used as
// given, relative ones relative to the working directory.
QString ResolveImageName(const QString& fileName, const QString& imageFolder);

// Greys every pixel: level (77 R + 151 G + 28 B) div 256 in all channels.
void GrayBitmap(QImage& bitmap);
// Moves every channel c toward white by `fade` percent:
// c + fade * (255 - c) div 100. `fade` is clamped to 0-100.
void FadeBitmap(QImage& bitmap, int fade);

// The most pixels the picture cache holds decoded at once, over all its
// bitmaps (800 MB as 32-bit pixels).
constexpr std::int64_t kMaxCachedPixels = 200'000'000;

// Decoded pictures by (file version, grey, fade), so a picture used on many
// pages or in many cells, under any of its names, is decoded once per
// variant; a variant is made from the plain bitmap when that is held. The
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
    // later request tries the file again.
    const QImage* load_image(const QString& fileName, bool gray, int fade,
                             const QString& imageFolder);

    // Why the last load_image() gave null, as a sentence naming the file
    // when memory was the cause ("not enough memory for the picture FILE
    // (W x H)"); empty otherwise.
    const QString& lastProblem() const { return lastProblem_; }

    // Frees every bitmap; pointers handed out before are invalid afterwards.
    void clear();

    std::size_t size() const { return entries_.size(); }
    const imagerec& entry(std::size_t i) const { return *entries_[i]; }
    // How many files were decoded since the cache was made.
    int decodeCount() const { return decodes_; }
    // The pixels all held bitmaps hold together.
    std::int64_t heldPixels() const { return heldPixels_; }

  private:
    imagerec* find(const PictureVersion& version, bool gray, int fade);
    // Drops the least recently used bitmaps until `pixels` more fit.
    void makeRoom(std::int64_t pixels);

    std::vector<std::unique_ptr<imagerec>> entries_;
    std::int64_t maxPixels_;
    std::int64_t heldPixels_ = 0;
    std::uint64_t uses_ = 0;
    int decodes_ = 0;
    QString lastProblem_;
};

}  // namespace dw
