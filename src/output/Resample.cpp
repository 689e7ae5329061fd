#include "Resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "PageGeometry.h"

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
        if (error) *error = QString::fromLatin1(text);
        return QImage();
    };
    if (source.isNull() || source.width() < 1 || source.height() < 1)
        return fail("Source bitmap too small");
    if (!BitmapSizeAllowed(width, height)) return fail("Destination bitmap size not allowed");

    const QImage src = source.format() == QImage::Format_RGB32
                           ? source
                           : source.convertToFormat(QImage::Format_RGB32);
    const int sw = src.width();
    const int sh = src.height();
    // Rows first: the intermediate bitmap is width x source height.
    if (std::int64_t{width} * sh > kMaxBitmapPixels / 2)
        return fail("Destination bitmap size not allowed");

    QImage dest(width, height, QImage::Format_RGB32);
    if (dest.isNull()) return fail("Destination bitmap size not allowed");

    const Contributions cx = ComputeContributions(sw, width);
    const Contributions cy = ComputeContributions(sh, height);

    // Pass 1: every source row resampled to the new width, as floats so the
    // second pass sums exact values (the filter's lobes over- and undershoot).
    std::vector<float> rows(std::size_t(sh) * width * 3);
    for (int y = 0; y < sh; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        float* out = &rows[std::size_t(y) * width * 3];
        for (int x = 0; x < width; ++x) {
            const int* index = &cx.index[std::size_t(x) * cx.taps];
            const float* weight = &cx.weight[std::size_t(x) * cx.taps];
            float r = 0, g = 0, b = 0;
            for (int k = 0; k < cx.taps; ++k) {
                const QRgb p = in[index[k]];
                const float w = weight[k];
                r += w * qRed(p);
                g += w * qGreen(p);
                b += w * qBlue(p);
            }
            out[3 * x] = r;
            out[3 * x + 1] = g;
            out[3 * x + 2] = b;
        }
    }

    // Pass 2: columns, one destination row at a time over whole rows.
    std::vector<float> sum(std::size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const int* index = &cy.index[std::size_t(y) * cy.taps];
        const float* weight = &cy.weight[std::size_t(y) * cy.taps];
        for (int k = 0; k < cy.taps; ++k) {
            const float w = weight[k];
            if (w == 0.0f) continue;
            const float* row = &rows[std::size_t(index[k]) * width * 3];
            for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += w * row[i];
        }
        QRgb* out = reinterpret_cast<QRgb*>(dest.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] =
                qRgb(ToChannel(sum[3 * x]), ToChannel(sum[3 * x + 1]), ToChannel(sum[3 * x + 2]));
    }
    return dest;
}

}  // namespace dw
