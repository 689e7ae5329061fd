/*
 * Holds the shared parts of the day, hour and week grids: reading the box, event style and fonts
 * from the current item's parameters, and drawing the shadow.
 */
#include "render/GridParts.h"

#include <cmath>

#include "render/CalendarEvents.h"
#include "render/RenderRoutines.h"
#include "script/ScriptContext.h"
#include "script/ScriptRun.h"

namespace dw {

bool GridFirstDay(double date, double offset, double span, DaySerial& first) {
    // trunc drops the fraction toward zero: date 45000.75 with offset 2 gives 45002.
    const double day = std::trunc(date) + offset;
    // The negated comparison also rejects a NaN day; adding span checks the grid's last day as
    // well.
    if (!(day >= kFirstGridDay) || day + span > kLastGridDay) return false;
    first = static_cast<DaySerial>(day);
    return true;
}

GridBox ReadGridBox(const ScriptRun& run, const AreaUnits& u) {
    GridBox box;
    box.w = u.px(run.ParamNumber(u"Width", 0));
    box.h = u.py(run.ParamNumber(u"Height", 0));
    // anchor receives the size together with Left and Top, so the corner it returns depends on
    // Origin.
    const AnchoredPoint at = anchor(run.ParamText(u"Origin"), u.x(run.ParamNumber(u"Left", 0)),
                                    u.y(run.ParamNumber(u"Top", 0)), box.w, box.h);
    box.x = at.x;
    box.y = at.y;
    return box;
}

EventLineStyle ReadEventLineStyle(const ScriptRun& run, const AreaUnits& u, Coord maxHeight) {
    EventLineStyle style;
    style.componentColor = run.ParamText(u"EventColor");
    style.font = GridFont(run.ParamText(u"EventFont"),
                          std::min(u.py(run.ParamNumber(u"EventHeight", 0)), maxHeight), 0,
                          run.ParamText(u"EventStyle"));
    style.wrap = run.ParamBoolean(u"EventWrap");
    style.align = run.ParamText(u"EventAlign");
    style.colorOverride = run.env().settings.eventcoloroverride;
    return style;
}

FontSpec GridFont(const QString& face, Coord height, Coord charWidth, const QString& style) {
    FontSpec f;
    f.face = face;
    f.height = std::max(1, GridInt(height));
    f.charWidth = charWidth > 0 ? GridInt(charWidth) : 0;
    f.style = TextToFontStyle(style);
    return f;
}

void DrawGridShadow(RenderTarget& t, const DrawingArea& area, ColorValue color, Coord x, Coord y,
                    Coord w, Coord h) {
    if (color == kNoColor) return;
    // Example: an area 2000 high gives a 20 pixel offset; any area under 200 high gives 1.
    const Coord s = std::max(1, area.height / 100);
    t.setPenColor(color);
    t.setBrushColor(color);
    t.setBrushStyle(BrushStyle::Solid);
    t.rectangle(x + s, y + s, x + w + s, y + h + s);
}

}  // namespace dw
