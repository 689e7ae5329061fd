/*
 * Copies a calendar page's state into a plain value, then draws such copies apart from the live
 * calendar. TakePreviewSnapshot fills every field except generation, which stays 0.
 * SnapshotPainter::draw loads the copy into the painter's own session, refreshes its caches and
 * renders it. It returns the image together with the messages that drawing produced.
 */
#include "output/PreviewSnapshot.h"

#include "output/PageRun.h"

namespace dw {

PreviewSnapshot TakePreviewSnapshot(const PageContext& page, CurrentDate date,
                                    const PreviewBox& box, ColorValue background,
                                    bool showMargins) {
    PreviewSnapshot s;
    s.document = NodeCopy::of(page.session.document.root());
    s.path = page.session.path;
    s.settings = page.settings;
    s.names = page.names;
    s.date = date;
    s.box = box;
    s.background = background;
    s.showMargins = showMargins;
    return s;
}

// page_ is declared after settings_, names_ and sink_, so all three exist before page_ is built on
// them.
SnapshotPainter::SnapshotPainter() : page_(settings_, names_, sink_) {}

DrawnPreview SnapshotPainter::draw(const PreviewSnapshot& snapshot) {
    settings_ = snapshot.settings;
    names_ = snapshot.names;
    CalendarSession& session = page_.session;
    // The tables point into the tree: emptied before it is replaced.
    session.users.clear();
    session.locals.clear();
    session.labels.clear();
    snapshot.document.assignTo(session.document.root());
    session.path = snapshot.path;
    // Rebuilt only once the new tree and path are in place, since the tables point into the tree.
    session.rebuildTables();
    // Only what changed on disk, or what the calendar no longer names, is
    // read again.
    page_.images.dropChanged();
    page_.events.DropChangedFiles();
    // Cleared before drawing so only this page's messages are returned, and cleared again after
    // the move so the sink starts the next draw empty.
    sink_.clear();

    DrawnPreview drawn;
    drawn.generation = snapshot.generation;
    drawn.box = snapshot.box;
    drawn.image = RenderPreviewBitmap(page_.environment(snapshot.date), snapshot.box,
                                      snapshot.background, snapshot.showMargins);
    drawn.messages = std::move(sink_.messages);
    sink_.clear();
    return drawn;
}

}  // namespace dw
