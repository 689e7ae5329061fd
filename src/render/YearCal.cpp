// YearCal: the twelve months of a year as small blocks laid out in groups.
#include <algorithm>

#include "events/EventCache.h"
#include "render/CalendarEvents.h"
#include "render/CalendarRenderers.h"
#include "render/GridParts.h"
#include "render/RenderRoutines.h"
#include "render/RenderTarget.h"
#include "script/ScriptRun.h"

namespace dw {

namespace {

constexpr const char16_t* kWeekdayColors[7] = {u"SunColor", u"MonColor", u"TueColor", u"WedColor",
                                               u"ThuColor", u"FriColor", u"SatColor"};

// Builds a bold or plain font from grid sizes. Height is held at 1 or more and character width at
// 0 or more, so a small block cannot ask for an empty font: an inner height of 5 gives 5 / 6 = 0,
// which is raised to 1.
FontSpec yearFont(const QString& face, Coord height, Coord charWidth, bool bold) {
    FontSpec f;
    f.face = face;
    f.height = std::max(1, GridInt(height));
    f.charWidth = std::max(0, GridInt(charWidth));
    f.style.bold = bold;
    return f;
}

}  // namespace

// Lays out the months in reading order. Each month starts where the previous one did, moved by the
// month step. After every groupCount months, the next month starts at the group origin moved by
// the group step. For example, with groupCount 3, April starts one group step from
// StartLeft/StartTop.
void RenderYearCal(ScriptRun& run, RenderTarget& t, const DrawingArea& area) {
    const AreaUnits u{area};
    const AppSettings& settings = run.env().settings;
    const NameTables& names = run.env().names;
    // Held to 0..6 so that (ws + c) % 7 always indexes the seven weekday entries.
    const int ws = std::clamp(settings.weekstart, 0, 6);

    const Coord w = u.px(run.ParamNumber(u"MonthWidth", 0));
    const Coord h = u.py(run.ParamNumber(u"MonthHeight", 0));
    const AnchoredPoint start =
        anchor(run.ParamText(u"MonthOrigin"), u.x(run.ParamNumber(u"StartLeft", 0)),
               u.y(run.ParamNumber(u"StartTop", 0)), w, h);
    const Coord monthDx = u.px(run.ParamNumber(u"MonthHorzInc", 0));
    const Coord monthDy = u.py(run.ParamNumber(u"MonthVertInc", 0));
    const Coord groupDx = u.px(run.ParamNumber(u"GroupHorzInc", 0));
    const Coord groupDy = u.py(run.ParamNumber(u"GroupVertInc", 0));
    // With 12, the group step comes only after December, so the whole year is one group.
    const int groupCount = std::clamp(run.ParamInteger(u"GroupCount"), 1, 12);

    // Year is clamped first and the offset is added in long long, so a huge YearOffset cannot
    // overflow. For example, 3999 + 7000 = 10999, which the next check rejects.
    const long long year =
        static_cast<long long>(std::clamp(run.ParamInteger(u"Year"), 1600, 3999)) +
        run.ParamInteger(u"YearOffset");
    if (year < 1 || year > 9999) return;  // beyond the years a date can hold: nothing to show
    const int Y = static_cast<int>(year);

    const int fw = u.pen(run.ParamNumber(u"FrameWidth", 0));
    const ColorValue frame = run.ParamColor(u"FrameColor");
    const ColorValue fill = run.ParamColor(u"FillColor");
    const ColorValue shadow = run.ParamColor(u"ShadowColor");
    const ColorValue monthColor = run.ParamColor(u"MonthColor");
    const ColorValue dowColor = run.ParamColor(u"DowColor");
    const QString face = run.ParamText(u"Font");
    const QString eventFiles = run.ParamText(u"EventFiles");
    const QString eventColor = run.ParamText(u"EventColor");
    ColorValue weekdayColor[7];
    // Read once, then indexed by column for every day.
    for (int d = 0; d < 7; ++d) weekdayColor[d] = run.ParamColor(QStringView(kWeekdayColors[d]));
    EventCache& events = run.env().events;
    // Whether the files are available does not change from day to day;
    // select them once for the whole year.
    const bool withEvents = events.SelectEventFiles(eventFiles);

    // groupX/groupY is the origin of the current group; mx/my is the corner of the month being
    // drawn.
    Coord groupX = start.x, groupY = start.y;
    Coord mx = groupX, my = groupY;
    // Advances by one for each day printed, so at the start of every later month it already holds
    // that month's first day.
    DaySerial date = EncodeDate(Y, 1, 1);
    for (int month = 1; month <= 12; ++month) {
        // Shadow: a solid area without outline.
        if (shadow != kNoColor) {
            // The shadow is offset by one hundredth of the area height, at least 1 unit.
            const Coord s = std::max(1, area.height / 100);
            t.fillRect(mx + s, my + s, mx + w + s, my + h + s, shadow);
        }
        // The block: no extra pixel to the right and bottom.
        t.setPen(frame == kNoColor ? 0 : frame, fw,
                 frame == kNoColor ? PenStyle::Clear : PenStyle::Solid);
        if (fill != kNoColor) {
            t.setBrushColor(fill);
            t.setBrushStyle(BrushStyle::Solid);
        } else {
            t.setBrushStyle(BrushStyle::Clear);
        }
        // Nothing is drawn when both fill and frame are absent, so the block stays transparent.
        if (fill != kNoColor || frame != kNoColor) t.rectangle(mx, my, mx + w, my + h);
        // Resets the brush to clear and the pen to solid before the text.
        t.setBrushStyle(BrushStyle::Clear);
        t.setPenStyle(PenStyle::Solid);

        // Inner size excludes the frame. cw splits it into seven day columns, so w 140 with fw 0
        // gives cw 20.
        const Coord iw = w - fw, ih = h - fw;
        const Coord cw = (w - fw) / 7;
        // Column c is centred at mid + (c - 3) * cw, putting the fourth column on the block's
        // centre line.
        const Coord mid = mx + w / 2;
        Coord top = my + ih / 25 + fw / 2;

        if (monthColor != kNoColor) {
            t.setFont(yearFont(face, ih / 6, iw / 16, true));
            t.setTextColor(monthColor);
            const QString title = names.MonthName(month);
            // Centres the month name using its measured width.
            t.textOut(mx + (w - t.textExtent(title).width) / 2, top, title);
        }
        // Advances even when no title is drawn, so the day rows keep their place.
        top += ih / 6 + ih / 25;

        if (dowColor != kNoColor) {
            t.setFont(yearFont(face, ih / 10, iw / 21, true));
            t.setTextColor(dowColor);
            for (int c = 0; c < 7; ++c) {
                // DayName counts from 1; the first letter of each weekday is shown, starting from
                // the week start.
                const QString letter = names.DayName((ws + c) % 7 + 1).left(1);
                t.textOut(mid + (c - 3) * cw - t.textExtent(letter).width / 2, top, letter);
            }
        }
        top += ih / 10 + ih / 25;

        t.setFont(yearFont(face, ih / 10, iw / 24, false));
        // Number of blank cells before the 1st. The second % 7 lifts negatives: DayOfWeek 1 with
        // ws 1 gives -1 % 7 = -1, then +7 gives 6 blanks.
        const int lead = ((DayOfWeek(date) - 1 - ws) % 7 + 7) % 7;
        const int n = DaysInMonth(month, Y);
        Coord column = mid - 3 * cw;
        // j counts grid cells. Blank cells up to lead still move the column but neither print nor
        // advance the date.
        for (int j = 1; j <= lead + n; ++j) {
            if (j > lead) {
                // The colour follows the cell's column, (ws + j - 1) % 7, matching the letter
                // above it.
                ColorValue color = weekdayColor[(ws + j - 1) % 7];
                if (withEvents) {
                    const auto list = events.EventsOn(date);
                    // Only the first event of the day decides its colour.
                    if (!list.empty())
                        color = YearDayEventColor(*list.front(), eventColor,
                                                  settings.eventcoloroverride);
                }
                // A day whose colour is kNoColor is left unprinted, but the date still advances.
                if (color != kNoColor) {
                    const QString day = QString::number(j - lead);
                    t.setTextColor(color);
                    t.textOut(column - t.textExtent(day).width / 2, top, day);
                }
                ++date;
            }
            column += cw;
            // After every seventh cell, returns to the first column one row lower.
            if (j % 7 == 0) {
                column = mid - 3 * cw;
                top += ih / 10;
            }
        }

        mx += monthDx;
        my += monthDy;
        // A new group begins after every groupCount months.
        if (month % groupCount == 0) {
            groupX += groupDx;
            groupY += groupDy;
            mx = groupX;
            my = groupY;
        }
    }
}

}  // namespace dw
