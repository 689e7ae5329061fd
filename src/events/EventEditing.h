#pragma once

#include <QCollator>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "core/Dates.h"
#include "events/EventRecord.h"

namespace dw {

class AstronomyCache;

// What the events editor and its event dialog decide, apart from the windows
// that show it.

// The events editor's list: one column per stored field, in file order.
constexpr int kEventColumns = 15;
struct EventColumn {
    // "Event", "Color", ...: English, translated where shown with
    // QCoreApplication::translate("Events", header).
    const char* header;
    int width;  // design width in pixels
};
const std::array<EventColumn, kEventColumns>& EventColumnList();
// The text of `event` in `column` (the stored field, unchanged).
const QString& EventColumnText(const TEventRec& event, int column);

// The order of two rows by `column`: negative, zero or positive. Captions
// decide ties (case ignored, by `collator`'s locale, see
// EventCaptionCollator). Colours compare by their colour values (an empty
// colour is -1), priorities, Every and Offset as whole numbers (0 when not a
// number), times with "am" before "pm", other columns as texts (case
// ignored, by the locale).
int CompareEventColumn(const TEventRec& a, const TEventRec& b, int column,
                       const QCollator& collator);
// Sorts `rows` by `column` in the given direction, keeping the order of rows
// that compare equal. Answers the new position of each old row:
// `moved[old] == new`.
std::vector<int> SortEventRows(std::vector<TEventRec>& rows, int column, bool ascending,
                               const QCollator& collator);

// The column widths as settings keep them: four upper-case hexadecimal
// digits per column, widths below 5 written as 5.
QString EventColumnWidthsText(const std::vector<int>& widths);
// Reads that text back: a group of four characters that is missing or not a
// hexadecimal number gives the width 5.
std::vector<int> ReadEventColumnWidths(const QString& text);

// The event dialog's check of an event before it is taken, in the dialog's
// order: the empty text when the event may be taken, else the message.
QString EventValidationMessage(const TEventRec& event);

// The next `count` dates from `from` on (at most `horizonDays` days ahead) on
// which `event` occurs, for the time zone `timezone` (whole hours). Fewer
// when the event occurs less often in that span; none for an event outside
// the event model.
std::vector<DaySerial> NextEventDates(const TEventRec& event, DaySerial from, int count,
                                      int timezone, AstronomyCache& astronomy,
                                      int horizonDays = 20 * 366);

}  // namespace dw
