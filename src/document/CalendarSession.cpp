/*
 * Manages the open calendar's life cycle: New, open and save, keeping its path, modified flag,
 * derived tables and tree focus in step with the document. Load and save report failures through
 * the MessageSink and change session state only after the file call succeeds.
 */
#include "document/CalendarSession.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/MessageSink.h"
#include "document/CalendarFile.h"

namespace dw {

// The focus is dropped before the document is cleared, so it never points into the tree being
// emptied.
void CalendarSession::newDocument() {
    focus.node = nullptr;
    document.clear();
    path.clear();
    modified = false;
    rebuildTables();
}

// The tables are rebuilt before the focus is set. The path and flag change only after LoadCalendar
// succeeds.
bool CalendarSession::load(const QString& file, MessageSink& sink) {
    if (!LoadCalendar(document, file, sink)) return false;
    rebuildTables();
    focus.node = FindSection(document, kScriptSection);
    modified = false;
    path = file;
    return true;
}

bool CalendarSession::save(const QString& file, MessageSink& sink) {
    if (!SaveCalendar(document, file, sink)) return false;
    modified = false;
    path = file;
    // The thumbnail offer comes only after a save succeeds, and only when makeThumbnail is set and
    // no ".dwtn" file sits beside the calendar.
    if (makeThumbnail && !QFileInfo::exists(ThumbnailPathFor(file))) {
        const MsgButton answer =
            sink.confirm(QCoreApplication::translate("Document",
                                                     "No thumbnail image exists for this calendar. "
                                                     "Would you like to create one now?"),
                         {MsgButton::Yes, MsgButton::No}, MsgButton::Yes);
        if (answer == MsgButton::Yes) makeThumbnail(*this);
    }
    return true;
}

void CalendarSession::rebuildTables() {
    RebuildUserVariables(document, users);
    RebuildLocalVariables(document, locals);
    RebuildLabelTable(document, labels);
}

QString CalendarSession::captionName() const {
    return path.isEmpty() ? QCoreApplication::translate("Document", "Untitled")
                          : QFileInfo(path).fileName();
}

QString ThumbnailPathFor(const QString& calendarPath) {
    const QFileInfo info(calendarPath);
    // Worked example: for "C:/cal/year.dw2" the base is "year" and the folder is "C:/cal/", giving
    // "C:/cal/year.dwtn". A name with no suffix, such as "notes", keeps its whole name:
    // "notes.dwtn". Because completeBaseName is used, "a.b.dw2" becomes "a.b.dwtn".
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    // The folder is cut from the path text itself, so the separators are kept exactly as the
    // caller wrote them.
    const QString dir = calendarPath.left(calendarPath.size() - info.fileName().size());
    return dir + base + QStringLiteral(".dwtn");
}

}  // namespace dw
