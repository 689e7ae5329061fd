// DayCal: consecutive days as rows, a day column with two date lines on the
// left and the day's events in the rest of the row.
#include <algorithm>

#include "events/EventCache.h"
#include "render/CalendarEvents.h"
#include "render/CalendarRenderers.h"
#include "render/GridParts.h"
#include "render/ImageCache.h"
#include "render/RenderRoutines.h"
#include "render/RenderTarget.h"
#include "script/ScriptRun.h"

namespace dw {

namespace {

// More rows than an A4 page at 300 dots per inch has pixel rows cannot be
// told apart; a larger TotalDays is drawn as this many rows.
constexpr int kMaxDayRows = 4000;

}  // namespace

void RenderDayCal(ScriptRun& run, RenderTarget& t, const DrawingArea& area, ImageCache& images) {
    const AreaUnits u{area};
    const AppSettings& settings = run.env().settings;

    const GridBox box = ReadGridBox(run, u);
    const Coord x = box.x, y = box.y, w = box.w, h = box.h;
    // No day column at all when its width is 0 or less.
    const Coord v = std::max<Coord>(0, u.px(run.ParamNumber(u"DayColWidth", 0)));
    const int n = std::clamp(run.ParamInteger(u"TotalDays"), 1, kMaxDayRows);
    DaySerial first = 0;
    if (!GridFirstDay(run.ParamNumber(u"Date", 0), run.ParamInteger(u"DateOffset"), n - 1, first))
        return;

    auto ry = [&](int i) { return y + GridShare(i, h, n); };
    const Coord rh = h / n;
    const int lw = u.pen(run.ParamNumber(u"LineWidth", 0));
    const int fw = u.pen(run.ParamNumber(u"FrameWidth", 0));

    t.setPen(0, fw, PenStyle::Solid);
    DrawGridShadow(t, area, run.ParamColor(u"ShadowColor"), x, y, w, h);

    // Day column and row fills.
    t.setPenStyle(PenStyle::Clear);
    t.setBrushStyle(BrushStyle::Solid);
    const ColorValue headerColor = run.ParamColor(u"HeaderColor");
    if (v > 0 && headerColor != kNoColor) {
        t.setBrushColor(headerColor);
        t.rectangle(x, y, x + v + 1, y + h + 2);
    }
    const ColorValue fill1 = run.ParamColor(u"FillColor1"), fill2 = run.ParamColor(u"FillColor2");
    if (fill1 != kNoColor || fill2 != kNoColor) {
        ColorValue current = fill1;
        for (int i = 0; i < n; ++i) {
            if (current != kNoColor) {
                t.setBrushColor(current);
                t.rectangle(x + v, ry(i), x + w + 2, ry(i + 1) + 2);
            }
            current = current == fill1 ? fill2 : fill1;
        }
    }

    // Row separators and the day column's edge, then the outline.
    t.setBrushStyle(BrushStyle::Clear);
    const ColorValue lineColor = run.ParamColor(u"LineColor");
    if (lineColor != kNoColor) {
        t.setPen(lineColor, lw, PenStyle::Solid);
        for (int i = 1; i < n; ++i) t.line(x, ry(i), x + w, ry(i));
        if (v > 0) t.line(x + v, y, x + v, y + h);
    }
    const ColorValue frame = run.ParamColor(u"FrameColor");
    if (frame != kNoColor) {
        t.setPen(frame, fw, PenStyle::Solid);
        t.rectangle(x, y, x + w + 1, y + h + 1);
    }

    // Two date lines centred in the day column; the first line's height is
    // reserved even when it is switched off.
    if (v > 0) {
        const Coord g1 = u.py(run.ParamNumber(u"DayHeight1", 0)),
                    g2 = u.py(run.ParamNumber(u"DayHeight2", 0));
        const Coord off = (rh - g1 - g2) / 2;
        const QString face = run.ParamText(u"DayTextFont");
        auto dateLine = [&](const char16_t* format, const char16_t* color, const char16_t* style,
                            Coord height, const char16_t* charWidth, Coord top) {
            const QString fmt = run.ParamText(format);
            const ColorValue c = run.ParamColor(color);
            if (fmt.isEmpty() || c == kNoColor) return;
            t.setFont(
                GridFont(face, height, u.px(run.ParamNumber(charWidth, 0)), run.ParamText(style)));
            t.setTextColor(c);
            for (int i = 0; i < n; ++i) {
                const QString text = FormatDate(fmt, first + i, run.env().dateNames());
                t.textOut(x + (v - t.textExtent(text).width) / 2, ry(i) + top, text);
            }
        };
        dateLine(u"DayFormat1", u"DayColor1", u"DayStyle1", g1, u"DayCharWidth1", off);
        dateLine(u"DayFormat2", u"DayColor2", u"DayStyle2", g2, u"DayCharWidth2", g1 + off);
    }

    // Events in the rest of each row, an icon at its top right.
    const QString eventFiles = run.ParamText(u"EventFiles");
    EventCache& events = run.env().events;
    if (eventFiles.isEmpty() || !events.SelectEventFiles(eventFiles)) return;
    const EventLineStyle style = ReadEventLineStyle(run, u, kCoordLimit);
    const bool icons = run.ParamBoolean(u"EventIcons");
    const Coord s = u.py(run.ParamNumber(u"EventIconHeight", 4));
    const Coord padX = (w - v) / 20 + lw / 2, padY = lw / 2 + rh / 20;
    const Coord left = x + v + padX, right = icons ? x + w - padX - s - padX : x + w - padX;
    for (int i = 0; i < n; ++i) {
        const DaySerial date = first + i;
        const auto list = events.EventsOn(date);
        if (list.empty()) continue;
        if (icons) {
            if (const QImage* picture = EventIconPicture(*list.front(), images, settings.ifolder)) {
                DrawEventIcon(t, *picture, x + w - padX - s, ry(i) + padY,
                              EventIconSize(*picture, GridInt(s)), i % 2 == 0 ? fill1 : fill2);
            }
        }
        DrawDayEventLines(t, list, date, style, left, ry(i) + padY, right, ry(i) + rh - padY);
    }
}

}  // namespace dw
