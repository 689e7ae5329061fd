#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace dw {

// The rows of a bitmap in the byte layout a file format stores: three bytes
// per pixel in RGB or BGR order for 24 bits, or palette indexes packed 8, 4
// or 1 to a byte, the leftmost pixel in the highest bits. One row buffer is
// reused, so a row stays valid until the next call.
class PixelRows {
  public:
    enum class Order { Rgb, Bgr };

    // `bits` is 24 for colour (indexed bitmaps are looked up in their colour
    // table), or 1, 4 or 8 for the indexes of a Format_Indexed8 bitmap
    // (masked to the depth).
    PixelRows(const QImage& bitmap, int bits, Order order = Order::Rgb);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    std::size_t rowBytes() const { return buffer_.size(); }
    const std::uint8_t* row(int y);

  private:
    QImage image_;
    int bits_;
    Order order_;
    std::vector<std::uint8_t> buffer_;
};

}  // namespace dw
