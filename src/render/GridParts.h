#pragma once

#include <QString>
#include <algorithm>

#include "core/Dates.h"
#include "core/Values.h"
#include "render/RenderTarget.h"

namespace dw {

struct DrawingArea;
struct AreaUnits;
struct EventLineStyle;
class ScriptRun;

// Small pieces the day, hour and week grids share.

// A 64-bit coordinate narrowed to int within the target's coordinate range.
inline int GridInt(Coord v) {
    return static_cast<int>(std::clamp<Coord>(v, -kCoordLimit, kCoordLimit));
}

// round(n * total / parts), halves to even, in 64 bits.
inline Coord GridShare(double n, Coord total, Coord parts) {
    return RoundHalfEven(n * static_cast<double>(total) / static_cast<double>(parts));
}

// The days a grid can show: 1 January 0001 to 31 December 9999.
constexpr double kFirstGridDay = kFirstDaySerial;
constexpr double kLastGridDay = kLastDaySerial;

// The first day of a grid, `date` (a day serial number, fraction cut off)
// plus `offset` days, when it and the day `span` days later both lie in the
// years a grid can show; a grid whose days leave them draws nothing.
bool GridFirstDay(double date, double offset, double span, DaySerial& first);

// A grid's box from Left, Top, Width, Height and Origin: the anchored
// top-left corner and the size in pixels.
struct GridBox {
    Coord x = 0, y = 0, w = 0, h = 0;
};
GridBox ReadGridBox(const ScriptRun& run, const AreaUnits& u);

// The event line style from EventColor, EventFont, EventHeight (the line
// height, at most `maxHeight`), EventStyle, EventWrap and EventAlign, and the
// colour override preference.
EventLineStyle ReadEventLineStyle(const ScriptRun& run, const AreaUnits& u, Coord maxHeight);

// A grid font: face, cell height (0 and less become 1), character width
// (used only above 0) and style text.
FontSpec GridFont(const QString& face, Coord height, Coord charWidth, const QString& style);

// The drop shadow of a grid box: pen and solid brush in `color`, offset by a
// hundredth of the area's height (at least 1 pixel). Leaves the brush solid.
void DrawGridShadow(RenderTarget& t, const DrawingArea& area, ColorValue color, Coord x, Coord y,
                    Coord w, Coord h);

}  // namespace dw
