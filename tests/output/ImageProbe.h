#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace dw::test {

// What an image file says about itself, read with the format's own library
// (libpng, giflib, libjpeg) or, for BMP, from its headers.
struct ImageFileInfo {
    QString format;  // "bmp", "png", "gif", "jpg"; empty when unreadable
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;  // 24 for colour, else the palette depth; 8 for grey JPEG
    int colorCount = 0;    // palette entries, 0 without a palette
    int components = 0;    // JPEG: 3 colour, 1 greyscale
    bool jfif = false;     // JPEG: carries the JFIF marker
};

ImageFileInfo ProbeImage(const QByteArray& bytes);

// The decoded pixels as 0xRRGGBB words, row by row, through the same
// libraries (BMP through Qt); empty when the file cannot be decoded.
std::vector<std::uint32_t> DecodePixels(const QByteArray& bytes);

}  // namespace dw::test
