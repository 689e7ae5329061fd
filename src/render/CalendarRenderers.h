#pragma once

#include "ScriptContext.h"

namespace dw {

class ImageCache;
class RenderTarget;
class ScriptRun;

// Registers the calendar grids ("MonthCal", "YearCal", "WeekCal", "DayCal",
// "HourCal") into `registry`. Event icons go through `images`, which must
// outlive the registry.
void RegisterCalendarRenderers(RendererRegistry& registry, ImageCache& images);

// The grids themselves; each reads the current item's parameters from `run`.
void RenderMonthCal(ScriptRun& run, RenderTarget& target, const DrawingArea& area, ImageCache& images);
void RenderYearCal(ScriptRun& run, RenderTarget& target, const DrawingArea& area);
void RenderWeekCal(ScriptRun& run, RenderTarget& target, const DrawingArea& area, ImageCache& images);

}  // namespace dw
