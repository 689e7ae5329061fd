// GIF files through giflib: one image, the bitmap's palette as the global
// colour table.
#include <gif_lib.h>

#include <memory>

#include "output/ColorReduction.h"
#include "output/ImageWriters.h"
#include "output/PixelRows.h"

namespace dw {

namespace {

int AppendToBuffer(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<QByteArray*>(gif->UserData);
    out->append(reinterpret_cast<const char*>(data), length);
    return length;
}

struct FreeColorMap {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

constexpr int kMaxGifSide = 65535;

}  // namespace

bool EncodeGif(const QImage& bitmap, QByteArray& out) {
    if (bitmap.isNull() || bitmap.format() != QImage::Format_Indexed8) return false;
    const int width = bitmap.width();
    const int height = bitmap.height();
    if (width < 1 || height < 1 || width > kMaxGifSide || height > kMaxGifSide) return false;
    const int bits = BitmapBitsPerPixel(bitmap);

    const QList<QRgb> table = bitmap.colorTable();
    std::vector<GifColorType> colors(std::size_t(1) << bits);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const QRgb c = qsizetype(i) < table.size() ? table[qsizetype(i)] : qRgb(0, 0, 0);
        colors[i] =
            GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    std::unique_ptr<ColorMapObject, FreeColorMap> map(
        GifMakeMapObject(int(colors.size()), colors.data()));
    if (!map) return false;

    out.clear();
    int error = 0;
    GifFileType* gif = EGifOpen(&out, AppendToBuffer, &error);
    if (!gif) return false;
    bool ok = EGifPutScreenDesc(gif, width, height, bits, 0, map.get()) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    // One index per byte; giflib masks each to the colour table's depth.
    PixelRows rows(bitmap, 8);
    for (int y = 0; ok && y < height; ++y)
        ok = EGifPutLine(gif, const_cast<GifPixelType*>(rows.row(y)), width) == GIF_OK;
    // Closing writes the trailer and frees the handle whatever happened.
    if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
    return ok;
}

}  // namespace dw
