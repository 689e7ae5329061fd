#pragma once

#include <QString>
#include <functional>

#include "core/Dates.h"
#include "output/PageGeometry.h"

namespace dw {

class CalendarDocument;
class CalendarSession;
class DateControls;
class DocNode;
class MessageSink;

// What a calendar's Defaults items act on when it is loaded. Each pointer
// may be null: that item is then not applied (a tool without a date bar,
// say).
struct DefaultsTargets {
    ExportSettings* exportSettings = nullptr;
    DateControls* dateControls = nullptr;
    // The Printer item selects printer, paper, paper source and orientation
    // on whatever owns the printer; nothing is done while it is unset.
    std::function<void(const DocNode& item)> applyPrinter;
};

// Applies the Printer, ExportImage and DateSet items of the Defaults
// section in order, so that of two items of a type the later one wins.
// Information items are not applied. `today` is the system clock's date
// (DateSet's "PC clock").
void ApplyDefaults(const CalendarDocument& document, DefaultsTargets& targets, DaySerial today);

// An ExportImage item: the six sizes as whole numbers (anything else gives 0;
// values are taken as they stand, not as variables) and ImageColor as a
// colour text (empty gives none).
void ApplyExportImageItem(const DocNode& item, ExportSettings& settings);

// Opens a calendar as the program does: loads it into `session` and applies
// its Defaults items. On failure (after the message) nothing changes.
bool LoadCalendarWithDefaults(CalendarSession& session, const QString& path, MessageSink& sink,
                              DefaultsTargets& targets, DaySerial today);

}  // namespace dw
