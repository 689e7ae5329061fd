// Windows bitmap files: BITMAPFILEHEADER, BITMAPINFOHEADER, the palette of
// an indexed bitmap, then the rows bottom-up, each padded to 4 bytes.
#include <cstdint>

#include "output/ColorReduction.h"
#include "output/ImageWriters.h"
#include "output/PixelRows.h"

namespace dw {

namespace {

// Writes the low byte first, because every BMP header field is little-endian.
void PutU16(QByteArray& out, std::uint16_t v) {
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void PutU32(QByteArray& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
}

}  // namespace

// Fails and leaves `out` untouched for a null or empty image, or when the whole file would not fit
// the header's signed 32-bit size. Otherwise `out` is replaced by the complete file.
bool EncodeBmp(const QImage& bitmap, QByteArray& out) {
    const int width = bitmap.width();
    const int height = bitmap.height();
    if (bitmap.isNull() || width < 1 || height < 1) return false;
    const int bits = BitmapBitsPerPixel(bitmap);
    // Each row is padded up to a multiple of 4 bytes. For example, width 10 at 24 bits gives (240
    // + 31) / 32 * 4 = 32 bytes, and at 1 bit gives 4.
    const std::int64_t stride = (std::int64_t{width} * bits + 31) / 32 * 4;
    // A 24-bit image has no palette; 1, 4 or 8 bits need 2, 16 or 256 entries.
    const std::int64_t colors = bits == 24 ? 0 : std::int64_t{1} << bits;
    const std::int64_t offset = 14 + 40 + colors * 4;
    const std::int64_t imageSize = stride * height;
    if (offset + imageSize > INT32_MAX) return false;

    out.clear();
    out.reserve(offset + imageSize);
    out.append("BM", 2);
    PutU32(out, std::uint32_t(offset + imageSize));
    PutU32(out, 0);  // reserved
    PutU32(out, std::uint32_t(offset));
    PutU32(out, 40);
    PutU32(out, std::uint32_t(width));
    PutU32(out, std::uint32_t(height));  // positive: rows run bottom-up
    PutU16(out, 1);                      // planes
    PutU16(out, std::uint16_t(bits));
    PutU32(out, 0);  // BI_RGB
    PutU32(out, std::uint32_t(imageSize));
    PutU32(out, 0);  // resolution unknown
    PutU32(out, 0);
    PutU32(out, std::uint32_t(colors));
    PutU32(out, 0);
    const QList<QRgb> table = bitmap.colorTable();
    for (std::int64_t i = 0; i < colors; ++i) {
        // A palette shorter than the bit depth needs is padded with black. Each entry is stored as
        // blue, green, red and a zero byte.
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append('\0');
    }
    PixelRows rows(bitmap, bits, PixelRows::Order::Bgr);
    const qsizetype rowStart = out.size();
    out.resize(rowStart + imageSize);
    char* data = out.data() + rowStart;
    for (int y = height - 1; y >= 0; --y) {
        const std::uint8_t* row = rows.row(y);
        std::copy(row, row + rows.rowBytes(), data);
        // The pad bytes after each row's pixels are zeroed.
        std::fill(data + rows.rowBytes(), data + stride, '\0');
        data += stride;
    }
    return true;
}

}  // namespace dw
