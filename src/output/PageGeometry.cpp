/*
 * Turns page geometry into bitmap drawing areas and size checks, provides the export image
 * dialog's checks and field reading, and fixes the thumbnail page and file sizes. Sizes are worked
 * out in 64 bits, so that sums of 32-bit margins cannot overflow. They are clamped to 32 bits only
 * where a DrawingArea takes them.
 */
#include "output/PageGeometry.h"

#include <QCoreApplication>
#include <algorithm>

namespace dw {

namespace {

int ClampTo32(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

DrawingArea BitmapDrawingArea(const PageGeometry& page) {
    // For example, width 640 with margins 10 and 10 gives a drawing width of 620, stored as 619,
    // the offset of the last pixel inside the margins from `left`.
    return DrawingArea{page.left, page.top, ClampTo32(page.drawingWidth() - 1),
                       ClampTo32(page.drawingHeight() - 1)};
}

bool BitmapSizeAllowed(std::int64_t width, std::int64_t height) {
    // The product is formed only after both sides passed the 65500 limit, because && stops early,
    // so it cannot overflow 64 bits.
    return width >= 1 && height >= 1 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
           width * height <= kMaxBitmapPixels;
}

QString BitmapSizeProblem(std::int64_t width, std::int64_t height) {
    const QString size =
        QCoreApplication::translate("Output", "%1 x %2 pixels").arg(width).arg(height);
    // The checks run in BitmapSizeAllowed's order, so the text names the first limit broken; for
    // example, 70000 x 1 reports the side limit, not the pixel count.
    if (width < 1 || height < 1)
        return QCoreApplication::translate(
                   "Output", "An image of %1 has no pixels: width and height must be at least 1.")
            .arg(size);
    if (width > kMaxBitmapSide || height > kMaxBitmapSide)
        return QCoreApplication::translate("Output",
                                           "An image of %1 exceeds the limit of %2 pixels a side.")
            .arg(size)
            .arg(kMaxBitmapSide);
    if (width * height > kMaxBitmapPixels)
        return QCoreApplication::translate("Output",
                                           "An image of %1 exceeds the limit of %2 pixels in all.")
            .arg(size)
            .arg(kMaxBitmapPixels);
    return {};
}

QString CheckExportImageSettings(const PageGeometry& page) {
    for (std::int32_t value :
         {page.width, page.height, page.left, page.right, page.top, page.bottom}) {
        // A negative value is reported first, even when the drawing size is also out of range.
        if (value < 0) return QCoreApplication::translate("Output", "Negative values not allowed");
    }
    const auto inRange = [](std::int64_t size) { return size >= 10 && size <= 32000; };
    if (!inRange(page.drawingWidth()) || !inRange(page.drawingHeight()))
        return QCoreApplication::translate(
            "Output", "Drawing width and height must be from 10 to 32000 pixels");
    return {};
}

std::int32_t ReadSizeField(const QString& text) {
    std::int32_t value = 0;
    // A failed conversion gives 0, whatever TryTextToInt left in `value`.
    return TryTextToInt(text, value) ? value : 0;
}

PageGeometry ThumbnailPageGeometry(PageOrientation orientation) {
    constexpr int kMargin = 25;
    if (orientation == PageOrientation::Landscape)
        return PageGeometry{1024, 768, kMargin, kMargin, kMargin, kMargin};
    return PageGeometry{768, 1024, kMargin, kMargin, kMargin, kMargin};
}

int ThumbnailFileWidth(PageOrientation orientation) {
    return orientation == PageOrientation::Landscape ? 128 : 96;
}

int ThumbnailFileHeight(PageOrientation orientation) {
    return orientation == PageOrientation::Landscape ? 96 : 128;
}

}  // namespace dw
