/*
 * Holds the helpers the calendar grids use to show a day's events. DrawDayEventLines runs each
 * event through EventLineColor and EventLineText, keeps the texts and colours as two parallel
 * lists, wraps or shortens them, then places and clips them in the box. Icons take three calls in
 * order: EventIconPicture loads the picture, EventIconSize scales it, and DrawEventIcon draws it.
 * The two day-number colour functions and EventInHourSlot each read a single event and draw
 * nothing.
 */
#include "render/CalendarEvents.h"

#include "render/ImageCache.h"
#include "render/RenderRoutines.h"

namespace dw {

QString EventLineColor(const TEventRec& event, const QString& componentColor, bool colorOverride) {
    if (colorOverride) return TrimBlanks(componentColor);
    const QString own = TrimBlanks(event.Color);
    return own.isEmpty() ? TrimBlanks(componentColor) : own;
}

QString EventLineText(const EventTexts& texts) {
    return texts.time.isEmpty() ? texts.caption : texts.time + QStringLiteral("  ") + texts.caption;
}

void DrawDayEventLines(RenderTarget& target, const std::vector<const TEventRec*>& events,
                       DaySerial date, const EventLineStyle& style, Coord left, Coord top,
                       Coord right, Coord bottom) {
    if (events.empty()) return;
    target.setFont(style.font);
    // Kept at least 1 because the line count below divides by it.
    const Coord eh = std::max(1, style.font.height);

    QStringList lines, colors;
    for (const TEventRec* event : events) {
        const QString color = EventLineColor(*event, style.componentColor, style.colorOverride);
        // An uncoloured event is skipped before its text is added, so lines[i] and colors[i]
        // always belong to the same event.
        if (color.isEmpty()) continue;
        lines << EventLineText(EventDisplayTexts(*event, date));
        colors << color;
    }
    if (lines.isEmpty()) return;

    const Coord width = right - left;
    const int maxWidth = static_cast<int>(std::clamp<Coord>(width, -kCoordLimit, kCoordLimit));
    // Lines that do not fit begin at the top and stop at the bottom, so one
    // line more than the box holds decides the placing as all of them would.
    const qsizetype fitting = bottom > top ? static_cast<qsizetype>((bottom - top) / eh) : 0;
    // Example: top 0, bottom 100, eh 30 gives fitting 3, so at most 4 lines survive wrapping or
    // fitting.
    if (style.wrap)
        wrap_lines(lines, colors, maxWidth, target, fitting + 1);
    else
        fit_lines(lines, maxWidth, target, fitting + 1);

    const Coord count = lines.size();
    Coord start;
    // Centring example: top 0, bottom 100, three lines of 30 gives start 5.
    if (style.align == QLatin1String("Top"))
        start = top;
    else if (style.align == QLatin1String("Bottom"))
        start = bottom - count * eh;
    else
        start = top + (bottom - top - count * eh) / 2;
    // Too many lines would put a Bottom or centred start above the top. With four lines of 30 in a
    // 100 box, centring gives -10, so start is moved to 0 and the overflow falls at the bottom
    // instead.
    if (start < top) start = top;

    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Continuing the example, lines start at 0, 30 and 60; the fourth would end at 120 and is
        // not drawn.
        if (start + eh > bottom) break;
        target.setTextColor(TextToColor(colors[i]));
        target.textOutClipped(left, start, left, top, right, bottom, lines[i]);
        start += eh;
    }
}

IconSize EventIconSize(const QImage& picture, int s) {
    const Coord w = picture.width(), h = picture.height();
    if (w <= 0 || h <= 0) return {};
    // Integer scaling: a 200x100 picture with s 40 gives 40x20. A square picture takes the second
    // branch and gives s by s. A picture with no pixels gives 0x0.
    if (w > h) return {s, s * h / w};
    return {s * w / h, s};
}

const QImage* EventIconPicture(const TEventRec& firstEvent, ImageCache& images,
                               const QString& imageFolder) {
    if (firstEvent.Image.isEmpty()) return nullptr;
    return images.load_image(firstEvent.Image, false, 0, imageFolder);
}

void DrawEventIcon(RenderTarget& target, const QImage& picture, Coord left, Coord top,
                   const IconSize& size, ColorValue printerBackground) {
    if (picture.isNull()) return;
    const QRgb corner = picture.pixel(0, picture.height() - 1);
    // Only the RGB channels of that pixel are kept; its alpha is dropped.
    const ColorValue transparent = RGBColor(qRed(corner), qGreen(corner), qBlue(corner));
    const Coord right = left + size.width, bottom = top + size.height;
    // Printer output returns here, so the transparent draw below is used only for other targets.
    if (target.isPrinter()) {
        if (printerBackground != kNoColor)
            draw_bitmap(target, left, top, right, bottom,
                        opaque_copy(picture, printerBackground, transparent));
        else
            draw_bitmap(target, left, top, right, bottom, picture);
        return;
    }
    target.drawBitmapTransparent(left, top, right, bottom, picture, transparent);
}

ColorValue EventDayNumberColor(const std::vector<const TEventRec*>& events,
                               ColorValue weekdayColor) {
    // Only the front event counts; later events never affect the number.
    if (events.empty()) return weekdayColor;
    const ColorValue own = TextToColor(events.front()->Color);
    return own == kNoColor ? weekdayColor : own;
}

ColorValue YearDayEventColor(const TEventRec& firstEvent, const QString& componentColor,
                             bool colorOverride) {
    if (colorOverride) return TextToColor(componentColor);
    const ColorValue own = TextToColor(firstEvent.Color);
    return own == kNoColor ? TextToColor(componentColor) : own;
}

bool EventInHourSlot(const TEventRec& event, const EventTexts& texts, const QString& lineColor,
                     int slotStart, int slotEnd) {
    // Timed must be exactly "Yes"; an event without a line colour or time text is never placed in
    // a slot.
    if (event.Timed != QLatin1String("Yes") || lineColor.isEmpty() || texts.time.isEmpty())
        return false;
    const QString& reference =
        texts.time.startsWith(QLatin1Char('-')) ? event.StopTime : event.StartTime;
    const int minute = TimeTextToMinutes(reference);
    // The slot is half-open: 570 minutes (9:30) is outside 540..570 and falls into 570..600.
    return minute >= slotStart && minute < slotEnd;
}

}  // namespace dw
