#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/AppSettings.h"
#include "core/Dates.h"
#include "core/MessageSink.h"
#include "document/CalendarEditor.h"
#include "output/PageContext.h"
#include "output/PreviewLayout.h"

namespace dw {

// Everything a preview page is drawn from, copied from the open calendar at
// the moment it is asked for, so that it can be drawn on another thread
// while the calendar goes on changing.
struct PreviewSnapshot {
    std::uint64_t generation = 0;  // later requests have larger numbers
    NodeCopy document;
    QString path;  // the calendar's file: pictures and events are found beside it
    AppSettings settings;
    NameTables names;
    CurrentDate date;
    PreviewBox box;  // in device pixels
    ColorValue background = RGBColor(255, 255, 255);
    bool showMargins = false;
};

// The snapshot of `page`'s calendar, preferences and names for a page of
// `date` in `box`.
PreviewSnapshot TakePreviewSnapshot(const PageContext& page, CurrentDate date,
                                    const PreviewBox& box, ColorValue background, bool showMargins);

// A drawn preview page and what drawing it said.
struct DrawnPreview {
    std::uint64_t generation = 0;
    PreviewBox box;
    QImage image;
    std::vector<RecordedMessage> messages;
};

// Draws snapshots with its own calendar copy, tables and caches, which keep
// pictures and event files decoded from one page to the next (files changed
// on disk are read again). One thread at a time may use it.
class SnapshotPainter {
  public:
    SnapshotPainter();
    SnapshotPainter(const SnapshotPainter&) = delete;
    SnapshotPainter& operator=(const SnapshotPainter&) = delete;

    DrawnPreview draw(const PreviewSnapshot& snapshot);
    const ImageCache& pictures() const { return page_.images; }

  private:
    AppSettings settings_;
    NameTables names_;
    RecordingMessageSink sink_;
    PageContext page_;
};

}  // namespace dw
