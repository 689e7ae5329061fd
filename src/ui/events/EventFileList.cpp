/*
 * Holds an ordered list of event-file entries parsed from a '|'-separated text, with add, remove
 * and move operations that return the new selection. Entries in square brackets are references,
 * and they are dropped whenever the list holds more than one entry, both at construction and after
 * each add. Paths already present are refused, ignoring case.
 */
#include "ui/events/EventFileList.h"

#include <QChar>

#include "core/MessageSink.h"

namespace dw {

namespace {

bool IsReference(const QString& entry) {
    return entry.startsWith(QLatin1Char('[')) && entry.endsWith(QLatin1Char(']'));
}

}  // namespace

EventFileList::EventFileList(const QString& text)
    : entries_(text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
    dropReferencesUnlessAlone();
}

QString EventFileList::statusText() const {
    return tr("Event files: %1").arg(count());
}

bool EventFileList::dropReferencesUnlessAlone() {
    // A single entry, reference or not, is kept.
    if (count() <= 1) return false;
    return entries_.removeIf(IsReference) > 0;
}

bool EventFileList::add(const QStringList& paths, MessageSink& sink) {
    for (const QString& path : paths) {
        // If any path is already present, the whole batch is refused and nothing is added.
        if (entries_.contains(path, Qt::CaseInsensitive)) {
            sink.error(tr("File already in event list:\r\r%1").arg(path));
            return false;
        }
    }
    entries_ += paths;
    dropReferencesUnlessAlone();
    return true;
}

int EventFileList::remove(int selected, MessageSink& sink) {
    if (!isEntry(selected)) {
        sink.error(tr("No event files selected"));
        return -1;
    }
    entries_.removeAt(selected);
    // The selection stays at the same index, or moves to the new last entry; it is -1 once the
    // list is empty. Removing index 2 of 3 gives min(2, 1) = 1.
    return std::min(selected, count() - 1);
}

int EventFileList::moveUp(int selected) {
    // The selection is returned unchanged when it is invalid or already at the top.
    if (!isEntry(selected) || selected == 0) return selected;
    entries_.swapItemsAt(selected, selected - 1);
    return selected - 1;
}

int EventFileList::moveDown(int selected) {
    if (!isEntry(selected) || selected == count() - 1) return selected;
    entries_.swapItemsAt(selected, selected + 1);
    return selected + 1;
}

}  // namespace dw
