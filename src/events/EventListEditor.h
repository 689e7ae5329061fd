#pragma once

#include <QCollator>
#include <QString>
#include <QUndoStack>
#include <cstdint>
#include <vector>

#include "events/EventRecord.h"

namespace dw {

class MessageSink;

// What a change does to the list, told to observers before and after, so
// that an item model can follow it row by row.
struct EventListChange {
    enum class Kind {
        Reset,    // a new or opened list: everything may differ
        Insert,   // rows row ... row + count - 1 are new
        Remove,   // row `row` goes
        Replace,  // row `row` holds another event
        Reorder,  // sorted: old row i is now row moved[i]
    };
    Kind kind = Kind::Reset;
    int row = 0;
    int count = 1;
    const std::vector<int>* moved = nullptr;
};

class EventListObserver {
  public:
    virtual ~EventListObserver() = default;
    virtual void aboutToChange(const EventListChange&) {}
    virtual void changed(const EventListChange&) {}
    // The path or the modified mark changed.
    virtual void stateChanged() {}
};

// The event file the events editor edits: its rows, its path and whether it
// has unsaved changes. Every change of the rows (Add, Copy, Edit, Delete,
// an inserted file, an import) is one undo step; undoing back to the saved
// state clears the modified mark; New and Open clear the history. Sorting
// reorders the rows without an undo step: the steps find their rows again
// wherever the sort put them.
class EventListEditor {
  public:
    EventListEditor();
    ~EventListEditor();
    EventListEditor(const EventListEditor&) = delete;
    EventListEditor& operator=(const EventListEditor&) = delete;

    const std::vector<TEventRec>& rows() const { return rows_; }
    const TEventRec& row(int index) const { return rows_[static_cast<size_t>(index)]; }
    int count() const { return static_cast<int>(rows_.size()); }
    // Empty for a list never saved.
    const QString& path() const { return path_; }
    bool modified() const { return !stack_.isClean(); }
    QUndoStack& undoStack() { return stack_; }

    void addObserver(EventListObserver* observer);
    void removeObserver(EventListObserver* observer);

    // An empty, untitled list.
    void newList();
    // Reads an event file; on failure (after the message) nothing changes.
    bool open(const QString& path, MessageSink& sink);
    // Writes the list to `path`, which becomes its path; the rows' modified
    // marks are cleared and the state is the saved one.
    bool save(const QString& path, MessageSink& sink);
    // Opens `copy`, a copy of unsaved work on the list at `originalPath`
    // (empty: never saved), as that list with unsaved changes: Save writes
    // the original, and no undo makes it clean.
    bool restore(const QString& copy, const QString& originalPath, MessageSink& sink);

    // Appends events, marked modified; answers the first new row (the
    // count of rows when `events` is empty, which is no step).
    int append(std::vector<TEventRec> events, const QString& actionName);
    // Row `row` becomes `event`, marked modified.
    void replace(int row, TEventRec event, const QString& actionName);
    void remove(int row, const QString& actionName);

    // Sorts the rows by a column (the events editor's column order) and
    // answers where each old row went.
    std::vector<int> sort(int column, bool ascending, const QCollator& collator);

  private:
    class AppendCommand;
    class ReplaceCommand;
    class RemoveCommand;

    int indexOf(std::uint64_t id) const;
    void insertRows(int at, std::vector<TEventRec> events, const std::vector<std::uint64_t>& ids);
    TEventRec takeRow(int row);
    void setRow(int row, TEventRec event);
    void reset(std::vector<TEventRec> rows, const QString& path);
    void notifyAbout(const EventListChange& change);
    void notifyChanged(const EventListChange& change);
    void notifyState();

    std::vector<TEventRec> rows_;
    // A serial per row, parallel to rows_: how an undo step finds its row.
    std::vector<std::uint64_t> ids_;
    std::uint64_t nextId_ = 1;
    QString path_;
    QUndoStack stack_;
    std::vector<EventListObserver*> observers_;
};

}  // namespace dw
