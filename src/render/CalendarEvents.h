#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "core/Dates.h"
#include "core/Values.h"
#include "events/EventDisplay.h"
#include "events/EventRecord.h"
#include "render/RenderTarget.h"

namespace dw {

class ImageCache;

// How the calendar grids show the events of their days: as coloured text
// lines inside a cell, row or time slot, as an icon taken from the day's
// first event, and as the colour of the day number.

// The colour text of an event's line: the component's EventColor when the
// override preference is on, otherwise the event's own colour, falling back
// to EventColor; both trimmed. An empty result means the event shows no line.
QString EventLineColor(const TEventRec& event, const QString& componentColor, bool colorOverride);

// The text of an event's line on a date: time text, two blanks and caption
// when there is a time text, the caption alone otherwise.
QString EventLineText(const EventTexts& texts);

// The event font and layout of one grid, read from its parameters.
struct EventLineStyle {
    QString componentColor;  // EventColor, as written
    FontSpec font;           // EventFont, EventStyle and the line height as cell height
    bool wrap = true;        // EventWrap: wrap long lines, or shorten them with ".."
    QString align;           // EventAlign: "Top", "Bottom", anything else centres
    bool colorOverride = false;
};

// Draws the lines of `events` (in list order) on `date` into the box
// left..right, top..bottom: wrapped or shortened to the box's width, aligned,
// clipped to the box; lines that would reach below the bottom are dropped.
void DrawDayEventLines(RenderTarget& target, const std::vector<const TEventRec*>& events,
                       DaySerial date, const EventLineStyle& style, Coord left, Coord top,
                       Coord right, Coord bottom);

// The size of an icon of `picture` fitted to `s`: the longer side becomes s.
struct IconSize {
    Coord width = 0;
    Coord height = 0;
};
IconSize EventIconSize(const QImage& picture, int s);

// The icon of a day's first event, loaded through the image cache without
// grey or fade; null when the event has no picture or it cannot be loaded.
const QImage* EventIconPicture(const TEventRec& firstEvent, ImageCache& images,
                               const QString& imageFolder);

// Draws an icon into left..left+width-1, top..top+height-1. Its transparent
// colour is that of its bottom-left pixel. On a printer transparency is not
// used: with a background colour the picture is first flattened onto it.
void DrawEventIcon(RenderTarget& target, const QImage& picture, Coord left, Coord top,
                   const IconSize& size, ColorValue printerBackground);

// The day number colour of MonthCal with UseEventColor: the first event's own
// colour, or `weekdayColor` when it has none (or there is no event).
ColorValue EventDayNumberColor(const std::vector<const TEventRec*>& events,
                               ColorValue weekdayColor);

// The day number colour of YearCal on a day with events: EventColor with the
// override on, else the first event's colour, else EventColor. kNoColor means
// the number is not drawn.
ColorValue YearDayEventColor(const TEventRec& firstEvent, const QString& componentColor,
                             bool colorOverride);

// Whether an event belongs into an HourCal time slot [slotStart, slotEnd)
// (minutes of the day): timed, with a line colour and a time text, and its
// reference time (the stop time when the time text begins with "-", else the
// start time) inside the slot.
bool EventInHourSlot(const TEventRec& event, const EventTexts& texts, const QString& lineColor,
                     int slotStart, int slotEnd);

}  // namespace dw
