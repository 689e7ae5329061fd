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

namespace dw::cli {

// A calendar opened for drawing its pages, as the desktop program would open
// it: preferences at their defaults, the Defaults items applied (the export
// image and the date bar), the drawing renderers registered, messages on
// stderr.
class CalendarPages {
  public:
    CalendarPages();
    CalendarPages(const CalendarPages&) = delete;
    CalendarPages& operator=(const CalendarPages&) = delete;

    // Loads `path` and applies its Defaults items; false after the message.
    bool open(const QString& path);

    // The environment of a page drawn for `date`.
    ScriptEnvironment environment(CurrentDate date);

    AppSettings settings;
    StderrMessageSink sink;
    // The sink of the pages and the event cache: it keeps a page's messages
    // while later pages are drawn ahead of writing earlier ones.
    RelayMessageSink pageMessages{sink};
    CalendarSession session;
    ExportSettings exportSettings;
    DateControls dateControls;
    NameTables names;
    EventCache events;
    ImageCache images;
    RendererRegistry renderers;
};

}  // namespace dw::cli
