#pragma once

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace dw {

class MessageSink;

// The chosen entries of an EventFiles value while the event file selection
// edits it: full paths of event files, or whatever pieces the value held
// (a variable reference such as "[Holidays]" among them). Selections are
// entry positions, -1 for none.
class EventFileList {
    Q_DECLARE_TR_FUNCTIONS(EventFileList)

  public:
    // The entries of `text` cut at every "|", empty pieces skipped.
    explicit EventFileList(const QString& text = {});

    const QStringList& entries() const { return entries_; }
    int count() const { return static_cast<int>(entries_.size()); }

    // The value the entries make: joined by "|", nothing before the first or
    // after the last.
    QString text() const { return entries_.join(QLatin1Char('|')); }
    // "Event files: " and the number of entries.
    QString statusText() const;

    // A variable reference can only stand alone: while there is more than one
    // entry, every entry that begins with "[" and ends with "]" is dropped.
    // Applied after every change; answers whether anything was dropped.
    bool dropReferencesUnlessAlone();

    // Appends `paths` in their order and applies the reference rule. When
    // any of them already is an entry (letter case ignored), reports "File
    // already in event list:", two CRs and the first such path, and adds
    // none of them.
    bool add(const QStringList& paths, MessageSink& sink);
    // Deletes the entry at `selected` and answers the entry now selected:
    // the one that took its position, else the new last one (-1 when the
    // list became empty). With nothing selected reports "No event files
    // selected" and answers -1.
    int remove(int selected, MessageSink& sink);
    // Swap the entry with its neighbour; answer where it is now (the same
    // position at either end of the list, or for no selection).
    int moveUp(int selected);
    int moveDown(int selected);

    // What the buttons may do.
    bool canAccept() const { return !entries_.isEmpty(); }
    bool canMove(int selected) const { return isEntry(selected) && count() >= 2; }
    bool canRemove(int selected) const { return isEntry(selected); }

  private:
    bool isEntry(int position) const { return position >= 0 && position < count(); }

    QStringList entries_;
};

}  // namespace dw
