#pragma once

#include <QImage>
#include <QString>

namespace dw {

// Resamples a whole bitmap to width x height with the Lanczos-3 filter
// (sinc(x) sinc(x / 3) for |x| < 3): separable, the kernel widened by the
// scale when shrinking so that every source pixel counts, source pixels
// beyond the edges repeating the edge. Answers a 24-bit bitmap
// (Format_RGB32), or a null image and `error`:
//  - "Source bitmap too small" for a source without pixels;
//  - "Destination bitmap size not allowed" for a width or height below 1 or
//    beyond the bitmap limits (BitmapSizeAllowed), or a resampling whose
//    intermediate bitmap (source width x new height) would exceed
//    kMaxBitmapPixels / 2 pixels.
QImage ResampleLanczos3(const QImage& source, int width, int height, QString* error = nullptr);

}  // namespace dw
