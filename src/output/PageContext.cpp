#include "PageContext.h"

#include "CalendarRenderers.h"
#include "Defaults.h"
#include "Renderers.h"

namespace dw {

PageContext::PageContext(MessageSink& sink)
    : pageSink(sink),
      settings(AppSettings::defaults()),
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

ScriptEnvironment PageContext::environment(CurrentDate date) {
    return PageEnvironment(session, PageServices{settings, names, events, pageSink, &renderers},
                           date);
}

}  // namespace dw
