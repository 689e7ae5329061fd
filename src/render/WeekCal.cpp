// WeekCal: rows of weeks, each a number of day cells, with headers of
// weekday names and week numbers, day texts, alternating fills and events.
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

// A design may ask for any number of rows and columns; beyond these nothing
// would be visible on a page anyway.
constexpr int kMaxColumns = 1000;
constexpr int kMaxRows = 1000;
// Each cell formats, measures and draws its text and asks for its events;
// beyond this many cells (far more than a page can show legibly) the rows
// are cut so that a page still draws in well under a second.
constexpr int kMaxCells = 20000;

}  // namespace

// Draws in layers, each over the earlier ones: shadow, header fills, cell fills, grid lines,
// frame, header texts, day texts, then events. The pen and brush are set at each layer, so only
// the layer order matters.
void RenderWeekCal(ScriptRun& run, RenderTarget& t, const DrawingArea& area, ImageCache& images) {
    const AreaUnits u{area};
    const AppSettings& settings = run.env().settings;

    const GridBox box = ReadGridBox(run, u);
    const Coord x = box.x, y = box.y, w = box.w, h = box.h;
    const Coord hh = u.py(run.ParamNumber(u"HeaderHeight", 0));
    const Coord hw = u.px(run.ParamNumber(u"HeaderWidth", 0));
    // D lies within 1..1000, and W is capped so that D·W stays within kMaxCells. With D = 7, W may
    // reach 1000; with D = 1000, only 20.
    const int D = std::clamp(run.ParamInteger(u"DaysPerWeek"), 1, kMaxColumns);
    const int W =
        std::clamp(run.ParamInteger(u"Weeks"), 1, std::min(kMaxRows, std::max(1, kMaxCells / D)));

    // cx(j) is the left edge of column j and ry(i) the top of row i. cx(j + 1) and ry(i + 1) close
    // the cell.
    auto cx = [&](int j) { return x + hw + GridShare(j, w - hw, D); };
    auto ry = [&](int i) { return y + hh + GridShare(i, h - hh, W); };
    // Average cell sizes, used only for padding, centring and icon placement.
    const Coord cw = (w - hw) / D, rh = (h - hh) / W;
    // Rows advance by whole weeks, enough to cover all D columns. D = 7 gives q = 1 (7 days per
    // row), D = 10 gives 2 (14 days), and D = 15 gives 3 (21 days), so no date repeats across
    // rows.
    const long long q = (D - 1) / 7 + 1;
    // Dates stay within the years a date can hold.
    const double firstNumber = run.ParamNumber(u"Date", 0) + run.ParamInteger(u"DateOffset");
    // The fraction is dropped, and the start is clamped so that the last row's dates, 7·q·(W-1) +
    // D - 1 days later, stay within the grid's day range.
    const DaySerial first = static_cast<DaySerial>(
        std::clamp(std::trunc(firstNumber), kFirstGridDay, kLastGridDay - 7.0 * q * W));
    auto dateOf = [&](int i, int j) { return static_cast<DaySerial>(first + 7 * q * i + j); };

    const int lw = std::max(0, GridInt(u.px(run.ParamNumber(u"LineWidth", 0))));
    // Half the grid line plus a twentieth of the remaining space. Example: cw = 100 and lw = 4
    // give padX = 2 + 4 = 6.
    const Coord padX = lw / 2 + (cw - lw) / 20, padY = (rh - lw) / 20 + lw / 2;
    const int fw = u.pen(run.ParamNumber(u"FrameWidth", 0));

    // Shadow.
    const ColorValue shadow = run.ParamColor(u"ShadowColor");
    // The frame width goes on the shadow's outline too. The colour is replaced by the shadow
    // colour below.
    t.setPen(0, fw, PenStyle::Solid);
    if (shadow != kNoColor) {
        const Coord s = std::max(1, area.height / 100);
        t.setPenColor(shadow);
        t.setBrushColor(shadow);
        t.setBrushStyle(BrushStyle::Solid);
        t.rectangle(x + s, y + s, x + w + s, y + h + s);
    }

    // Header fills.
    t.setPenStyle(PenStyle::Clear);
    t.setBrushStyle(BrushStyle::Solid);
    const ColorValue headerFill = run.ParamColor(u"HeaderFillColor");
    if (headerFill != kNoColor) {
        t.setBrushColor(headerFill);
        if (hh >= 1) t.rectangle(x, y, x + w + 1, y + hh + 1);
        if (hw >= 1) t.rectangle(x, y, x + hw + 1, y + h + 1);
    }

    // Cell fills, alternating by row or by month.
    const ColorValue fill1 = run.ParamColor(u"FillColor1"), fill2 = run.ParamColor(u"FillColor2");
    const bool byMonth = run.ParamBoolean(u"FillByMonth");
    // Each cell's fill is kept, kNoColor where unfilled, so event icons can be flattened against
    // it later.
    std::vector<ColorValue> cellFill(static_cast<size_t>(D) * W, kNoColor);
    if (fill1 != kNoColor || fill2 != kNoColor) {
        // Starts on fill2 so the first toggle yields fill1. By row, rows alternate fill1, fill2,
        // fill1 and so on. By month, the colour flips at the first cell and wherever two
        // consecutive cells in reading order fall in different months.
        ColorValue current = fill2;
        auto toggle = [&] { current = current == fill1 ? fill2 : fill1; };
        int previousMonth = 0;
        for (int i = 0; i < W; ++i) {
            if (!byMonth) toggle();
            for (int j = 0; j < D; ++j) {
                if (byMonth) {
                    const int month = DecodeDate(dateOf(i, j)).month;
                    if ((i == 0 && j == 0) || month != previousMonth) toggle();
                    previousMonth = month;
                }
                cellFill[static_cast<size_t>(i) * D + j] = current;
                if (current == kNoColor) continue;
                t.setBrushColor(current);
                t.rectangle(cx(j), ry(i), cx(j + 1) + 1, ry(i + 1) + 1);
            }
        }
    }
    t.setPenStyle(PenStyle::Solid);
    t.setBrushStyle(BrushStyle::Clear);

    // Lines across the grid and its headers.
    const ColorValue lineColor = run.ParamColor(u"LineColor");
    if (lineColor != kNoColor) {
        t.setPen(lineColor, std::max(1, lw), PenStyle::Solid);
        // The line at j = 0 (or i = 0) separates a header from the grid. It is only drawn when
        // that header exists, and the outer edges are left to the frame.
        for (int j = hw >= 1 ? 0 : 1; j < D; ++j) t.line(cx(j), y, cx(j), y + h);
        for (int i = hh >= 1 ? 0 : 1; i < W; ++i) t.line(x, ry(i), x + w, ry(i));
    }

    // Outline.
    const ColorValue frame = run.ParamColor(u"FrameColor");
    if (frame != kNoColor) {
        t.setPen(frame, fw, PenStyle::Solid);
        t.rectangle(x, y, x + w + 1, y + h + 1);
    }

    // Header texts.
    const ColorValue headerText = run.ParamColor(u"HeaderTextColor");
    if (hh + hw > 0 && headerText != kNoColor) {
        t.setFont(GridFont(
            run.ParamText(u"HeaderTextFont"), u.py(run.ParamNumber(u"HeaderTextHeight", 0)),
            u.px(run.ParamNumber(u"HeaderCharWidth", 0)), run.ParamText(u"HeaderTextStyle")));
        t.setTextColor(headerText);
        // Header texts are centred vertically in the header row by the cell height of "x", one
        // height for all of them.
        const Coord ty = y + (hh - t.textExtent(QStringLiteral("x")).height) / 2;
        if (hh >= 1 && hw >= 1) {
            const QString corner = run.ParamText(u"WeekHeader");
            t.textOut(x + (hw - t.textExtent(corner).width) / 2, ty, corner);
        }
        if (hh >= 1) {
            const int nameLength = run.ParamInteger(u"DowNameLength");
            for (int j = 0; j < D; ++j) {
                // Column names come from the first row's dates, formatted "ww". A DowNameLength of
                // 0 or less keeps the whole name.
                QString name =
                    FormatDate(QStringLiteral("ww"), dateOf(0, j), run.env().dateNames());
                if (nameLength > 0) name = name.left(nameLength);
                t.textOut(x + hw + GridShare(j + 0.5, w - hw, D) - t.textExtent(name).width / 2, ty,
                          name);
            }
        }
        if (hw >= 1) {
            // Week numbers simply count up from WeekStart, one per row, whatever the dates.
            const long long weekStart = run.ParamInteger(u"WeekStart");
            for (int i = 0; i < W; ++i) {
                const QString number = QString::number(weekStart + i);
                const TextExtent e = t.textExtent(number);
                t.textOut(x + (hw - e.width) / 2,
                          y + hh + GridShare(i + 0.5, h - hh, W) - e.height / 2, number);
            }
        }
    }

    // Day texts.
    const long long cells = static_cast<long long>(D) * W;
    const long long skipFirst = run.ParamInteger(u"SkipFirstDays");
    const long long skipLast = run.ParamInteger(u"SkipLastDays");
    // k is the cell's index in reading order. Example: D = 7 and W = 5 give 35 cells;
    // SkipFirstDays 2 and SkipLastDays 3 skip k 0, 1 and 32..34, for both day texts and events.
    auto skipped = [&](long long k) { return k < skipFirst || k >= cells - skipLast; };
    const Coord dayTextHeight = u.py(run.ParamNumber(u"DayTextHeight", 0));
    const QString dayFormat = run.ParamText(u"DayFormat"),
                  dayFormatNew = run.ParamText(u"DayFormatNew");
    const ColorValue dayColor = run.ParamColor(u"DayTextColor");
    const bool centred = run.ParamBoolean(u"DayCentered");
    if ((!dayFormat.isEmpty() || !dayFormatNew.isEmpty()) && dayColor != kNoColor) {
        t.setFont(GridFont(run.ParamText(u"DayTextFont"), dayTextHeight,
                           u.px(run.ParamNumber(u"DayCharWidth", 0)),
                           run.ParamText(u"DayTextStyle")));
        t.setTextColor(dayColor);
        // Since no month is 0, the first drawn cell uses DayFormatNew, as does any cell whose
        // month differs from the last drawn cell's. Skipped cells do not update lastMonth.
        int lastMonth = 0;  // none yet
        for (int i = 0; i < W; ++i) {
            for (int j = 0; j < D; ++j) {
                if (skipped(static_cast<long long>(i) * D + j)) continue;
                const DaySerial date = dateOf(i, j);
                const int month = DecodeDate(date).month;
                const QString& format = month == lastMonth ? dayFormat : dayFormatNew;
                // An empty format for this case still measures and draws an empty text, so such a
                // cell shows nothing.
                const QString text =
                    format.isEmpty() ? QString() : FormatDate(format, date, run.env().dateNames());
                const TextExtent e = t.textExtent(text);
                if (centred)
                    t.textOut(cx(j) + (cw - e.width) / 2, ry(i) + (rh - e.height) / 2, text);
                else
                    t.textOut(cx(j) + padX, ry(i) + padY, text);
                lastMonth = month;
            }
        }
    }

    // Events.
    const QString eventFiles = run.ParamText(u"EventFiles");
    EventCache& events = run.env().events;
    // Events are left out when no files are named, when day texts are centred, or when the files
    // cannot be selected.
    if (eventFiles.isEmpty() || centred || !events.SelectEventFiles(eventFiles)) return;
    const EventLineStyle style = ReadEventLineStyle(run, u, kCoordLimit);
    const bool icons = run.ParamBoolean(u"EventIcons");
    // The icon height defaults to 2 percent of the area's height.
    const int iconSide = GridInt(u.py(run.ParamNumber(u"EventIconHeight", 2)));
    for (int i = 0; i < W; ++i) {
        for (int j = 0; j < D; ++j) {
            if (skipped(static_cast<long long>(i) * D + j)) continue;
            const DaySerial date = dateOf(i, j);
            const auto list = events.EventsOn(date);
            if (list.empty()) continue;
            if (icons) {
                // Only the list's first event supplies an icon. It is right-aligned inside the
                // padding and flattened against the cell's fill.
                if (const QImage* picture =
                        EventIconPicture(*list.front(), images, settings.ifolder)) {
                    const IconSize size = EventIconSize(*picture, iconSide);
                    DrawEventIcon(t, *picture, cx(j) + cw - padX - size.width, ry(i) + padY, size,
                                  cellFill[static_cast<size_t>(i) * D + j]);
                }
            }
            // Event lines start below the day text's height and stay inside the padded cell.
            DrawDayEventLines(t, list, date, style, cx(j) + padX, ry(i) + padY + dayTextHeight,
                              cx(j) + cw - padX, ry(i) + rh - padY);
        }
    }
}

}  // namespace dw
