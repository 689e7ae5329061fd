/*
 * Sets up a PageContext over either its own default preferences and names or the program's,
 * registers the drawing and calendar renderers with the image cache, and gives pages the services
 * and environment they are drawn with. open applies a calendar's Defaults items to the export
 * image and the date bar, while load does not.
 */
#include "output/PageContext.h"

#include "output/Defaults.h"
#include "render/CalendarRenderers.h"
#include "render/Renderers.h"

namespace dw {

PageContext::PageContext(MessageSink& sink)
    : ownSettings_(std::make_unique<AppSettings>(AppSettings::defaults())),
      ownNames_(std::make_unique<NameTables>()),
      pageSink(sink),
      settings(*ownSettings_),
      names(*ownNames_),
      dateControls(Today()),
      events(settings, pageSink) {
    // Both constructors register the same two renderer sets with `images`, which is declared
    // before `renderers`, so both are built by the time the body runs.
    RegisterDrawingRenderers(renderers, images);
    RegisterCalendarRenderers(renderers, images);
}

PageContext::PageContext(AppSettings& programSettings, NameTables& programNames, MessageSink& sink)
    : pageSink(sink),
      settings(programSettings),
      names(programNames),
      dateControls(Today()),
      events(settings, pageSink) {
    RegisterDrawingRenderers(renderers, images);
    RegisterCalendarRenderers(renderers, images);
}

bool PageContext::open(const QString& path) {
    DefaultsTargets targets;
    targets.exportSettings = &exportSettings;
    targets.dateControls = &dateControls;
    return LoadCalendarWithDefaults(session, path, pageSink, targets, Today());
}

bool PageContext::load(const QString& path) {
    return session.load(path, pageSink);
}

// The returned services hold references to this context's members, so they are valid only while
// the context lives.
PageServices PageContext::services() {
    return PageServices{settings, names, events, pageSink, &renderers};
}

ScriptEnvironment PageContext::environment(CurrentDate date) {
    return PageEnvironment(session, services(), date);
}

}  // namespace dw
