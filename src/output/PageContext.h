#pragma once

#include <QString>
#include <memory>

#include "core/AppSettings.h"
#include "core/Dates.h"
#include "core/MessageSink.h"
#include "document/CalendarSession.h"
#include "document/DateControls.h"
#include "events/EventCache.h"
#include "output/PageGeometry.h"
#include "output/PageRun.h"
#include "render/ImageCache.h"

namespace dw {

// Everything a calendar's pages are drawn with, set up the one way the
// program sets it up: preferences, the names in force, the event and image
// caches, the drawing and calendar renderers, the open calendar with its
// export image and date bar. Every message of loading and drawing goes to
// `pageSink`.
class PageContext {
  public:
    // Preferences and names at their defaults, owned by the context.
    explicit PageContext(MessageSink& pageSink);
    // The program's own preferences and names, which outlive the context.
    PageContext(AppSettings& settings, NameTables& names, MessageSink& pageSink);
    PageContext(const PageContext&) = delete;
    PageContext& operator=(const PageContext&) = delete;

    // Loads `path` and applies its Defaults items (the export image and the
    // date bar); false after the message.
    bool open(const QString& path);
    // Loads `path` as it stands, its Defaults items not applied.
    bool load(const QString& path);

    // The services a page is drawn with, and the environment of a page drawn
    // for `date`.
    PageServices services();
    ScriptEnvironment environment(CurrentDate date);

  private:
    // Made before the references below when the context owns them.
    std::unique_ptr<AppSettings> ownSettings_;
    std::unique_ptr<NameTables> ownNames_;

  public:
    MessageSink& pageSink;
    AppSettings& settings;
    NameTables& names;
    CalendarSession session;
    ExportSettings exportSettings;
    DateControls dateControls;
    EventCache events;
    ImageCache images;
    RendererRegistry renderers;
};

}  // namespace dw
