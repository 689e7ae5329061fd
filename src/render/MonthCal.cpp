// MonthCal: one month as a grid of seven columns and five or six week rows.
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

// Parameter names of the day-number colours, indexed by weekday with Sunday at 0, the same
// numbering as the week start `ws`; the day loop picks one with (ws + k - 1) % 7.
constexpr const char16_t* kWeekdayColors[7] = {u"SunColor", u"MonColor", u"TueColor", u"WedColor",
                                               u"ThuColor", u"FriColor", u"SatColor"};

// Always 0 to 6, also for negative `v`: C++ division truncates toward zero, so -3 % 7 is -3, then
// +7 gives 4 and % 7 keeps 4.
int mod7(long long v) {
    return static_cast<int>(((v % 7) + 7) % 7);
}

// The first day of the month `months` after (year, month), or false when it
// falls outside the years dates can hold.
bool monthStart(int year, int month, long long months, DaySerial& first) {
    // AddMonths sets `outside` when the moved month leaves the range of dates; `first` is then
    // left untouched.
    bool outside = false;
    const YMD start = AddMonths(YMD{year, month, 1}, months, &outside);
    if (outside) return false;
    first = EncodeDate(start.year, start.month, 1);
    return true;
}

// Height is raised to at least 1 and character width to at least 0, so negative or zero parameters
// still give a usable font.
FontSpec fontOf(const QString& face, int height, int charWidth, const FontStyle& style) {
    FontSpec f;
    f.face = face;
    f.height = std::max(1, height);
    f.charWidth = std::max(0, charWidth);
    f.style = style;
    return f;
}

// A small calendar of the month starting at `first` centred in a cell.
void drawMiniMonth(RenderTarget& t, const ScriptRun& run, DaySerial first, bool force6, int ws,
                   Coord cellLeft, Coord cellTop, Coord cw, Coord rh, Coord padX, Coord padY) {
    // `lead` is the number of blank cells before day 1, with DayOfWeek taken as 1-based. For
    // example, DayOfWeek 4 with ws 1 gives mod7(2) = 2, so day 1 sits in the third column.
    const YMD ymd = DecodeDate(first);
    const int lead = mod7(DayOfWeek(first) - 1 - ws);
    const int n = DaysInMonth(ymd.month, ymd.year);
    // Rows of text: the title, the weekday letters and five or six weeks.
    const int textRows = (lead + n > 35 || force6) ? 9 : 8;
    // Padding is taken from both sides before the width is split into seven columns. The weeks are
    // laid out around the cell's centre, not from its left edge.
    const Coord columnWidth = (cw - 2 * padX) / 7;
    const Coord rowHeight = (rh - 2 * padY) / textRows;
    const Coord centreX = cellLeft + cw / 2;
    const NameTables& names = run.env().names;

    Coord top = cellTop + padY + rowHeight / 2;
    const QString title = names.MonthName(ymd.month).toUpper();
    // Text is centred by starting half its measured width left of the centre; the same rule is
    // used for every label below.
    t.textOut(centreX - t.textExtent(title).width / 2, top, title);

    top += rowHeight;
    for (int c = 0; c < 7; ++c) {
        // (ws + c) % 7 + 1 turns the 0-based column into the 1-based day number that DayName
        // takes; only the first letter is shown.
        const QString letter = names.DayName((ws + c) % 7 + 1).left(1);
        // Column 3 of 0 to 6 sits exactly on centreX, and the others sit whole column widths to
        // either side.
        t.textOut(centreX + (c - 3) * columnWidth - t.textExtent(letter).width / 2, top, letter);
    }

    top += rowHeight;
    Coord column = centreX - 3 * columnWidth;
    // `j` walks the `lead` blank positions and then the days. Only positions past `lead` print a
    // number, `j - lead`. Every seventh position returns to the first column and moves down one
    // row.
    for (int j = 1; j <= lead + n; ++j) {
        if (j > lead) {
            const QString day = QString::number(j - lead);
            t.textOut(column - t.textExtent(day).width / 2, top, day);
        }
        column += columnWidth;
        if (j % 7 == 0) {
            column = centreX - 3 * columnWidth;
            top += rowHeight;
        }
    }
}

}  // namespace

// Draws one month from the script's parameters in several passes: fills, then grid lines and
// frames, weekday names, day numbers, events and icons, day-of-year numbers, and the small
// calendars. Each pass sets its own pen, brush and font, so a later pass paints over an earlier
// one.
void RenderMonthCal(ScriptRun& run, RenderTarget& t, const DrawingArea& area, ImageCache& images) {
    const AreaUnits u{area};
    const AppSettings& settings = run.env().settings;
    // Week start is clamped to 0 to 6, so the weekday indices below always stay within the seven
    // colour slots.
    const int ws = std::clamp(settings.weekstart, 0, 6);

    const GridBox box = ReadGridBox(run, u);
    const Coord x = box.x, y = box.y, w = box.w, h = box.h;
    // Header height is a percentage of the area's height, converted by u.py; 0 gives no header
    // band.
    const Coord hh = u.py(run.ParamNumber(u"HeaderHeight", 0));

    // The month shown: (Year, Month), or the page date's month when that is
    // no date, moved by MonthOffset months.
    int year = run.ParamInteger(u"Year"), month = run.ParamInteger(u"Month");
    // Falls back to the page date's month when Year is outside 1 to 9999 or Year and Month do not
    // form a date.
    if (year < 1 || year > 9999 || !IsValidDate(year, month, 1)) {
        year = run.env().date.year;
        month = run.env().date.month;
    }
    DaySerial first;
    // Nothing is drawn when MonthOffset moves the month outside the range of dates.
    if (!monthStart(year, month, run.ParamInteger(u"MonthOffset"), first)) return;
    const YMD shown = DecodeDate(first);
    const int lead = mod7(DayOfWeek(first) - 1 - ws);
    const int n = DaysInMonth(shown.month, shown.year);
    DaySerial prevFirst = 0, nextFirst = 0;
    // The previous month's length numbers the leading cells; 31 stands in when that month is out
    // of range. For example, March of a leap year with lead 3 shows 27, 28 and 29, from 29 - 3 +
    // k.
    const bool hasPrev = monthStart(shown.year, shown.month, -1, prevFirst);
    const bool hasNext = monthStart(shown.year, shown.month, 1, nextFirst);
    const int prev =
        hasPrev ? DaysInMonth(DecodeDate(prevFirst).month, DecodeDate(prevFirst).year) : 31;
    const bool force6 = run.ParamBoolean(u"Force6Rows");
    // Six rows are needed when the blank cells plus the days pass 35, e.g. lead 5 and 31 days give
    // 36.
    const int rows = (lead + n > 35 || force6) ? 6 : 5;
    const int cells = rows * 7;

    const Coord cw = w / 7;
    // Rows share the height below the header by whole-number division, so up to rows - 1 pixels
    // can be left at the bottom.
    const Coord rh = (h - hh) / rows;
    const int lw = u.pen(run.ParamNumber(u"LineWidth", 0));
    const int fw = u.pen(run.ParamNumber(u"FrameWidth", 0));
    // Padding is a twentieth of the cell's width inside the line, plus half the line width. For
    // example, cw 140 and lw 4 give 136 / 20 = 6, plus 2, which is 8.
    const Coord padX = (cw - lw) / 20 + lw / 2;
    const Coord padY = (rh - lw) / 20 + lw / 2;

    const ColorValue preMonthColor = run.ParamColor(u"PreMonthColor");
    const ColorValue postMonthColor = run.ParamColor(u"PostMonthColor");
    // The cells (1 ... cells, 0 for none) that show the previous and the next
    // month as small calendars. The previous month takes the first cell when
    // the month does not start there, else the last but one (the last when
    // no next month is shown); the next month takes the last cell when the
    // month leaves it free, else the one after the previous month's.
    int previousCell = 0, nextCell = 0;
    // For example, a month starting in the first cell (lead 0) with 28 days in five rows gets
    // previousCell 34. Since 28 differs from 35, nextCell is 35.
    if (preMonthColor != kNoColor) previousCell = lead >= 1 ? 1 : cells - 1;
    if (postMonthColor == kNoColor) {
        if (previousCell == cells - 1) previousCell = cells;
    } else {
        nextCell = lead + n != cells ? cells : previousCell + 1;
    }

    // Cells are numbered from 1, row by row; k = 8 is column 0 of the second week row.
    auto cellLeft = [&](int k) { return x + ((k - 1) % 7) * cw; };
    auto cellTop = [&](int k) { return y + hh + ((k - 1) / 7) * rh; };

    // Shadow.
    const ColorValue shadow = run.ParamColor(u"ShadowColor");
    const ColorValue headerFrame = run.ParamColor(u"HeaderFrameColor");
    if (shadow != kNoColor) {
        // The shadow is offset by 1% of the area height, at least one pixel.
        const Coord s = std::max(1, area.height / 100);
        t.setPen(shadow, fw, PenStyle::Solid);
        t.setBrushColor(shadow);
        t.setBrushStyle(BrushStyle::Solid);
        // Without a header frame, the shadow starts below the header.
        if (headerFrame == kNoColor)
            t.rectangle(x + s, y + hh + s, x + w + s, y + h + s);
        else
            t.rectangle(x + s, y + s, x + w + s, y + h + s);
    }

    // Fills without outline.
    const ColorValue headerFill = run.ParamColor(u"HeaderFillColor");
    const ColorValue fill = run.ParamColor(u"FillColor");
    // The pen is cleared so the fills get no outline.
    t.setPenStyle(PenStyle::Clear);
    t.setBrushStyle(BrushStyle::Solid);
    if (headerFill != kNoColor) {
        t.setBrushColor(headerFill);
        t.rectangle(x, y, x + w + 1, y + hh + 1);
    }
    if (fill != kNoColor) {
        t.setBrushColor(fill);
        t.rectangle(x, y + hh, x + w + 1, y + h + 1);
    }
    // The brush is cleared and the pen restored, so the rectangles drawn later are outlines only.
    t.setBrushStyle(BrushStyle::Clear);
    t.setPenStyle(PenStyle::Solid);

    // Lines.
    t.setPenWidth(lw);
    const ColorValue headerLine = run.ParamColor(u"HeaderLineColor");
    if (headerLine != kNoColor) {
        t.setPenColor(headerLine);
        for (int i = 1; i <= 6; ++i) t.line(x + i * cw, y, x + i * cw, y + hh);
    }
    const ColorValue lineColor = run.ParamColor(u"LineColor");
    if (lineColor != kNoColor) {
        t.setPenColor(lineColor);
        for (int i = 1; i <= 6; ++i) t.line(x + i * cw, y + hh, x + i * cw, y + h);
        for (int i = 1; i < rows; ++i) t.line(x, y + hh + i * rh, x + w, y + hh + i * rh);
    }

    // Outlines.
    t.setPenWidth(fw);
    const ColorValue frame = run.ParamColor(u"FrameColor");
    if (frame != kNoColor) {
        t.setPenColor(frame);
        // Frames are drawn after the grid lines, so they lie over the lines' ends.
        t.rectangle(x, y + hh, x + w + 1, y + h + 1);
    }
    if (headerFrame != kNoColor) {
        t.setPenColor(headerFrame);
        t.rectangle(x, y, x + w + 1, y + hh + 1);
    }

    const NameTables& names = run.env().names;

    // Weekday names.
    if (hh > 0) {
        const int dowWidth = GridInt(u.px(run.ParamNumber(u"DowCharWidth", 0)));
        t.setFont(fontOf(
            run.ParamText(u"DowTextFont"), GridInt(u.py(run.ParamNumber(u"DowTextHeight", 0))),
            dowWidth > 0 ? dowWidth : 0, TextToFontStyle(run.ParamText(u"DowTextStyle"))));
        const ColorValue dowColor = run.ParamColor(u"DowTextColor");
        // Weekday names are drawn in black when DowTextColor gives no colour.
        t.setTextColor(dowColor == kNoColor ? RGBColor(0, 0, 0) : dowColor);
        const int nameLength = run.ParamInteger(u"DowNameLength");
        // Names are centred vertically in the header using the height of "x".
        const Coord ty = y + (hh - t.textExtent(QStringLiteral("x")).height) / 2;
        for (int c = 0; c < 7; ++c) {
            QString name = names.DayName((ws + c) % 7 + 1);
            // A DowNameLength of 0 or less keeps the whole name.
            if (nameLength > 0) name = name.left(nameLength);
            t.textOut(x + cw / 2 + c * cw - t.textExtent(name).width / 2, ty, name);
        }
    }

    // Day numbers.
    t.setFont(fontOf(run.ParamText(u"TextFont"), GridInt(u.py(run.ParamNumber(u"TextHeight", 0))),
                     GridInt(u.px(run.ParamNumber(u"CharWidth", 0))),
                     TextToFontStyle(run.ParamText(u"TextStyle"))));
    // The height of "31" serves every day number and also sets the band kept free of event lines.
    const Coord th = t.textExtent(QStringLiteral("31")).height;
    const QString cellOrigin = run.ParamText(u"CellOrigin");
    ColorValue weekdayColor[7];
    for (int d = 0; d < 7; ++d) weekdayColor[d] = run.ParamColor(QStringView(kWeekdayColors[d]));
    const ColorValue preDay = run.ParamColor(u"PreDayColor"),
                     postDay = run.ParamColor(u"PostDayColor");
    const QString eventFiles = run.ParamText(u"EventFiles");
    EventCache& events = run.env().events;
    // The events' colours need the files once per drawing: the answer does
    // not change from day to day.
    const bool eventColors =
        run.ParamBoolean(u"UseEventColor") && events.SelectEventFiles(eventFiles);

    // Matches the nine positions exactly, with case counting. Any other CellOrigin puts the number
    // at the cell's corner with no padding.
    auto numberLeftTop = [&](Coord cx, Coord cy, Coord tw) -> std::pair<Coord, Coord> {
        const Coord left = cx + padX, centre = cx + (cw - tw) / 2, right = cx + cw - tw - padX;
        const Coord top = cy + padY, middle = cy + (rh - th) / 2, bottom = cy + rh - th - padY;
        if (cellOrigin == QLatin1String("Top Left")) return {left, top};
        if (cellOrigin == QLatin1String("Top Center")) return {centre, top};
        if (cellOrigin == QLatin1String("Top Right")) return {right, top};
        if (cellOrigin == QLatin1String("Center Left")) return {left, middle};
        if (cellOrigin == QLatin1String("Center")) return {centre, middle};
        if (cellOrigin == QLatin1String("Center Right")) return {right, middle};
        if (cellOrigin == QLatin1String("Bottom Left")) return {left, bottom};
        if (cellOrigin == QLatin1String("Bottom Center")) return {centre, bottom};
        if (cellOrigin == QLatin1String("Bottom Right")) return {right, bottom};
        return {cx, cy};
    };

    for (int k = 1; k <= cells; ++k) {
        // `d` is the weekday index of cell k, in the numbering of kWeekdayColors.
        const int d = (ws + k - 1) % 7;
        int number;
        ColorValue color;
        if (k <= lead) {
            number = prev - lead + k;
            color = preDay;
        } else if (k <= lead + n) {
            number = k - lead;
            color = weekdayColor[d];
            if (eventColors)
                color = EventDayNumberColor(events.EventsOn(first + number - 1), color);
        } else {
            number = k - lead - n;
            color = postDay;
        }
        // Cells without a colour, and the cells taken by the small calendars, get no number.
        if (color == kNoColor || k == previousCell || k == nextCell) continue;
        const QString text = QString::number(number);
        const auto [left, top] = numberLeftTop(cellLeft(k), cellTop(k), t.textExtent(text).width);
        t.setTextColor(color);
        t.textOut(left, top, text);
    }

    // Events and icons.
    std::vector<bool> hasIcon(static_cast<size_t>(n) + 1, false);
    // The files are selected already when the day numbers took their colours.
    if (!eventFiles.isEmpty() && !cellOrigin.startsWith(QLatin1String("Center")) &&
        (eventColors || events.SelectEventFiles(eventFiles))) {
        const EventLineStyle style = ReadEventLineStyle(run, u, kCoordLimit);
        const bool icons = run.ParamBoolean(u"EventIcons");
        const int iconSide = GridInt(u.py(run.ParamNumber(u"EventIconHeight", 4.75)));
        const bool numberOnTop = cellOrigin.startsWith(QLatin1String("Top"));
        for (int day = 1; day <= n; ++day) {
            const int k = lead + day;
            const Coord cx = cellLeft(k), cy = cellTop(k);
            const DaySerial date = first + day - 1;
            const auto list = events.EventsOn(date);
            if (list.empty()) continue;
            const Coord left = cx + padX, right = cx + cw - padX;
            // The number's height is kept free at the top for Top origins, and at the bottom
            // otherwise.
            const Coord top = numberOnTop ? cy + padY + th : cy + padY;
            const Coord bottom = numberOnTop ? cy + rh - padY : cy + rh - padY - th;
            if (icons) {
                if (const QImage* picture =
                        EventIconPicture(*list.front(), images, settings.ifolder)) {
                    const IconSize size = EventIconSize(*picture, iconSide);
                    // The icon goes on the side opposite the number horizontally: right-hand
                    // origins put it at the left.
                    const Coord iconLeft = cellOrigin.contains(QLatin1String("Right"))
                                               ? cx + padX
                                               : cx + cw - padX - size.width;
                    // Top origins put the icon at the top edge; the others put it at the bottom.
                    const Coord iconTop = cellOrigin.contains(QLatin1String("Top"))
                                              ? cy + padY
                                              : cy + rh - padY - size.height;
                    DrawEventIcon(t, *picture, iconLeft, iconTop, size, fill);
                    hasIcon[static_cast<size_t>(day)] = true;
                }
            }
            // Event lines are drawn whether or not an icon was drawn.
            DrawDayEventLines(t, list, date, style, left, top, right, bottom);
        }
    }

    // Day-of-year numbers.
    const ColorValue doyColor = run.ParamColor(u"DoyColor");
    if (doyColor != kNoColor) {
        t.setFont(fontOf(run.ParamText(u"DoyFont"), GridInt(u.py(run.ParamNumber(u"DoyHeight", 0))),
                         0, TextToFontStyle(run.ParamText(u"DoyStyle"))));
        t.setTextColor(doyColor);
        const bool remaining = run.ParamBoolean(u"DoyRemaining");
        // Counts run within the shown year. For example, 1 February gives 32, and with remaining
        // days in a 365-day year gives "32 / 333".
        const DaySerial jan1 = EncodeDate(shown.year, 1, 1), dec31 = EncodeDate(shown.year, 12, 31);
        for (int day = 1; day <= n; ++day) {
            if (hasIcon[static_cast<size_t>(day)]) continue;
            const int k = lead + day;
            const Coord cx = cellLeft(k), cy = cellTop(k);
            const DaySerial date = first + day - 1;
            QString text = QString::number(date - jan1 + 1);
            if (remaining) text += QStringLiteral(" / ") + QString::number(dec31 - date);
            const TextExtent e = t.textExtent(text);
            // Like the icons, the day-of-year number takes the side opposite the day number.
            const Coord left =
                cellOrigin.contains(QLatin1String("Right")) ? cx + padX : cx + cw - padX - e.width;
            Coord top;
            // Origins with neither Top nor Bottom centre the text vertically.
            if (cellOrigin.contains(QLatin1String("Top")))
                top = cy + padY;
            else if (cellOrigin.contains(QLatin1String("Bottom")))
                top = cy + rh - padY - e.height;
            else
                top = cy + (rh - e.height) / 2;
            t.textOut(left, top, text);
        }
    }

    // Small calendars of the previous and next month.
    if (preMonthColor != kNoColor || postMonthColor != kNoColor) {
        // The font height is a ninth of the inner cell height, the most rows of text a small
        // calendar has. The character width is a quarter of a seventh of the cell width inside the
        // lines.
        t.setFont(fontOf(run.ParamText(u"MiniMonthFont"), GridInt((rh - 2 * padY) / 9),
                         GridInt((cw - lw - fw) / 28), FontStyle{}));
        // A small calendar needs a cell and a month within range. The previous month's day numbers
        // already used prevFirst only when hasPrev was true.
        if (preMonthColor != kNoColor && previousCell >= 1 && hasPrev) {
            t.setTextColor(preMonthColor);
            drawMiniMonth(t, run, prevFirst, force6, ws, cellLeft(previousCell),
                          cellTop(previousCell), cw, rh, padX, padY);
        }
        if (postMonthColor != kNoColor && nextCell >= 1 && hasNext) {
            t.setTextColor(postMonthColor);
            drawMiniMonth(t, run, nextFirst, force6, ws, cellLeft(nextCell), cellTop(nextCell), cw,
                          rh, padX, padY);
        }
    }
}

}  // namespace dw
