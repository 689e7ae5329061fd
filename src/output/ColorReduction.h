#pragma once

#include <QImage>
#include <QList>

namespace dw {

// The standard palettes of the reduced colour depths:
//  - 1 bit: black and white;
//  - 4 bits: the 16 standard colours (black, maroon, green, olive, navy,
//    purple, teal, silver, grey, red, lime, yellow, blue, fuchsia, aqua,
//    white);
//  - 8 bits: the 20 system colours around a 6 x 6 x 6 colour cube and a
//    ramp of 20 greys.
// Empty for other depths.
const QList<QRgb>& StandardPalette(int bitsPerPixel);

// Maps every pixel of a 24-bit bitmap to the nearest colour of the standard
// palette of `bitsPerPixel` (1, 4 or 8). The result is a Format_Indexed8
// image whose colour table is that palette (2, 16 or 256 entries); writers
// take the depth from the table's size (IndexedBitsPerPixel). Any other
// depth answers the bitmap as 24-bit colour.
QImage ReduceColorDepth(const QImage& bitmap, int bitsPerPixel);

// The bits per pixel a bitmap is written with: 24 for a colour image, 1, 4
// or 8 for an indexed one by the size of its colour table.
int BitmapBitsPerPixel(const QImage& bitmap);

}  // namespace dw
