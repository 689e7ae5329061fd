#pragma once

#include <QString>

#include "AppSettings.h"
#include "CalendarSession.h"
#include "DateControls.h"
#include "Dates.h"
#include "EventCache.h"
#include "ImageCache.h"
#include "MessageSink.h"
#include "PageGeometry.h"
#include "PageRun.h"

namespace dw {

// Everything a calendar's pages are drawn with, set up the one way the
// program sets it up: preferences (defaults unless changed), the names in
// force, the event and image caches, the drawing and calendar renderers, the
// open calendar with its export image and date bar. Every message of loading
// and drawing goes to `pageSink`.
class PageContext {
  public:
    explicit PageContext(MessageSink& pageSink);
    PageContext(const PageContext&) = delete;
    PageContext& operator=(const PageContext&) = delete;

    // Loads `path` and applies its Defaults items (the export image and the
    // date bar); false after the message.
    bool open(const QString& path);
    // Loads `path` as it stands, its Defaults items not applied.
    bool load(const QString& path);

    // The environment of a page drawn for `date`.
    ScriptEnvironment environment(CurrentDate date);

    MessageSink& pageSink;
    AppSettings settings;
    NameTables names;
    CalendarSession session;
    ExportSettings exportSettings;
    DateControls dateControls;
    EventCache events;
    ImageCache images;
    RendererRegistry renderers;
};

}  // namespace dw
