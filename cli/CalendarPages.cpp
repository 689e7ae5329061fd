/*
 * Builds the context for drawing a calendar's pages. The constructor fills the renderer table with
 * the drawing and calendar renderers. open loads a calendar file with its defaults into the
 * session, export settings and date controls. environment hands the session and shared services to
 * page scripts for a given date.
 */
#include "CalendarPages.h"

#include "CalendarRenderers.h"
#include "Defaults.h"
#include "Renderers.h"

namespace dw::cli {

CalendarPages::CalendarPages()
    : settings(AppSettings::defaults()), dateControls(Today()), events(settings, pageMessages) {
    RegisterDrawingRenderers(renderers, images);
    RegisterCalendarRenderers(renderers, images);
}

bool CalendarPages::open(const QString& path) {
    DefaultsTargets targets;
    targets.exportSettings = &exportSettings;
    targets.dateControls = &dateControls;
    return LoadCalendarWithDefaults(session, path, sink, targets, Today());
}

ScriptEnvironment CalendarPages::environment(CurrentDate date) {
    return PageEnvironment(session, PageServices{settings, names, events, pageMessages, &renderers},
                           date);
}

}  // namespace dw::cli
