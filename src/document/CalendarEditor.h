#pragma once

#include <QString>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <vector>

#include "document/CalendarSession.h"
#include "document/ItemParameters.h"

namespace dw {

class MessageSink;

// Where a node sits: the child indexes from the document's root down to it.
// Undo steps address nodes this way, since a node deleted and restored is a
// new node at the same place.
using NodePath = std::vector<int>;
NodePath PathOf(const DocNode& node);
// The node at `path`, or null when the document has none there.
DocNode* NodeAt(CalendarDocument& doc, const NodePath& path);

// A detached copy of a node and everything below it.
struct NodeCopy {
    TTreeData data;
    std::vector<NodeCopy> children;

    static NodeCopy of(const DocNode& node);
    // Inserts the copy as the child `row` of `parent` and answers it.
    DocNode* insertInto(DocNode& parent, int row) const;
    // Makes `node` (record and children) equal to the copy; the node itself
    // stays, its children are new.
    void assignTo(DocNode& node) const;
};

// What an edit does to the tree, told to observers before and after. Every
// edit is told as a sequence of these steps, so that item models can follow
// the tree row by row.
struct EditChange {
    enum class Kind {
        Reset,   // a new or loaded calendar: everything may differ
        Insert,  // children row ... row + count - 1 of `parent` are new
        Remove,  // children row ... row + count - 1 of `parent` go
        Move,    // child `row` of `parent` moves to become child `destination`
        Record,  // the record of `parent` (its text, label, remark, enabled) changed
    };
    Kind kind = Kind::Reset;
    DocNode* parent = nullptr;
    int row = 0;
    int count = 1;
    int destination = 0;
};

// Told of every change to the open calendar. Item models follow the tree
// through aboutToChange and changed (the derived tables are rebuilt before
// changed); windows follow the calendar through stateChanged, which comes
// once the change is complete and the modified mark is up to date.
class EditObserver {
  public:
    virtual ~EditObserver() = default;
    virtual void aboutToChange(const EditChange&) {}
    virtual void changed(const EditChange&) {}
    // `content` is false when only the path or the modified mark changed
    // (a save).
    virtual void stateChanged(bool content) {}
    // The focused node changed (or may have: after every change of the
    // content the views show the focus anew).
    virtual void focusChanged() {}
};

// The one way the open calendar changes. Every change to the tree, to an
// item's parameters, to an option value or to a Defaults item is one undo
// step; each rebuilds the derived tables, keeps the tree's focus on a live
// node, sets the modified mark and tells the observers. Undoing back to the
// saved state clears the mark; New and Load clear the undo history.
class CalendarEditor {
  public:
    explicit CalendarEditor(CalendarSession& session);
    ~CalendarEditor();
    CalendarEditor(const CalendarEditor&) = delete;
    CalendarEditor& operator=(const CalendarEditor&) = delete;

    CalendarSession& session() { return session_; }
    const CalendarSession& session() const { return session_; }
    CalendarDocument& document() { return session_.document; }
    QUndoStack& undoStack() { return stack_; }
    bool modified() const { return session_.modified; }

    // The node the calendar tree has focused, or none: the node the tree's
    // commands act on. Edits keep it on a live node (a new item is focused,
    // a deleted one hands the focus on); views show it and set it through
    // setFocus, and hear of it through EditObserver::focusChanged.
    DocNode* focus() const { return session_.focus.node; }
    void setFocus(DocNode* node);

    void addObserver(EditObserver* observer);
    void removeObserver(EditObserver* observer);

    // A new, empty calendar.
    void newCalendar();
    // Opens `path`; `afterLoad` (when set) applies the Defaults items before
    // the observers hear of it. On failure (after the message) nothing
    // changes.
    bool load(const QString& path, MessageSink& sink,
              const std::function<void(CalendarSession&)>& afterLoad = {});
    // Saves to `path`; the current state becomes the saved one.
    bool save(const QString& path, MessageSink& sink);
    // Opens `copy`, a copy of unsaved work on the calendar at
    // `originalPath` (empty: never saved), as that calendar with unsaved
    // changes: Save writes the original, and no undo makes it clean.
    bool restore(const QString& copy, const QString& originalPath, MessageSink& sink,
                 const std::function<void(CalendarSession&)>& afterLoad = {});

    // Inserts a new item of `type` as child `row` of `section`, its
    // parameters written from `rows`; answers the new item, which is focused.
    DocNode* insertItem(DocNode& section, int row, const QString& type, const ItemRows& rows,
                        const QString& actionName);
    // Inserts a copy of `source` (record and parameters) as child `row` of
    // `section`, or of its own section; answers the copy, which is focused.
    DocNode* insertCopy(const DocNode& source, DocNode& section, int row,
                        const QString& actionName);
    DocNode* insertCopy(const DocNode& source, int row, const QString& actionName);
    // Removes an item with its parameters. The focus, when it was inside,
    // goes to the next item, else the previous one, else nowhere.
    void removeItem(DocNode& item, const QString& actionName);
    // Moves an item within its section to become child `row`.
    void moveItem(DocNode& item, int row, const QString& actionName);
    // Rewrites an item's parameters from `rows` (its record follows them).
    void setItemRows(DocNode& item, const ItemRows& rows, const QString& actionName);
    // Sets the value of the item's first parameter named `name` (letter case
    // ignored); nothing when it has none or the value is already that.
    void setParameterValue(DocNode& item, QStringView name, const QString& value,
                           const QString& actionName);
    // Any other change to one item: `change` is applied to a copy of the item
    // (in a section of the same name), and the result replaces the item.
    void changeItem(DocNode& item, const std::function<void(DocNode&)>& change,
                    const QString& actionName);
    // Every user variable back to its default, in its Current parameter.
    // Nothing (no undo step) when all are at their defaults already.
    void resetUserVariables(const QString& actionName);
    // Sets the value of user variable `index` (its position in the table):
    // its Current parameter, which is added after Default (or at the end)
    // when the item has none, so that the value is saved with the calendar.
    void setUserVariable(int index, const QString& value, const QString& actionName);

    // A tentative change while an item's editor is open: the page shows it,
    // but it is no undo step and leaves the modified mark alone. The first
    // call remembers the calendar as it was; dropTentative puts it back. An
    // edit made afterwards (on OK) is an ordinary undo step; every edit drops
    // a tentative change first, so callers that hold rows or positions drop
    // it themselves before they compute them.
    void showTentativeRows(DocNode& item, const ItemRows& rows);
    void showTentativeItem(DocNode& section, int row, const QString& type, const ItemRows& rows);
    void dropTentative();
    bool tentativeShown() const { return tentative_.active; }

  private:
    class Command;
    class InsertCommand;
    class RemoveCommand;
    class MoveCommand;
    class ReplaceCommand;

    // Primitive changes, run by the undo commands.
    DocNode* doInsert(const NodePath& parent, int row, const NodeCopy& copy);
    NodeCopy doRemove(const NodePath& parent, int row);
    void doMove(const NodePath& parent, int from, int to);
    void doReplace(const std::vector<std::pair<NodePath, NodeCopy>>& items);

    struct Tentative {
        bool active = false;
        bool inserted = false;  // an item added for the preview, removed on drop
        NodePath path;          // the item
        NodeCopy original;
    };
    static NodeCopy ItemWithRows(const DocNode& section, const QString& type, const DocNode* item,
                                 const ItemRows& rows);

    void notifyAbout(const EditChange& change);
    void finishChange(const EditChange& change);
    void clearHistory();
    void stateChanged(bool content);
    void announceFocus();

    CalendarSession& session_;
    QUndoStack stack_;
    std::vector<EditObserver*> observers_;
    Tentative tentative_;
};

}  // namespace dw
