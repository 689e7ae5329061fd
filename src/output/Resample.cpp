#include "output/Resample.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "output/PageGeometry.h"

namespace dw {

namespace {

constexpr double kSupport = 3.0;

double Sinc(double x) {
    if (x == 0.0) return 1.0;
    const double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

double Lanczos3(double x) {
    x = std::abs(x);
    return x < kSupport ? Sinc(x) * Sinc(x / kSupport) : 0.0;
}

// For each destination pixel along one axis: the source pixels that
// contribute (edge-clamped) and their normalised weights, `taps` per pixel.
struct Contributions {
    int taps = 0;
    std::vector<int> index;
    std::vector<float> weight;
};

Contributions ComputeContributions(int sourceSize, int destSize) {
    const double scale = double(sourceSize) / destSize;
    // Shrinking widens the kernel over `scale` source pixels so that every
    // source pixel contributes; enlarging keeps it at its own width.
    const double filterScale = std::max(scale, 1.0);
    const double support = kSupport * filterScale;
    Contributions c;
    c.taps = static_cast<int>(std::ceil(support)) * 2 + 1;
    c.index.resize(std::size_t(destSize) * c.taps);
    c.weight.resize(std::size_t(destSize) * c.taps);
    std::vector<double> w(c.taps);
    for (int i = 0; i < destSize; ++i) {
        const double center = (i + 0.5) * scale;  // in source pixel edges
        const int first = static_cast<int>(std::floor(center - support));
        double sum = 0.0;
        for (int k = 0; k < c.taps; ++k) {
            const int j = first + k;
            w[k] = Lanczos3((j + 0.5 - center) / filterScale);
            sum += w[k];
        }
        int* index = &c.index[std::size_t(i) * c.taps];
        float* weight = &c.weight[std::size_t(i) * c.taps];
        for (int k = 0; k < c.taps; ++k) {
            index[k] = std::clamp(first + k, 0, sourceSize - 1);
            weight[k] = static_cast<float>(sum != 0.0 ? w[k] / sum : 0.0);
        }
    }
    return c;
}

std::uint8_t ToChannel(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

QImage ResampleLanczos3(const QImage& source, int width, int height, QString* error) {
    auto fail = [&](const char* text) {
        if (error) *error = QCoreApplication::translate("Output", text);
        return QImage();
    };
    if (source.isNull() || source.width() < 1 || source.height() < 1)
        return fail(QT_TRANSLATE_NOOP("Output", "Source bitmap too small"));
    if (!BitmapSizeAllowed(width, height))
        return fail(QT_TRANSLATE_NOOP("Output", "Destination bitmap size not allowed"));

    const QImage src = source.format() == QImage::Format_RGB32
                           ? source
                           : source.convertToFormat(QImage::Format_RGB32);
    const int sw = src.width();
    const int sh = src.height();
    // Columns first: the intermediate bitmap is source width x height.
    if (std::int64_t{sw} * height > kMaxBitmapPixels / 2)
        return fail(QT_TRANSLATE_NOOP("Output", "Destination bitmap size not allowed"));

    QImage dest(width, height, QImage::Format_RGB32);
    if (dest.isNull())
        return fail(QT_TRANSLATE_NOOP("Output", "Destination bitmap size not allowed"));

    const Contributions cx = ComputeContributions(sw, width);
    const Contributions cy = ComputeContributions(sh, height);

    // Pass 1: each destination row from whole source rows, as floats so the
    // second pass sums exact values (the filter's lobes over- and undershoot).
    // The four bytes of a pixel are filtered alike, so rows are summed as
    // flat arrays, which compilers vectorise.
    const std::size_t rowFloats = std::size_t(sw) * 4;
    std::vector<float> columns(rowFloats * height, 0.0f);
    for (int y = 0; y < height; ++y) {
        float* sum = &columns[rowFloats * y];
        const int* index = &cy.index[std::size_t(y) * cy.taps];
        const float* weight = &cy.weight[std::size_t(y) * cy.taps];
        for (int k = 0; k < cy.taps; ++k) {
            const float w = weight[k];
            if (w == 0.0f) continue;
            const std::uint8_t* row = src.constScanLine(index[k]);
            for (std::size_t i = 0; i < rowFloats; ++i) sum[i] += w * row[i];
        }
    }

    // Pass 2: along each row, the four bytes of a pixel side by side.
    for (int y = 0; y < height; ++y) {
        const float* in = &columns[rowFloats * y];
        std::uint8_t* out = dest.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const int* index = &cx.index[std::size_t(x) * cx.taps];
            const float* weight = &cx.weight[std::size_t(x) * cx.taps];
            float sum[4] = {0, 0, 0, 0};
            for (int k = 0; k < cx.taps; ++k) {
                const float* p = in + 4 * index[k];
                const float w = weight[k];
                for (int c = 0; c < 4; ++c) sum[c] += w * p[c];
            }
            // The bytes of an RGB32 pixel in memory order; the unused one
            // is set opaque below.
            for (int c = 0; c < 4; ++c) out[4 * x + c] = ToChannel(sum[c]);
        }
        QRgb* pixels = reinterpret_cast<QRgb*>(out);
        for (int x = 0; x < width; ++x) pixels[x] |= 0xFF000000u;
    }
    return dest;
}

}  // namespace dw
