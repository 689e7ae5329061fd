// HourCal: a timetable of day columns and hour rows, each hour divided into
// slots of a fixed number of minutes, with timed events in their slots.
#include <algorithm>
#include <vector>

#include "events/EventCache.h"
#include "render/CalendarEvents.h"
#include "render/CalendarRenderers.h"
#include "render/GridParts.h"
#include "render/RenderRoutines.h"
#include "render/RenderTarget.h"
#include "script/ScriptRun.h"

namespace dw {

namespace {

// More day columns than an A4 page at 300 dots per inch has pixel columns
// cannot be told apart; a larger TotalDays is drawn as this many columns.
constexpr int kMaxDayColumns = 4000;

// A row of hours and its slots: hour i of H, k slots of `inc` minutes each
// (one slot of the whole hour when inc is 0), starting at `startHour`.
struct HourRows {
    Coord top = 0;  // y + dr
    double N = 0;   // height of an hour row, separators excluded
    int lw = 1;
    int startHour = 0;
    int H = 1;
    int inc = 0;
    int k = 1;

    Coord separator(int i) const { return top + RoundHalfEven((lw + N) * i); }
    Coord slotTop(int i, int j) const {
        return top + RoundHalfEven((lw + N) * i + j * N / k) + lw / 2;
    }
    Coord slotHeight() const { return RoundHalfEven(N / k); }
    int slotStart(int i, int j) const { return (startHour + i) * 60 + j * inc; }
    int slotEnd(int i, int j) const { return slotStart(i, j) + (inc > 0 ? inc : 60); }
};

}  // namespace

QString HourCalLabel(int hour, bool twentyFourHours) {
    if (twentyFourHours) return QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return QString::number(twelve) + (hour < 12 ? QStringLiteral(" am") : QStringLiteral(" pm"));
}

void RenderHourCal(ScriptRun& run, RenderTarget& t, const DrawingArea& area) {
    const AreaUnits u{area};

    const GridBox box = ReadGridBox(run, u);
    const Coord x = box.x, y = box.y, w = box.w, h = box.h;
    const Coord dr = std::max<Coord>(0, u.py(run.ParamNumber(u"DateRowHeight", 0)));
    const Coord hc = std::max<Coord>(0, u.px(run.ParamNumber(u"HourColWidth", 0)));
    const int n = std::clamp(run.ParamInteger(u"TotalDays"), 1, kMaxDayColumns);
    DaySerial first = 0;
    if (!GridFirstDay(run.ParamNumber(u"Date", 0), run.ParamInteger(u"DateOffset"), n - 1, first))
        return;

    HourRows rows;
    rows.startHour = std::clamp(run.ParamInteger(u"StartHour"), 0, 23);
    rows.H = std::clamp(run.ParamInteger(u"TotalHours"), 1, 24 - rows.startHour);
    rows.inc = std::clamp(run.ParamInteger(u"MinuteInc"), 0, 30);
    rows.k = rows.inc > 0 ? 60 / rows.inc : 1;
    rows.lw = u.pen(run.ParamNumber(u"LineWidth", 0));
    const int lw = rows.lw;
    const Coord fw = GridInt(u.px(run.ParamNumber(u"FrameWidth", 0)));
    const Coord L = (lw + fw) / 2;
    rows.top = y + dr;
    rows.N = static_cast<double>(h - dr - L - static_cast<Coord>(rows.H - 1) * lw) / rows.H;
    const int H = rows.H, k = rows.k;
    auto dx = [&](int d) { return x + hc + GridShare(d, w - hc, n); };
    const Coord dw = (w - hc) / n;

    t.setPen(0, u.pen(run.ParamNumber(u"FrameWidth", 0)), PenStyle::Solid);
    DrawGridShadow(t, area, run.ParamColor(u"ShadowColor"), x, y, w, h);

    // Hour column and date row, then the slots alternating on across hours.
    t.setPenStyle(PenStyle::Clear);
    t.setBrushStyle(BrushStyle::Solid);
    const ColorValue headerColor = run.ParamColor(u"HeaderColor");
    if (headerColor != kNoColor) {
        t.setBrushColor(headerColor);
        t.rectangle(x, y, x + hc + 2, y + h + 2);
        t.rectangle(x, y, x + w + 2, y + dr + 2);
    }
    const ColorValue fill1 = run.ParamColor(u"FillColor1"), fill2 = run.ParamColor(u"FillColor2");
    if (fill1 != kNoColor || fill2 != kNoColor) {
        ColorValue current = fill1;
        for (int i = 0; i < H; ++i) {
            for (int j = 0; j < k; ++j) {
                if (current != kNoColor) {
                    const Coord st = rows.slotTop(i, j);
                    t.setBrushColor(current);
                    t.rectangle(x + hc, st, x + w + 2, st + rows.slotHeight() + 2);
                }
                current = current == fill1 ? fill2 : fill1;
            }
        }
    }

    // Grid lines (slots have none of their own), then the outline.
    t.setBrushStyle(BrushStyle::Clear);
    const ColorValue lineColor = run.ParamColor(u"LineColor");
    if (lineColor != kNoColor) {
        t.setPen(lineColor, lw, PenStyle::Solid);
        if (dr > 0) t.line(x, y + dr, x + w, y + dr);
        for (int i = 1; i < H; ++i) t.line(x, rows.separator(i), x + w, rows.separator(i));
        if (hc > 0) t.line(x + hc, y, x + hc, y + h);
        for (int d = 1; d < n; ++d) t.line(dx(d), y, dx(d), y + h);
    }
    const ColorValue frame = run.ParamColor(u"FrameColor");
    if (frame != kNoColor) {
        t.setPen(frame, u.pen(run.ParamNumber(u"FrameWidth", 0)), PenStyle::Solid);
        t.rectangle(x, y, x + w + 1, y + h + 1);
    }

    // Hour, minute and date labels.
    const ColorValue textColor = run.ParamColor(u"TextColor");
    if (textColor != kNoColor) {
        const QString face = run.ParamText(u"TextFont"), style = run.ParamText(u"TextStyle");
        const Coord textHeight = u.py(run.ParamNumber(u"TextHeight", 0));
        t.setTextColor(textColor);
        if (hc > 0) {
            // Hour labels fill at most three quarters of a row; they are
            // squeezed when the column (three quarters of it beside minute
            // labels) is narrower than a wide sample label.
            const bool minutes = rows.inc > 0;
            const Coord aw = hc - L;
            FontSpec font = GridFont(
                face, std::min<Coord>(textHeight, RoundHalfEven((rows.N - lw) * 0.75)), 0, style);
            t.setFont(font);
            const int sample = t.textExtent(QStringLiteral(" 12 pm ")).width;
            if ((minutes ? aw * 3 / 4 : aw) < sample) {
                font.charWidth = std::max(0, GridInt(aw / 12));
                t.setFont(font);
            }
            const bool h24 = run.ParamBoolean(u"24HourFormat");
            for (int i = 0; i < H; ++i) {
                const int hour = (rows.startHour + i) % 24;
                const QString label = HourCalLabel(hour, h24);
                const TextExtent e = t.textExtent(label);
                const Coord left = x + ((minutes ? hc * 3 / 4 : hc) - e.width) / 2;
                const Coord top =
                    rows.separator(i) + lw / 2 + RoundHalfEven((rows.N - e.height) / 2);
                t.textOut(left, top, label);
            }
            if (minutes) {
                font.height = std::max(1, std::min(font.height, GridInt(rows.slotHeight())));
                t.setFont(font);
                const QString sampleMinute = QStringLiteral(":00 ");
                if (aw / 4 < t.textExtent(sampleMinute).width) {
                    font.charWidth = std::max(0, GridInt(aw / 16));
                    t.setFont(font);
                }
                const Coord left = x + hc - lw / 2 - t.textExtent(sampleMinute).width;
                for (int i = 0; i < H; ++i)
                    for (int j = 0; j < k; ++j)
                        t.textOut(left, rows.slotTop(i, j),
                                  QStringLiteral(":%1").arg(j * rows.inc, 2, 10, QLatin1Char('0')));
            }
        }
        if (dr > 0) {
            // Date texts are squeezed together when the widest of them, with
            // a blank either side, is wider than a column.
            const QString format = run.ParamText(u"DateFormat");
            FontSpec font = GridFont(face, textHeight, 0, style);
            t.setFont(font);
            std::vector<QString> texts;
            texts.reserve(n);
            QString widest;
            int widestWidth = -1;
            for (int d = 0; d < n; ++d) {
                texts.push_back(FormatDate(format, first + d, run.env().dateNames()));
                const QString padded = QLatin1Char(' ') + texts.back() + QLatin1Char(' ');
                const int width = t.textExtent(padded).width;
                if (width > widestWidth) widest = padded, widestWidth = width;
            }
            if (widestWidth > dw - lw) {
                font.charWidth =
                    std::max(0, GridInt(RoundHalfEven((dw - lw) * 0.8 / widest.size())));
                t.setFont(font);
            }
            for (int d = 0; d < n; ++d) {
                const TextExtent e = t.textExtent(texts[d]);
                t.textOut(dx(d) + (dw - e.width) / 2, y + (2 * dr + fw - lw - 2 * e.height) / 4,
                          texts[d]);
            }
        }
    }

    // Timed events, each in the slot of its start time (on the last day of
    // an event spanning days, of its stop time), centred there.
    const QString eventFiles = run.ParamText(u"EventFiles");
    EventCache& events = run.env().events;
    if (eventFiles.isEmpty() || !events.SelectEventFiles(eventFiles)) return;
    EventLineStyle lineStyle = ReadEventLineStyle(run, u, rows.slotHeight());
    lineStyle.align = QStringLiteral("Middle");  // always centred in the slot
    t.setFont(lineStyle.font);
    const Coord indent = t.textExtent(QStringLiteral("x")).width + lw / 2;
    const Coord columnWidth = GridShare(1, w - hc, n);

    std::vector<std::vector<const TEventRec*>> slots(static_cast<size_t>(H) * k);
    for (int d = 0; d < n; ++d) {
        const DaySerial date = first + d;
        const auto list = events.EventsOn(date);
        if (list.empty()) continue;
        for (auto& slot : slots) slot.clear();
        // Find each event's slot by narrowing down to its hour first; the
        // lists keep the day's order.
        for (const TEventRec* event : list) {
            const QString color =
                EventLineColor(*event, lineStyle.componentColor, lineStyle.colorOverride);
            const EventTexts texts = EventDisplayTexts(*event, date);
            for (int i = 0; i < H; ++i) {
                if (!EventInHourSlot(*event, texts, color, rows.slotStart(i, 0),
                                     rows.slotStart(i, 0) + 60))
                    continue;
                for (int j = 0; j < k; ++j) {
                    if (EventInHourSlot(*event, texts, color, rows.slotStart(i, j),
                                        rows.slotEnd(i, j))) {
                        slots[static_cast<size_t>(i) * k + j].push_back(event);
                        break;
                    }
                }
                break;
            }
        }
        const Coord left = dx(d) + indent, right = left + columnWidth - 2 * indent;
        for (int i = 0; i < H; ++i) {
            for (int j = 0; j < k; ++j) {
                const auto& slot = slots[static_cast<size_t>(i) * k + j];
                if (slot.empty()) continue;
                const Coord top = rows.slotTop(i, j);
                DrawDayEventLines(t, slot, date, lineStyle, left, top, right,
                                  top + rows.slotHeight());
            }
        }
    }
}

}  // namespace dw
