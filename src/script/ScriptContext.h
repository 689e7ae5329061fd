#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>

#include "core/AppSettings.h"
#include "core/Dates.h"
#include "core/Values.h"
#include "document/Document.h"
#include "document/LabelTable.h"
#include "document/Variables.h"

namespace dw {

class EventCache;
class MessageSink;
class RenderTarget;  // the drawing surface of a run, defined by the renderers
class ScriptRun;

// The page rectangle inside the margins, in target pixels: the unit base of
// every percentage in a design.
struct DrawingArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Draws one component kind: reads its parameters through the run's accessors
// and paints on the target. Renderers are registered by the exact item type
// text ("Text", "MonthCal", ...); a type without one draws nothing.
using Renderer = std::function<void(ScriptRun& run, RenderTarget& target, const DrawingArea& area)>;

struct RendererRegistry {
    std::map<QString, Renderer> renderers;
    // Puts the target's drawing state back to the start of an item:
    // transparent background, the given brush colour with a clear brush
    // style, a black solid pen of width 1. Font and text colour stay.
    std::function<void(RenderTarget& target, ColorValue brushColor)> resetItemState;

    const Renderer* find(const QString& type) const {
        auto it = renderers.find(type);
        return it == renderers.end() ? nullptr : &it->second;
    }
};

// Everything a script run reads and writes outside its own state. The owner
// of the open calendar keeps these alive for the run; several runs may share
// one environment, one after the other or nested (a repaint while a message
// box of another run is open), since each run keeps its own state.
struct ScriptEnvironment {
    const CalendarDocument& document;
    UserVariableTable& users;    // Function results may change varcurrent
    LocalVariableTable& locals;  // reset at the start of every run
    const LabelTable& labels;
    const AppSettings& settings;
    const NameTables& names;
    CurrentDate date;  // the date the page is drawn for
    EventCache& events;
    MessageSink& sink;
    const RendererRegistry* renderers = nullptr;  // none: nothing is drawn
    // The brush colour each item starts with: white, or the export image's
    // background colour while the preview shows the export page.
    ColorValue itemBrushColor = RGBColor(255, 255, 255);
    // The folder of the calendar file, where relative picture names not
    // found from the working folder are looked up; empty while the calendar
    // has never been saved.
    QString calendarFolder = {};

    DateNames dateNames() const { return DateNames{names, settings.weekstart}; }
};

}  // namespace dw
