/*
 * Holds fixed palettes for 1, 4 and 8 bits per pixel and reduces images to them. Each palette is
 * built once, on first use, as a function-local static. ReduceColorDepth always gives an 8-bit
 * indexed image, whose colour table is the chosen palette. BitmapBitsPerPixel reads the depth back
 * from that table's size, so a 16-entry table is written as 4 bits. Any other depth leaves the
 * image 32-bit, reported as 24.
 */
#include "output/ColorReduction.h"

namespace dw {

namespace {

QList<QRgb> MakeSixteenColors() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// Ten fixed colours, 216 from the cube, 20 greys and ten more make 256 entries.
QList<QRgb> MakeTwoFiftySixColors() {
    QList<QRgb> palette{qRgb(0, 0, 0),      qRgb(128, 0, 0),     qRgb(0, 128, 0),
                        qRgb(128, 128, 0),  qRgb(0, 0, 128),     qRgb(128, 0, 128),
                        qRgb(0, 128, 128),  qRgb(192, 192, 192), qRgb(192, 220, 192),
                        qRgb(166, 202, 240)};
    // The cube's levels step by 51: 0, 51, 102, 153, 204 and 255.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) palette.append(qRgb(r * 51, g * 51, b * 51));
    // Greys between the cube's six levels.
    for (int i = 1; i <= 20; ++i) {
        // Integer division gives 12 for i = 1 and 242 for i = 20.
        const int level = i * 255 / 21;
        palette.append(qRgb(level, level, level));
    }
    palette.append({qRgb(255, 251, 240), qRgb(160, 160, 164), qRgb(128, 128, 128), qRgb(255, 0, 0),
                    qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(0, 0, 255), qRgb(255, 0, 255),
                    qRgb(0, 255, 255), qRgb(255, 255, 255)});
    return palette;
}

}  // namespace

const QList<QRgb>& StandardPalette(int bitsPerPixel) {
    static const QList<QRgb> blackWhite{qRgb(0, 0, 0), qRgb(255, 255, 255)};
    static const QList<QRgb> sixteen = MakeSixteenColors();
    static const QList<QRgb> full = MakeTwoFiftySixColors();
    static const QList<QRgb> none;
    switch (bitsPerPixel) {
        case 1:
            return blackWhite;
        case 4:
            return sixteen;
        case 8:
            return full;
        default:
            // An empty palette makes ReduceColorDepth keep full colour.
            return none;
    }
}

QImage ReduceColorDepth(const QImage& bitmap, int bitsPerPixel) {
    const QList<QRgb>& palette = StandardPalette(bitsPerPixel);
    if (palette.isEmpty()) return bitmap.convertToFormat(QImage::Format_RGB32);
    // Qt maps each colour to the palette entry nearest in RGB distance,
    // remembering the answer for colours it has seen.
    return bitmap.convertToFormat(QImage::Format_RGB32)
        .convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

int BitmapBitsPerPixel(const QImage& bitmap) {
    if (bitmap.format() != QImage::Format_Indexed8) return 24;
    const int colors = bitmap.colorCount();
    // Two colours or fewer give 1 bit, and up to 16 give 4. For example, 3 colours give 4 and 256
    // give 8.
    return colors <= 2 ? 1 : colors <= 16 ? 4 : 8;
}

}  // namespace dw
