/*
 * Fills the registry's name-to-renderer map with the five calendar grids. MonthCal, WeekCal and
 * DayCal also need the image cache, so each is wrapped in a lambda that captures it by reference.
 * YearCal and HourCal already match the renderer signature and are stored directly.
 */
#include "render/CalendarRenderers.h"

#include "script/ScriptRun.h"

namespace dw {

void RegisterCalendarRenderers(RendererRegistry& registry, ImageCache& images) {
    // Assigning through operator[] replaces any renderer already stored under the same name.
    registry.renderers[QStringLiteral("MonthCal")] = [&images](ScriptRun& run, RenderTarget& target,
                                                               const DrawingArea& area) {
        RenderMonthCal(run, target, area, images);
    };
    registry.renderers[QStringLiteral("YearCal")] = RenderYearCal;
    registry.renderers[QStringLiteral("WeekCal")] = [&images](ScriptRun& run, RenderTarget& target,
                                                              const DrawingArea& area) {
        RenderWeekCal(run, target, area, images);
    };
    registry.renderers[QStringLiteral("DayCal")] = [&images](ScriptRun& run, RenderTarget& target,
                                                             const DrawingArea& area) {
        RenderDayCal(run, target, area, images);
    };
    registry.renderers[QStringLiteral("HourCal")] = RenderHourCal;
}

}  // namespace dw
