/*
 * Keeps the events editor's rows alongside a parallel list of serials, and makes every row change
 * an undo command on a QUndoStack. Each command holds the serials of its rows rather than row
 * numbers. Because a sort moves rows and serials together, undo and redo still find their rows by
 * indexOf. All row changes go through insertRows, takeRow, setRow, reset and sort, which tell
 * observers before and after each change. State notices come from the stack's cleanChanged signal
 * and from the open, save and restore paths.
 */
#include "events/EventListEditor.h"

#include <QUndoCommand>
#include <algorithm>

#include "core/MessageSink.h"
#include "events/EventEditing.h"
#include "events/EventFile.h"

namespace dw {

// Appended rows, found again by their serials when undone.
class EventListEditor::AppendCommand : public QUndoCommand {
  public:
    AppendCommand(EventListEditor& list, const QString& text, std::vector<TEventRec> events)
        : QUndoCommand(text), list_(list), events_(std::move(events)) {
        // Serials are handed out once, here, so a redo after an undo brings the rows back under
        // the same serials that later steps refer to.
        for (size_t i = 0; i < events_.size(); ++i) ids_.push_back(list_.nextId_++);
    }
    // Redo always appends at the current end, wherever the rows stood before the undo.
    void redo() override { list_.insertRows(list_.count(), events_, ids_); }
    void undo() override {
        for (auto it = ids_.rbegin(); it != ids_.rend(); ++it) {
            const int row = list_.indexOf(*it);
            // A serial no longer in the list is passed over.
            if (row >= 0) list_.takeRow(row);
        }
    }

  private:
    EventListEditor& list_;
    std::vector<TEventRec> events_;
    std::vector<std::uint64_t> ids_;
};

class EventListEditor::ReplaceCommand : public QUndoCommand {
  public:
    ReplaceCommand(EventListEditor& list, const QString& text, std::uint64_t id, TEventRec event)
        : QUndoCommand(text), list_(list), id_(id), other_(std::move(event)) {}
    // Redo and undo both swap the row with the record kept here.
    void redo() override { swap(); }
    void undo() override { swap(); }

  private:
    void swap() {
        const int row = list_.indexOf(id_);
        if (row < 0) return;
        // The first swap puts the new event in and keeps the old one here; each later swap trades
        // them back.
        TEventRec current = list_.row(row);
        list_.setRow(row, std::move(other_));
        other_ = std::move(current);
    }
    EventListEditor& list_;
    std::uint64_t id_;
    TEventRec other_;
};

class EventListEditor::RemoveCommand : public QUndoCommand {
  public:
    RemoveCommand(EventListEditor& list, const QString& text, std::uint64_t id)
        : QUndoCommand(text), list_(list), id_(id) {}
    void redo() override {
        // The row is looked up at each redo, since sorting may have moved it; -1 means nothing was
        // taken, and undo then does nothing.
        row_ = list_.indexOf(id_);
        if (row_ >= 0) event_ = list_.takeRow(row_);
    }
    // The event comes back where it was, or at the end when the list has
    // become shorter since.
    void undo() override {
        if (row_ < 0) return;
        list_.insertRows(std::min(row_, list_.count()), {event_}, {id_});
    }

  private:
    EventListEditor& list_;
    std::uint64_t id_;
    int row_ = -1;
    TEventRec event_;
};

EventListEditor::EventListEditor() {
    // Undoing or redoing to or away from the saved state reaches observers as stateChanged.
    QObject::connect(&stack_, &QUndoStack::cleanChanged, [this] { notifyState(); });
}

EventListEditor::~EventListEditor() {
    // The commands refer to this list: they go first, without telling.
    const QSignalBlocker block(&stack_);
    stack_.clear();
}

void EventListEditor::addObserver(EventListObserver* observer) {
    observers_.push_back(observer);
}

void EventListEditor::removeObserver(EventListObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void EventListEditor::newList() {
    reset({}, {});
}

bool EventListEditor::open(const QString& path, MessageSink& sink) {
    std::vector<TEventRec> events;
    if (!ReadEventFileReporting(path, events, EventFileReader::Editor, sink)) return false;
    reset(std::move(events), path);
    return true;
}

bool EventListEditor::restore(const QString& copy, const QString& originalPath, MessageSink& sink) {
    if (!open(copy, sink)) return false;
    path_ = originalPath;
    {
        // resetClean leaves the stack with no clean state, so no undo marks the restored work as
        // saved; the signal is blocked, and observers hear once, after the path is set.
        const QSignalBlocker block(&stack_);
        stack_.resetClean();
    }
    notifyState();
    return true;
}

bool EventListEditor::save(const QString& path, MessageSink& sink) {
    if (!WriteEventFile(path, rows_, sink)) return false;
    path_ = path;
    // Each modified row gets its own Replace notice around the clearing of its mark, so views
    // redraw only those rows.
    if (!rows_.empty()) {
        EventListChange change{EventListChange::Kind::Replace};
        for (size_t i = 0; i < rows_.size(); ++i) {
            if (!rows_[i].modified) continue;
            change.row = static_cast<int>(i);
            notifyAbout(change);
            rows_[i].modified = false;
            notifyChanged(change);
        }
    }
    {
        // Blocked so that observers hear of the new path and the clean state once, below.
        const QSignalBlocker block(&stack_);
        stack_.setClean();
    }
    notifyState();
    return true;
}

int EventListEditor::append(std::vector<TEventRec> events, const QString& actionName) {
    // The first new row is taken before the push, since pushing runs the command's redo at once.
    const int first = count();
    if (events.empty()) return first;
    for (TEventRec& e : events) e.modified = true;
    stack_.push(new AppendCommand(*this, actionName, std::move(events)));
    return first;
}

void EventListEditor::replace(int row, TEventRec event, const QString& actionName) {
    // Rows out of range are ignored without a step; the serial is captured now so that the step
    // follows the row through sorts.
    if (row < 0 || row >= count()) return;
    event.modified = true;
    stack_.push(
        new ReplaceCommand(*this, actionName, ids_[static_cast<size_t>(row)], std::move(event)));
}

void EventListEditor::remove(int row, const QString& actionName) {
    if (row < 0 || row >= count()) return;
    stack_.push(new RemoveCommand(*this, actionName, ids_[static_cast<size_t>(row)]));
}

std::vector<int> EventListEditor::sort(int column, bool ascending, const QCollator& collator) {
    // With fewer than two rows nothing moves: the answer is all zeros, one per row.
    if (rows_.size() < 2) return std::vector<int>(rows_.size(), 0);
    // Sorted as a copy first, so that observers see the old order until they
    // have been told.
    std::vector<TEventRec> sorted = rows_;
    const std::vector<int> moved = SortEventRows(sorted, column, ascending, collator);
    const EventListChange change{EventListChange::Kind::Reorder, 0, count(), &moved};
    notifyAbout(change);
    std::vector<std::uint64_t> ids(ids_.size());
    // Serials follow their rows: with moved = {2, 0, 1}, old row 0's serial lands in slot 2 and
    // old row 1's in slot 0.
    for (size_t i = 0; i < moved.size(); ++i) ids[static_cast<size_t>(moved[i])] = ids_[i];
    rows_ = std::move(sorted);
    ids_ = std::move(ids);
    notifyChanged(change);
    return moved;
}

int EventListEditor::indexOf(std::uint64_t id) const {
    const auto it = std::find(ids_.begin(), ids_.end(), id);
    // A linear search; -1 when the serial is no longer in the list.
    return it == ids_.end() ? -1 : static_cast<int>(it - ids_.begin());
}

void EventListEditor::insertRows(int at, std::vector<TEventRec> events,
                                 const std::vector<std::uint64_t>& ids) {
    // `at` must lie in 0 ... count, and `ids` must match `events` one for one; an empty batch
    // sends no notices.
    if (events.empty()) return;
    const EventListChange change{EventListChange::Kind::Insert, at,
                                 static_cast<int>(events.size())};
    notifyAbout(change);
    rows_.insert(rows_.begin() + at, std::make_move_iterator(events.begin()),
                 std::make_move_iterator(events.end()));
    ids_.insert(ids_.begin() + at, ids.begin(), ids.end());
    notifyChanged(change);
}

TEventRec EventListEditor::takeRow(int row) {
    const EventListChange change{EventListChange::Kind::Remove, row};
    notifyAbout(change);
    // Moved out before the erase, so the returned record is the one the row held.
    TEventRec event = std::move(rows_[static_cast<size_t>(row)]);
    rows_.erase(rows_.begin() + row);
    ids_.erase(ids_.begin() + row);
    notifyChanged(change);
    return event;
}

void EventListEditor::setRow(int row, TEventRec event) {
    const EventListChange change{EventListChange::Kind::Replace, row};
    notifyAbout(change);
    rows_[static_cast<size_t>(row)] = std::move(event);
    notifyChanged(change);
}

void EventListEditor::reset(std::vector<TEventRec> rows, const QString& path) {
    const EventListChange change{EventListChange::Kind::Reset};
    notifyAbout(change);
    // The history goes with the list it belongs to. The stack's own signals
    // go out (undo actions follow them); observers hear of the state once
    // the new list is in place.
    stack_.clear();
    // Marks the emptied history as the saved state, so the new list starts unmodified.
    stack_.setClean();
    rows_ = std::move(rows);
    ids_.clear();
    // Serials keep counting from nextId_, so none repeats across lists.
    for (size_t i = 0; i < rows_.size(); ++i) ids_.push_back(nextId_++);
    path_ = path;
    notifyChanged(change);
    notifyState();
}

void EventListEditor::notifyAbout(const EventListChange& change) {
    // A copy is walked so that an observer may add or remove observers from inside its callback.
    const auto observers = observers_;
    for (EventListObserver* o : observers) o->aboutToChange(change);
}

void EventListEditor::notifyChanged(const EventListChange& change) {
    const auto observers = observers_;
    for (EventListObserver* o : observers) o->changed(change);
}

void EventListEditor::notifyState() {
    const auto observers = observers_;
    for (EventListObserver* o : observers) o->stateChanged();
}

}  // namespace dw
