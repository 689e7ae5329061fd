#pragma once

#include <QString>

#include "script/ScriptContext.h"

namespace dw {

class ImageCache;
class RenderTarget;
class ScriptRun;

// Registers the calendar grids ("MonthCal", "YearCal", "WeekCal", "DayCal",
// "HourCal") into `registry`. Event icons go through `images`, which must
// outlive the registry.
void RegisterCalendarRenderers(RendererRegistry& registry, ImageCache& images);

// The grids themselves; each reads the current item's parameters from `run`.
void RenderMonthCal(ScriptRun& run, RenderTarget& target, const DrawingArea& area,
                    ImageCache& images);
void RenderYearCal(ScriptRun& run, RenderTarget& target, const DrawingArea& area);
void RenderWeekCal(ScriptRun& run, RenderTarget& target, const DrawingArea& area,
                   ImageCache& images);
void RenderDayCal(ScriptRun& run, RenderTarget& target, const DrawingArea& area,
                  ImageCache& images);
void RenderHourCal(ScriptRun& run, RenderTarget& target, const DrawingArea& area);

// The label of an hour (0-23) in HourCal's hour column: two digits in
// 24-hour form, else "12 am", "1 am" ... "11 am", "12 pm", "1 pm" ... "11 pm".
QString HourCalLabel(int hour, bool twentyFourHours);

}  // namespace dw
