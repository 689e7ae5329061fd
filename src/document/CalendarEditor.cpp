/*
 * Edits a calendar tree held in a CalendarSession through a QUndoStack. Each public edit drops any
 * tentative preview, then pushes a command that stores node paths and deep NodeCopy trees, never
 * pointers. The command's redo and undo call four primitives: doInsert, doRemove, doMove and
 * doReplace. Each primitive wraps its tree change in notifyAbout and finishChange, so observers
 * see the change before and after, and the session's tables are rebuilt in between. The stack's
 * indexChanged drives the modified mark, while load, newCalendar and save set the history and mark
 * directly. Previews change the tree outside the stack and are undone by dropTentative.
 */
#include "document/CalendarEditor.h"

#include <QFileInfo>
#include <QUndoCommand>
#include <algorithm>

#include "core/MessageSink.h"

namespace dw {

// Climbs to the root collecting each node's index among its siblings, then reverses, so the path
// reads from the root down. The root itself gives an empty path. Example: child 2 of child 0 of
// the root gives {0, 2}.
NodePath PathOf(const DocNode& node) {
    NodePath path;
    for (const DocNode* n = &node; n->parent(); n = n->parent()) path.push_back(n->index());
    std::reverse(path.begin(), path.end());
    return path;
}

// An index outside its parent's children returns null instead of failing, so a command replayed on
// a tree that no longer has that place does nothing.
DocNode* NodeAt(CalendarDocument& doc, const NodePath& path) {
    DocNode* node = &doc.root();
    for (int i : path) {
        if (i < 0 || i >= node->childCount()) return nullptr;
        node = node->child(i);
    }
    return node;
}

// The record plus recursive copies of every child, so the copy outlives the nodes it was taken
// from.
NodeCopy NodeCopy::of(const DocNode& node) {
    NodeCopy copy;
    copy.data = node.data;
    copy.children.reserve(static_cast<size_t>(node.childCount()));
    for (int i = 0; i < node.childCount(); ++i) copy.children.push_back(of(*node.child(i)));
    return copy;
}

// The node is created with the item text, then assignTo overwrites its record and builds its
// children.
DocNode* NodeCopy::insertInto(DocNode& parent, int row) const {
    DocNode* node = parent.insertChild(row, data.item);
    assignTo(*node);
    return node;
}

// Existing children are cleared first, so assigning the same copy twice gives the same tree.
void NodeCopy::assignTo(DocNode& node) const {
    node.data = data;
    node.clearChildren();
    for (const NodeCopy& child : children) child.insertInto(node, node.childCount());
}

namespace {

// The path of `node` below `ancestor`, when it lies there (itself gives an
// empty path).
bool RelativePath(const DocNode* node, const DocNode* ancestor, NodePath& relative) {
    relative.clear();
    // Climbs from node toward the root pushing indexes; meeting ancestor ends the climb with true.
    // A null node, or one in another branch, runs out at the root and gives false.
    for (const DocNode* n = node; n; n = n->parent()) {
        if (n == ancestor) {
            std::reverse(relative.begin(), relative.end());
            return true;
        }
        relative.push_back(n->index());
    }
    return false;
}

// The same walk as NodeAt, but from any node; a null start, or a null reached along the way, gives
// null.
DocNode* Descend(DocNode* node, const NodePath& relative) {
    for (int i : relative) {
        if (!node || i < 0 || i >= node->childCount()) return nullptr;
        node = node->child(i);
    }
    return node;
}

}  // namespace

// ---------------------------------------------------------------------------
// Undo commands. Each holds paths and copies, never node pointers, and does
// its work through the editor's primitives.

class CalendarEditor::Command : public QUndoCommand {
  public:
    Command(CalendarEditor& editor, const QString& text) : QUndoCommand(text), editor_(editor) {}

  protected:
    CalendarEditor& editor_;
};

class CalendarEditor::InsertCommand : public Command {
  public:
    InsertCommand(CalendarEditor& editor, const QString& text, NodePath parent, int row,
                  NodeCopy copy)
        : Command(editor, text), parent_(std::move(parent)), row_(row), copy_(std::move(copy)) {}
    // Redo inserts the stored copy and focuses the new node; undo removes the same row under the
    // same parent path.
    void redo() override {
        DocNode* node = editor_.doInsert(parent_, row_, copy_);
        if (node) editor_.session_.focus.node = node;
    }
    void undo() override { editor_.doRemove(parent_, row_); }

  private:
    NodePath parent_;
    int row_;
    NodeCopy copy_;
};

class CalendarEditor::RemoveCommand : public Command {
  public:
    RemoveCommand(CalendarEditor& editor, const QString& text, NodePath parent, int row)
        : Command(editor, text), parent_(std::move(parent)), row_(row) {}
    // The copy is taken at each redo, not at construction, so undo reinserts exactly what the tree
    // held when the removal ran.
    void redo() override { copy_ = editor_.doRemove(parent_, row_); }
    void undo() override {
        DocNode* node = editor_.doInsert(parent_, row_, copy_);
        if (node) editor_.session_.focus.node = node;
    }

  private:
    NodePath parent_;
    int row_;
    NodeCopy copy_;
};

class CalendarEditor::MoveCommand : public Command {
  public:
    MoveCommand(CalendarEditor& editor, const QString& text, NodePath parent, int from, int to)
        : Command(editor, text), parent_(std::move(parent)), from_(from), to_(to) {}
    void redo() override { editor_.doMove(parent_, from_, to_); }
    // Undo moves the item from `to` back to `from`. Both are positions in the same parent, and the
    // move leaves the other siblings in their order.
    void undo() override { editor_.doMove(parent_, to_, from_); }

  private:
    NodePath parent_;
    int from_;
    int to_;
};

class CalendarEditor::ReplaceCommand : public Command {
  public:
    using Items = std::vector<std::pair<NodePath, NodeCopy>>;
    ReplaceCommand(CalendarEditor& editor, const QString& text, Items before, Items after)
        : Command(editor, text), before_(std::move(before)), after_(std::move(after)) {}
    // Each side is a list of (path, copy) pairs applied in list order; undo applies the before
    // copies to the same paths.
    void redo() override { editor_.doReplace(after_); }
    void undo() override { editor_.doReplace(before_); }

  private:
    Items before_;
    Items after_;
};

// ---------------------------------------------------------------------------

CalendarEditor::CalendarEditor(CalendarSession& session) : session_(session) {
    // A fresh editor starts unmarked; from then on the lambda keeps the mark in step with the
    // stack.
    session_.modified = false;
    // Every push, undo and redo ends here, with the stack's index already
    // moved: the mark follows the distance from the saved state.
    QObject::connect(&stack_, &QUndoStack::indexChanged, [this](int) {
        session_.modified = !stack_.isClean();
        stateChanged(true);
    });
}

CalendarEditor::~CalendarEditor() {
    // The stack's signals must not reach a half-destroyed editor.
    QObject::disconnect(&stack_, nullptr, nullptr, nullptr);
}

// Adding an observer twice has no effect, so each observer is notified once per event.
void CalendarEditor::addObserver(EditObserver* observer) {
    if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void CalendarEditor::removeObserver(EditObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void CalendarEditor::notifyAbout(const EditChange& change) {
    // The list is copied first, so an observer that adds or removes observers in its callback does
    // not disturb the loop; the other notifiers do the same.
    const auto observers = observers_;
    for (EditObserver* o : observers) o->aboutToChange(change);
}

void CalendarEditor::finishChange(const EditChange& change) {
    // Tables are rebuilt before observers hear of the change, so they read labels and users that
    // match the new tree.
    session_.rebuildTables();
    const auto observers = observers_;
    for (EditObserver* o : observers) o->changed(change);
}

void CalendarEditor::stateChanged(bool content) {
    const auto observers = observers_;
    for (EditObserver* o : observers) o->stateChanged(content);
    // Content changes re-announce the focus, because primitives move it by assigning
    // session_.focus.node directly, without setFocus.
    if (content) announceFocus();
}

void CalendarEditor::setFocus(DocNode* node) {
    // Setting the focus to the node it already has announces nothing.
    if (session_.focus.node == node) return;
    session_.focus.node = node;
    announceFocus();
}

void CalendarEditor::announceFocus() {
    const auto observers = observers_;
    for (EditObserver* o : observers) o->focusChanged();
}

void CalendarEditor::clearHistory() {
    // Clearing the stack may fire indexChanged; the reset is announced by
    // the caller once.
    const QSignalBlocker block(&stack_);
    stack_.clear();
    // Clearing and then setClean makes the empty stack the saved state.
    stack_.setClean();
    session_.modified = false;
}

// Observers hear of the reset before the tree is replaced. The focus goes to the script section,
// history is dropped, and then tables and observers catch up.
void CalendarEditor::newCalendar() {
    EditChange change{EditChange::Kind::Reset};
    notifyAbout(change);
    session_.newDocument();
    session_.focus.node = FindSection(session_.document, kScriptSection);
    clearHistory();
    finishChange(change);
    stateChanged(true);
}

bool CalendarEditor::load(const QString& path, MessageSink& sink,
                          const std::function<void(CalendarSession&)>& afterLoad) {
    // The file is read into a session of its own first, so that a file that
    // cannot be read leaves the open calendar and the observers untouched.
    CalendarSession loaded;
    if (!loaded.load(path, sink)) return false;
    EditChange change{EditChange::Kind::Reset};
    notifyAbout(change);
    // The focus is cleared before the old tree is moved away, so it never points into freed nodes.
    session_.focus.node = nullptr;
    session_.document = std::move(loaded.document);
    session_.path = loaded.path;
    session_.focus.node = FindSection(session_.document, kScriptSection);
    // Tables are rebuilt before afterLoad, so the callback sees the new document's users and
    // labels.
    session_.rebuildTables();
    if (afterLoad) afterLoad(session_);
    clearHistory();
    finishChange(change);
    stateChanged(true);
    return true;
}

bool CalendarEditor::restore(const QString& copy, const QString& originalPath, MessageSink& sink,
                             const std::function<void(CalendarSession&)>& afterLoad) {
    // A copy is loaded under the original's path and marked modified. resetClean leaves no stack
    // index counted as saved, so undoing every edit still keeps the mark.
    if (!load(copy, sink, afterLoad)) return false;
    session_.path = originalPath;
    {
        const QSignalBlocker block(&stack_);
        stack_.resetClean();
    }
    session_.modified = true;
    // false: only the mark and the path changed, not the tree, so the focus is not re-announced.
    stateChanged(false);
    return true;
}

bool CalendarEditor::save(const QString& path, MessageSink& sink) {
    // A failed save keeps the path and the mark as they were.
    if (!session_.save(path, sink)) return false;
    {
        // The stack's signals are blocked here; the mark is set directly below and announced once
        // by stateChanged(false).
        const QSignalBlocker block(&stack_);
        stack_.setClean();
    }
    session_.modified = false;
    stateChanged(false);
    return true;
}

// ---------------------------------------------------------------------------
// Primitives.

DocNode* CalendarEditor::doInsert(const NodePath& parentPath, int row, const NodeCopy& copy) {
    // A parent path that no longer resolves makes the insert do nothing and return null. The row
    // is clamped, so row 7 into a parent with 3 children inserts at 3.
    DocNode* parent = NodeAt(session_.document, parentPath);
    if (!parent) return nullptr;
    row = std::clamp(row, 0, parent->childCount());
    EditChange change{EditChange::Kind::Insert, parent, row};
    notifyAbout(change);
    DocNode* node = copy.insertInto(*parent, row);
    finishChange(change);
    return node;
}

NodeCopy CalendarEditor::doRemove(const NodePath& parentPath, int row) {
    DocNode* parent = NodeAt(session_.document, parentPath);
    // An invalid parent or row changes nothing and returns an empty copy.
    if (!parent || row < 0 || row >= parent->childCount()) return {};
    DocNode* item = parent->child(row);
    NodeCopy copy = NodeCopy::of(*item);
    EditChange change{EditChange::Kind::Remove, parent, row};
    notifyAbout(change);
    NodePath relative;
    // True when the focus is the removed item or lies inside it; such a focus is cleared before
    // the nodes are freed.
    const bool focusInside = RelativePath(session_.focus.node, item, relative);
    // Tables point into the tree: they are emptied before the nodes go and
    // rebuilt afterwards.
    session_.labels.clear();
    session_.users.clear();
    if (focusInside) session_.focus.node = nullptr;
    parent->removeChild(row);
    // The focus passes to the sibling that now holds the row, else the one before it; with no
    // siblings left it stays null. Example: removing row 2 of 3 focuses row 1.
    if (focusInside) {
        if (row < parent->childCount())
            session_.focus.node = parent->child(row);
        else if (row > 0)
            session_.focus.node = parent->child(row - 1);
    }
    finishChange(change);
    return copy;
}

void CalendarEditor::doMove(const NodePath& parentPath, int from, int to) {
    DocNode* parent = NodeAt(session_.document, parentPath);
    // An out-of-range `from` does nothing. `to` is clamped to the last existing row, so moving row
    // 0 to 10 among 4 children moves it to 3.
    if (!parent || from < 0 || from >= parent->childCount()) return;
    to = std::clamp(to, 0, parent->childCount() - 1);
    if (from == to) return;
    EditChange change{EditChange::Kind::Move, parent, from, 1, to};
    notifyAbout(change);
    // The item moves as it is: pointers to it and into it (the focus, views'
    // indexes) stay valid.
    parent->insertChild(to, parent->takeChild(from));
    session_.labels.clear();
    session_.users.clear();
    finishChange(change);
}

void CalendarEditor::doReplace(const std::vector<std::pair<NodePath, NodeCopy>>& items) {
    // Paths that no longer resolve are skipped. Each node found keeps its identity while its
    // children and record are exchanged.
    for (const auto& [path, copy] : items) {
        DocNode* node = NodeAt(session_.document, path);
        if (!node) continue;
        NodePath relative;
        // Only a focus strictly below the node is at risk; a focus on the node itself survives,
        // since the node stays.
        const bool focusBelow =
            RelativePath(session_.focus.node, node, relative) && !relative.empty();
        session_.labels.clear();
        session_.users.clear();
        if (focusBelow) session_.focus.node = nullptr;
        // Told as three steps: the old children go, the new ones come, the
        // item's record changes. The item node itself stays.
        if (node->hasChildren()) {
            // One removal covers all old children (row 0, count childCount), and one insertion
            // covers all new ones.
            const EditChange removal{EditChange::Kind::Remove, node, 0, node->childCount()};
            notifyAbout(removal);
            node->clearChildren();
            finishChange(removal);
        }
        if (!copy.children.empty()) {
            const EditChange insertion{EditChange::Kind::Insert, node, 0,
                                       static_cast<int>(copy.children.size())};
            notifyAbout(insertion);
            for (const NodeCopy& child : copy.children) child.insertInto(*node, node->childCount());
            finishChange(insertion);
        }
        const EditChange record{EditChange::Kind::Record, node};
        notifyAbout(record);
        node->data = copy.data;
        // The focus returns to the node at the same relative path among the new children, or to
        // the item itself when that path no longer exists.
        if (focusBelow) {
            DocNode* target = Descend(node, relative);
            session_.focus.node = target ? target : node;
        }
        finishChange(record);
    }
}

// ---------------------------------------------------------------------------
// Edits.

DocNode* CalendarEditor::insertItem(DocNode& section, int row, const QString& type,
                                    const ItemRows& rows, const QString& actionName) {
    // The new item is built inside a scratch section of the same name, so
    // that its record follows its parameters as it would in place.
    DocNode scratch;
    DocNode* scratchSection = scratch.appendChild(section.data.item);
    DocNode* item = scratchSection->appendChild(type);
    SetItemParameters(*item, rows);
    // The scratch tree is freed on return; only its copy enters the document, through insertCopy.
    return insertCopy(*item, section, row, actionName);
}

DocNode* CalendarEditor::insertCopy(const DocNode& source, int row, const QString& actionName) {
    // The copy goes into the source's own section; a source with no section inserts nothing.
    DocNode* section = const_cast<DocNode*>(source.sectionNode());
    if (!section) return nullptr;
    return insertCopy(source, *section, row, actionName);
}

DocNode* CalendarEditor::insertCopy(const DocNode& source, DocNode& section, int row,
                                    const QString& actionName) {
    // Every edit first removes a tentative preview, so the paths it takes and the command it
    // pushes see the tree without it.
    dropTentative();
    row = std::clamp(row, 0, section.childCount());
    const NodePath sectionPath = PathOf(section);
    // push runs redo at once, so the item already exists when the next line looks it up.
    stack_.push(new InsertCommand(*this, actionName, sectionPath, row, NodeCopy::of(source)));
    DocNode* node = NodeAt(session_.document, sectionPath);
    // The new node is found by path, since the command holds no pointers; the result is null when
    // the section path did not resolve.
    return node && row < node->childCount() ? node->child(row) : nullptr;
}

void CalendarEditor::removeItem(DocNode& item, const QString& actionName) {
    dropTentative();
    // Only nodes at level 1 with a parent are removed or moved.
    if (!item.parent() || item.level() != 1) return;
    stack_.push(new RemoveCommand(*this, actionName, PathOf(*item.parent()), item.index()));
}

void CalendarEditor::moveItem(DocNode& item, int row, const QString& actionName) {
    dropTentative();
    DocNode* section = item.parent();
    if (!section || item.level() != 1) return;
    // The target is clamped to the section's rows. A move to the item's own row pushes no command,
    // so history gets no empty entry.
    row = std::clamp(row, 0, section->childCount() - 1);
    if (row == item.index()) return;
    stack_.push(new MoveCommand(*this, actionName, PathOf(*section), item.index(), row));
}

void CalendarEditor::setItemRows(DocNode& item, const ItemRows& rows, const QString& actionName) {
    changeItem(
        item, [&rows](DocNode& copy) { SetItemParameters(copy, rows); }, actionName);
}

void CalendarEditor::setParameterValue(DocNode& item, QStringView name, const QString& value,
                                       const QString& actionName) {
    const DocNode* param = FindItemParameter(std::as_const(item), name);
    // A missing parameter or an unchanged value pushes nothing.
    if (!param || ParameterValue(param->data.item) == value) return;
    // The parameter's path relative to the item lets the lambda find the same parameter in
    // changeItem's copy.
    const NodePath relative = [&] {
        NodePath r;
        RelativePath(param, &item, r);
        return r;
    }();
    changeItem(
        item,
        [&](DocNode& copy) {
            DocNode* p = Descend(&copy, relative);
            if (!p) return;
            const QString paramName = ParameterName(p->data.item);
            p->data.item = paramName + QLatin1Char('=') + value;
            // copy.parent() is changeItem's scratch parent, which carries the section's text, so
            // the Variables test works on the detached copy.
            ApplyKeepInStep(copy.data, copy.parent()->data.item == kVariablesSection, paramName,
                            value);
        },
        actionName);
}

// Applies `change` to a deep copy placed under a scratch parent with the section's text. A
// ReplaceCommand holding the before and after copies is pushed only when the two trees differ.
void CalendarEditor::changeItem(DocNode& item, const std::function<void(DocNode&)>& change,
                                const QString& actionName) {
    dropTentative();
    if (!item.parent()) return;
    DocNode scratch;
    DocNode* scratchParent = scratch.appendChild(item.parent()->data.item);
    DocNode* copy = NodeCopy::of(item).insertInto(*scratchParent, 0);
    change(*copy);
    if (SameTree(*copy, item)) return;
    const NodePath path = PathOf(item);
    stack_.push(new ReplaceCommand(*this, actionName, {{path, NodeCopy::of(item)}},
                                   {{path, NodeCopy::of(*copy)}}));
}

// Gathers one before/after pair for each item whose user variable's Current value differs from its
// default. All pairs go into one ReplaceCommand, so a single undo restores every value.
void CalendarEditor::resetUserVariables(const QString& actionName) {
    dropTentative();
    ReplaceCommand::Items before, after;
    for (const TUserVarRec& user : session_.users) {
        // Entries without a Current parameter, or already at their default, are skipped.
        if (!user.varnode || ParameterValue(user.varnode->data.item) == user.vardefault) continue;
        DocNode* item = user.varnode->itemNode();
        if (!item) continue;
        const NodePath path = PathOf(*item);
        // An item already gathered is not gathered again.
        if (std::any_of(before.begin(), before.end(),
                        [&](const auto& entry) { return entry.first == path; }))
            continue;
        NodePath relative;
        RelativePath(user.varnode, item, relative);
        NodeCopy changed = NodeCopy::of(*item);
        NodeCopy* param = &changed;
        // The relative path indexes the copy's children as it does the tree's, since the copy
        // mirrors the item child for child.
        for (int i : relative) param = &param->children[static_cast<size_t>(i)];
        param->data.item = QStringLiteral("Current=") + user.vardefault;
        before.emplace_back(path, NodeCopy::of(*item));
        after.emplace_back(path, std::move(changed));
    }
    if (after.empty()) return;
    stack_.push(new ReplaceCommand(*this, actionName, std::move(before), std::move(after)));
}

void CalendarEditor::setUserVariable(int index, const QString& value, const QString& actionName) {
    // An index outside the users table does nothing.
    if (index < 0 || index >= static_cast<int>(session_.users.size())) return;
    const TUserVarRec& user = session_.users[static_cast<size_t>(index)];
    DocNode* item = nullptr;
    // The table's order is the Variables section's order of User items.
    if (DocNode* section = FindSection(session_.document, kVariablesSection)) {
        int seen = -1;
        // `seen` counts User items and is incremented before the test, so the first one is 0 and
        // index 1 picks the second.
        for (int i = 0; i < section->childCount() && !item; ++i)
            if (section->child(i)->data.item == kUserItem && ++seen == index)
                item = section->child(i);
    }
    if (!item) return;
    // With a Current parameter the value goes through setParameterValue; without one, a new
    // Current parameter is inserted.
    if (user.varnode) {
        setParameterValue(*item, u"Current", value, actionName);
        return;
    }
    changeItem(
        *item,
        [&value](DocNode& copy) {
            // After Default, where a new item keeps it, or else at the end.
            int row = copy.childCount();
            // Names are compared ignoring case, and the last Default wins.
            for (int i = 0; i < copy.childCount(); ++i)
                if (ParameterName(copy.child(i)->data.item)
                        .compare(u"Default", Qt::CaseInsensitive) == 0)
                    row = i + 1;
            copy.insertChild(row, QStringLiteral("Current=") + value);
        },
        actionName);
}

// Returns a detached copy of `item`, or a new item of `type` when item is null, with `rows`
// applied. It is built under a scratch section with the same text; the document is not touched.
NodeCopy CalendarEditor::ItemWithRows(const DocNode& section, const QString& type,
                                      const DocNode* item, const ItemRows& rows) {
    DocNode scratch;
    DocNode* scratchSection = scratch.appendChild(section.data.item);
    DocNode* copy = item ? NodeCopy::of(*item).insertInto(*scratchSection, 0)
                         : scratchSection->appendChild(type);
    SetItemParameters(*copy, rows);
    return NodeCopy::of(*copy);
}

// Previews rows on an existing item outside the undo stack. The first call keeps the item's path
// and original copy, later calls replace from there, and dropTentative restores the original.
void CalendarEditor::showTentativeRows(DocNode& item, const ItemRows& rows) {
    const DocNode* section = item.sectionNode();
    if (!section || item.level() != 1) return;
    if (!tentative_.active) {
        // inserted is false here, so dropping the preview replaces the item with its original copy
        // instead of removing it.
        tentative_ = {true, false, PathOf(item), NodeCopy::of(item)};
    }
    // doReplace is called directly, not through a command, so the preview makes no history entry.
    doReplace({{tentative_.path, ItemWithRows(*section, item.data.item, &item, rows)}});
    stateChanged(true);
}

void CalendarEditor::showTentativeItem(DocNode& section, int row, const QString& type,
                                       const ItemRows& rows) {
    if (section.level() != 0) return;
    // When a preview already exists, it is updated in place instead of another being inserted.
    if (tentative_.active) {
        if (DocNode* item = NodeAt(session_.document, tentative_.path)) {
            showTentativeRows(*item, rows);
            return;
        }
    }
    row = std::clamp(row, 0, section.childCount());
    NodePath path = PathOf(section);
    const NodeCopy copy = ItemWithRows(section, type, nullptr, rows);
    DocNode* focus = session_.focus.node;
    // Inserted directly, outside the stack. The new item's path is the section path plus the
    // clamped row.
    doInsert(path, row, copy);
    session_.focus.node = focus;  // the tentative item takes no focus
    path.push_back(row);
    tentative_ = {true, true, path, {}};
    stateChanged(true);
}

void CalendarEditor::dropTentative() {
    if (!tentative_.active) return;
    const Tentative t = std::move(tentative_);
    tentative_ = {};
    // An inserted preview is removed by its path; a preview on an existing item gets its original
    // copy back by replacement.
    if (t.inserted) {
        NodePath parent = t.path;
        const int row = parent.back();
        parent.pop_back();
        doRemove(parent, row);
    } else {
        doReplace({{t.path, t.original}});
    }
    stateChanged(true);
}

}  // namespace dw
