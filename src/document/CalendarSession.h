#pragma once

#include <QString>
#include <functional>

#include "document/Document.h"
#include "document/LabelTable.h"
#include "document/TreeFocus.h"
#include "document/Variables.h"

namespace dw {

class MessageSink;

// The calendar the program has open: the document with its file path, its
// modified flag, the tables derived from it and the tree's focus. Opening,
// saving and New go through here so that the derived state always follows
// the document.
class CalendarSession {
  public:
    CalendarSession() { rebuildTables(); }

    CalendarDocument document;
    QString path;  // empty while the calendar has never been saved
    bool modified = false;
    LabelTable labels;
    UserVariableTable users;
    LocalVariableTable locals;
    TreeFocus focus;

    // Creates the thumbnail beside a calendar just saved; when set, a save
    // that finds no thumbnail offers to make one.
    std::function<void(CalendarSession&)> makeThumbnail;

    // A new, empty calendar.
    void newDocument();
    // Opens `path`; on failure (after the message) nothing changes.
    bool load(const QString& path, MessageSink& sink);
    // Saves to `path`; on success the calendar takes that path and is no longer
    // modified. On failure (after the message) nothing changes.
    bool save(const QString& path, MessageSink& sink);

    // Rebuilds every table derived from the document.
    void rebuildTables();

    // The calendar's name as captions show it: its file name, or "Untitled".
    QString captionName() const;
};

// The thumbnail file that belongs to a calendar: its path with the extension
// replaced by ".dwtn".
QString ThumbnailPathFor(const QString& calendarPath);

}  // namespace dw
