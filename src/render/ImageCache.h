#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

namespace dw {

// One decoded variant of a picture file.
struct imagerec {
    QString iname;  // the file name as resolved (default folder applied)
    bool igray = false;
    int ifade = 0;   // 0-100
    QImage ibitmap;  // Format_RGB32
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

// Decoded pictures by (resolved name, grey, fade), so a picture used on many
// pages or in many cells is decoded once per variant. The cache owns its
// bitmaps; the pointers it hands out stay valid until clear(). One cache
// lives as long as its owner (the main window, a command) and is passed by
// reference to the renderers.
class ImageCache {
  public:
    // The bitmap for the picture `fileName` greyed and faded as asked, from
    // the cache or decoded now; null when the file is missing, of an unknown
    // type (by extension: bmp, gif, jpg, jpeg, png) or cannot be decoded. A
    // failure leaves no entry, so a later request tries the file again.
    const QImage* load_image(const QString& fileName, bool gray, int fade,
                             const QString& imageFolder);

    // Frees every bitmap; pointers handed out before are invalid afterwards.
    void clear();

    std::size_t size() const { return entries_.size(); }
    const imagerec& entry(std::size_t i) const { return *entries_[i]; }
    // How many files were decoded since the cache was made.
    int decodeCount() const { return decodes_; }

  private:
    std::vector<std::unique_ptr<imagerec>> entries_;
    int decodes_ = 0;
};

}  // namespace dw
