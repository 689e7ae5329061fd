/*
 * Converts the bitmap once in the constructor, to RGB32 for 24 bits. It then builds each requested
 * row into one buffer sized for the packed row width.
 */
#include "output/PixelRows.h"

#include <algorithm>

namespace dw {

PixelRows::PixelRows(const QImage& bitmap, int bits, Order order) : bits_(bits), order_(order) {
    if (bits == 24)
        image_ = bitmap.format() == QImage::Format_RGB32
                     ? bitmap
                     : bitmap.convertToFormat(QImage::Format_RGB32);
    else
        image_ = bitmap;
    // Rounded up to whole bytes: width 10 at 4 bits is 40 bits, giving 5 bytes, and width 10 at 1
    // bit is 10 bits, giving 2 bytes.
    buffer_.resize((std::size_t(image_.width()) * bits_ + 7) / 8);
}

const std::uint8_t* PixelRows::row(int y) {
    const int width = image_.width();
    std::uint8_t* out = buffer_.data();
    if (bits_ == 24) {
        const QRgb* in = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        const bool rgb = order_ == Order::Rgb;
        for (int x = 0; x < width; ++x, out += 3) {
            const QRgb p = in[x];
            out[0] = std::uint8_t(rgb ? qRed(p) : qBlue(p));
            out[1] = std::uint8_t(qGreen(p));
            out[2] = std::uint8_t(rgb ? qBlue(p) : qRed(p));
        }
        return buffer_.data();
    }
    const std::uint8_t* in = image_.constScanLine(y);
    if (bits_ == 8) {
        std::copy(in, in + width, out);
        return buffer_.data();
    }
    // Cleared first, because the packed bytes are built up by OR.
    std::fill(buffer_.begin(), buffer_.end(), 0);
    const int perByte = 8 / bits_;
    const int mask = (1 << bits_) - 1;
    for (int x = 0; x < width; ++x) {
        // For example, at 4 bits pixel 0 shifts by 4 into the high nibble and pixel 1 by 0 into
        // the low nibble of the same byte.
        const int shift = 8 - bits_ * (x % perByte + 1);
        out[x / perByte] |= std::uint8_t((in[x] & mask) << shift);
    }
    return buffer_.data();
}

}  // namespace dw
