#pragma once

#include <QString>
#include <cstdint>

#include "core/Values.h"
#include "script/ScriptContext.h"

namespace dw {

// A page and its four margins in target pixels (device dots for a printer,
// pixels for an export image). Values come from preferences and designs as
// they are, so every computation below is safe for any 32-bit input.
struct PageGeometry {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;

    // What lies inside the margins, as the settings dialogs show it.
    std::int64_t drawingWidth() const { return std::int64_t{width} - left - right; }
    std::int64_t drawingHeight() const { return std::int64_t{height} - top - bottom; }

    bool operator==(const PageGeometry&) const = default;
};

// The drawing area of a bitmap page: the margins' top-left corner and the
// drawing size less one pixel, so that a box of 100 % ends on the last pixel
// inside the margins. Sizes that do not fit 32 bits are clamped.
DrawingArea BitmapDrawingArea(const PageGeometry& page);

// The export image: its geometry and background colour. Defaults are the
// preferences' defaults (640 x 480, margins 10, white).
struct ExportSettings {
    PageGeometry geometry{640, 480, 10, 10, 10, 10};
    ColorValue imageColor = RGBColor(255, 255, 255);  // kNoColor: none (drawn white)

    bool operator==(const ExportSettings&) const = default;
};

// The largest export bitmap the program makes. Beyond these a design's or a
// command's sizes are refused before any pixel memory is taken: 65,500
// pixels on a side (the JPEG format's own limit) and 150 million pixels in
// all (600 MB as a 32-bit bitmap; A0 at 300 dots per inch is 139 million).
constexpr std::int32_t kMaxBitmapSide = 65500;
constexpr std::int64_t kMaxBitmapPixels = 150'000'000;
// True when a bitmap of width x height can be made: both at least 1 and
// within the limits above.
bool BitmapSizeAllowed(std::int64_t width, std::int64_t height);
// Why a bitmap of width x height cannot be made, naming the limit it breaks
// and the largest size allowed; the empty text when it can.
QString BitmapSizeProblem(std::int64_t width, std::int64_t height);

// The checks of the export image settings dialog's OK button: the error
// text, or the empty text when the values are accepted.
//  - any negative value: "Negative values not allowed";
//  - drawing width or height outside 10 ... 32000:
//    "Drawing width and height must be from 10 to 32000 pixels".
QString CheckExportImageSettings(const PageGeometry& page);
// A size field of that dialog as a number: empty and unreadable texts count 0.
std::int32_t ReadSizeField(const QString& text);

enum class PageOrientation { Portrait, Landscape };

// The page a calendar thumbnail is drawn on: 1024 x 768 (landscape) or
// 768 x 1024 (portrait) with 25-pixel margins, on white.
PageGeometry ThumbnailPageGeometry(PageOrientation orientation);
// The size of the thumbnail file's picture: 128 x 96 or 96 x 128.
int ThumbnailFileWidth(PageOrientation orientation);
int ThumbnailFileHeight(PageOrientation orientation);

}  // namespace dw
