/*
 * Turns a page's pixel geometry and a zoom into the preview's on-screen box, then derives the
 * preview's captions and read-outs from that box. LayoutPreview scales the page and its margins
 * and centres the result in the viewport. DevicePreviewBox rescales that box for high-density
 * screens, and PreviewDrawingArea derives from it the area scripts draw in. PreviewPositionText
 * maps a mouse point through that area to percentages. ViewCentreFraction and ScrollForViewCentre
 * work as a pair: the first records which part of the box is centred, the second gives back the
 * scroll position that keeps that part centred after the box size changes.
 */
#include "output/PreviewLayout.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace dw {

// Any zoom of kZoomFit or below reads as Fit, so a negative value never shows as a percentage.
QString ZoomCaption(int zoom) {
    //: The zoom that fits the whole page into the preview.
    return zoom <= kZoomFit ? QCoreApplication::translate("Output", "Fit")
                            : QString::number(zoom) + QLatin1Char('%');
}

namespace {
// NaN fails v == v and becomes 0; other values are held to 0 ... 1,000,000,000 before the cast, so
// a huge zoomed page cannot overflow int.
int ClampToInt(long double v) {
    if (!(v == v)) return 0;  // NaN
    return static_cast<int>(std::clamp<long double>(v, 0, 1'000'000'000));
}
// Truncates toward zero: a margin of 118 on a 2480-wide page in a 424-wide box gives 118 * 424 /
// 2480 = 20.17, so 20. The 64-bit product keeps margin * box from overflowing, and page is never 0
// here because LayoutPreview has already returned on such pages.
int ScaleMargin(std::int32_t margin, int box, std::int32_t page) {
    // Integer product, then integer division, as the page's margins scale.
    return static_cast<int>(std::int64_t{margin} * box / page);
}
}  // namespace

PreviewBox LayoutPreview(const PageGeometry& page, int zoom, int viewportWidth,
                         int viewportHeight) {
    PreviewBox box;
    if (page.width <= 0 || page.height <= 0) return box;
    const long double pw = page.width, ph = page.height;
    long double f;
    if (zoom > kZoomFit) {
        // Zooms above kZoomMax are held at 100%, so f never exceeds 1.
        f = std::min(zoom, kZoomMax) / 100.0L;
    } else {
        if (viewportWidth <= 0 || viewportHeight <= 0) return box;
        const long double vw = viewportWidth, vh = viewportHeight;
        // Fit scales by the axis that limits: a 2480 x 3508 page in an 800 x 600 viewport has 1.33
        // > 0.71, so f = 600 / 3508 and the box is 424 x 600, placed at left (800 - 424) / 2 =
        // 188, top 0.
        f = vw / vh > pw / ph ? vh / ph : vw / pw;
        f = std::min(f, 1.0L);
    }
    box.width = ClampToInt(std::round(pw * f));
    box.height = ClampToInt(std::round(ph * f));
    box.left = box.width < viewportWidth ? (viewportWidth - box.width) / 2 : 0;
    box.top = box.height < viewportHeight ? (viewportHeight - box.height) / 2 : 0;
    box.marginLeft = ScaleMargin(page.left, box.width, page.width);
    box.marginRight = ScaleMargin(page.right, box.width, page.width);
    box.marginTop = ScaleMargin(page.top, box.height, page.height);
    box.marginBottom = ScaleMargin(page.bottom, box.height, page.height);
    return box;
}

PreviewBox DevicePreviewBox(const PreviewBox& box, double ratio) {
    // A ratio that is not positive, NaN included, or exactly 1 returns the box unchanged;
    // otherwise each field is rounded on its own, so at 1.5 a width of 424 becomes 636.
    if (!(ratio > 0) || ratio == 1.0) return box;
    const auto scaled = [ratio](int v) {
        const double d = std::round(v * ratio);
        return static_cast<int>(std::clamp(d, double(INT_MIN), double(INT_MAX)));
    };
    return PreviewBox{scaled(box.left),      scaled(box.top),         scaled(box.width),
                      scaled(box.height),    scaled(box.marginLeft),  scaled(box.marginRight),
                      scaled(box.marginTop), scaled(box.marginBottom)};
}

DrawingArea PreviewDrawingArea(const PreviewBox& box) {
    // The area is relative to the box's own corner, since box.left and box.top play no part: a
    // 424-wide box with margins 20 and 20 gives a width of 424 - 40 - 1 = 383.
    return DrawingArea{box.marginLeft, box.marginTop,
                       box.width - box.marginLeft - box.marginRight - 1,
                       box.height - box.marginTop - box.marginBottom - 1};
}

QString PreviewPositionText(const PreviewBox& box, int x, int y) {
    const DrawingArea area = PreviewDrawingArea(box);
    //: The mouse is over the page's margin, outside the drawing area.
    if (area.width == 0 || area.height == 0)
        return QCoreApplication::translate("Output", "[margin]");
    // x and y are therefore measured from the box's corner: x = 211 in that box gives (211 - 20) *
    // 100 / 383 = 49.87.
    const double px = double(x - area.left) * 100.0 / area.width;
    const double py = double(y - area.top) * 100.0 / area.height;
    if (px < 0 || px > 100 || py < 0 || py > 100)
        return QCoreApplication::translate("Output", "[margin]");
    //: The mouse position on the page, in percent of the drawing area.
    return QCoreApplication::translate("Output", "x: %1  y: %2")
        .arg(px, 0, 'f', 2)
        .arg(py, 0, 'f', 2);
}

double ViewCentreFraction(bool scrolls, int clientSize, int scrollPosition, int boxSize) {
    if (!scrolls || boxSize <= 0) return 0.5;
    // clientSize / 2 is integer division, so a client of 601 counts as 300.
    return (double(clientSize / 2) + scrollPosition) / boxSize;
}

int ScrollForViewCentre(double fraction, int boxSize, int clientSize) {
    // The result can be negative: fraction 0.5, box 800 and client 1000 give 400 - 500 = -100.
    return static_cast<int>(std::lround(fraction * boxSize)) - clientSize / 2;
}

QString PreviewGeometryText(PreviewMode mode, const QString& printerHeader,
                            const PageGeometry& exportPage) {
    if (mode == PreviewMode::Printer) return printerHeader;
    return QCoreApplication::translate("Output", "Image file (%1 x %2)")
        .arg(exportPage.width)
        .arg(exportPage.height);
}

}  // namespace dw
