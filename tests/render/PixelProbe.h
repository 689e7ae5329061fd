#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>

#include "core/Values.h"
#include "render/RenderTarget.h"

namespace dw::test {

constexpr QRgb kWhite = 0xffffffffu;

// A white RGB32 canvas.
QImage WhiteCanvas(int width, int height);
// The bounding box of every pixel that is not `background` (empty when none).
QRect InkedRect(const QImage& image, QRgb background = kWhite);
// The bounding box of the pixels of exactly `color`.
QRect RectOf(const QImage& image, QRgb color);
int CountOf(const QImage& image, QRgb color);
QRgb Rgb(ColorValue color);

// Small pictures for the decoders: a colour pattern whose pixels tell rows
// and columns apart.
QImage PatternImage(int width, int height);
// Gradients only, for lossy formats.
QImage SmoothImage(int width, int height);
QByteArray EncodeWithQt(const QImage& image, const char* format);
enum class JpegKind { Color, Gray, Progressive, Cmyk };
QByteArray EncodeJpeg(const QImage& image, JpegKind kind = JpegKind::Color, int quality = 95);
// A GIF of `indices` (width x height) with the given colour table; a
// transparent index of -1 writes no graphics control block.
QByteArray EncodeGif(int width, int height, const std::vector<std::uint8_t>& indices,
                     const std::vector<QRgb>& colors, int transparentIndex = -1,
                     bool interlaced = false);

}  // namespace dw::test
