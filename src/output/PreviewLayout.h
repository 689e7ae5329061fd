#pragma once

#include <QString>

#include "output/PageGeometry.h"
#include "script/ScriptContext.h"

namespace dw {

// What the preview imitates: the printer page, the export image, or nothing.
enum class PreviewMode { Printer, ExportFile, Off };

// The zoom bar: 0 is "Fit", 1 ... 100 a zoom in percent.
constexpr int kZoomFit = 0;
constexpr int kZoomMax = 100;
// "Fit" or the percentage ("50%").
QString ZoomCaption(int zoom);

// The preview box inside its viewport: the page scaled to the zoom, its
// place, and the page's margins scaled alike. All in screen pixels.
struct PreviewBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int marginLeft = 0;
    int marginRight = 0;
    int marginTop = 0;
    int marginBottom = 0;

    bool operator==(const PreviewBox&) const = default;
};

// Lays the page out for `zoom` in a viewport of the given size. "Fit" scales
// the whole page into the viewport but never enlarges it. The box is
// centred on an axis where it is smaller than the viewport. Pages or
// viewports without size give an empty box.
PreviewBox LayoutPreview(const PageGeometry& page, int zoom, int viewportWidth, int viewportHeight);

// The box in device pixels on a screen of `ratio` device pixels to the
// window's pixel (2 on most high-density screens): every side and margin
// scaled and rounded, so the page is drawn with every pixel the screen has.
PreviewBox DevicePreviewBox(const PreviewBox& box, double ratio);

// The drawing area of a preview box: inside the scaled margins, less one
// pixel, as on every target.
DrawingArea PreviewDrawingArea(const PreviewBox& box);

// The mouse read-out for a point of the box, in the percentages item
// parameters take: "x: 12.50  y: 3.00", or "[margin]" outside the drawing
// area.
QString PreviewPositionText(const PreviewBox& box, int x, int y);

// The view centre as a fraction of the box: (half the client + the scroll
// position) / the box size while that axis scrolls, else the middle.
double ViewCentreFraction(bool scrolls, int clientSize, int scrollPosition, int boxSize);
// The scroll position that puts `fraction` of the box in the client's
// middle.
int ScrollForViewCentre(double fraction, int boxSize, int clientSize);

// The second status panel: the printer's header in Printer mode, otherwise
// "Image file (" width " x " height ")".
QString PreviewGeometryText(PreviewMode mode, const QString& printerHeader,
                            const PageGeometry& exportPage);

}  // namespace dw
