#pragma once

#include <QString>
#include <functional>

#include "document/ItemParameters.h"
#include "document/Variables.h"

namespace dw {

class CalendarEditor;
class DocNode;
class MessageSink;

// The editors the tree's commands open: the parameter editor and the item
// dialogs. Each answers true on OK with its input changed; Cancel leaves
// the input alone. The main window gives the real windows, tests scripted
// answers.
class ItemEditors {
  public:
    virtual ~ItemEditors() = default;
    // A Script item: Jump and Function in their dialogs, the drawing
    // components in the parameter editor with `helpTopic`. While the editor
    // is open, `onRowsChanged` shows its rows on the page.
    virtual bool editScriptItem(const QString& type, ItemRows& rows, const QString& focusName,
                                const QString& helpTopic,
                                const std::function<void(const ItemRows&)>& onRowsChanged) = 0;
    // A Defaults item as Name=Value rows (empty when adding); the focused
    // parameter's position from 1, 0 for none.
    virtual bool editDefaultsItem(const QString& type, ItemRows& rows, int focusPosition) = 0;
    // A variable; `originalName` is empty for a new one; the focused
    // parameter's position from 0.
    virtual bool editVariable(VariableKind kind, VariableFields& fields,
                              const QString& originalName, int focusPosition) = 0;
};

// The commands of the Edit and Add menus, with their rules and refusals.
// Each acts on the node it is given (the calendar's focus, as a rule) and
// leaves the edit layer's focus on what it made or moved. Every change goes
// through the edit layer as one undo step named after the command.
class TreeCommands {
  public:
    TreeCommands(CalendarEditor& editor, ItemEditors& editors, MessageSink& sink)
        : editor_(editor), editors_(editors), sink_(sink) {}

    // `node` may be an item, a parameter or group of it, a section or null.
    void modify(DocNode* node);
    void moveUp(DocNode* node);
    void moveDown(DocNode* node);
    void copy(DocNode* node);
    void remove(DocNode* node);
    // Add an item of `type` to its section ("Information", "User", "Jump",
    // "MonthCal", ...), after `node`'s item when `node` lies in that section.
    void add(const QString& type, DocNode* node);
    // Moves `node`'s item to become item `row` of its section: the moves of
    // Move up or Move down, as one undo step. False, with the rules' message
    // where they give one, when the item cannot go there.
    bool moveTo(DocNode* node, int row);

    // The section an item type belongs to.
    static QString SectionOfType(const QString& type);
    // The status line for a focused node: section name, and ": " with the
    // item's position from 1 when an item or a parameter is focused.
    static QString StatusText(const DocNode* focus);

  private:
    void modifyItem(DocNode& item, const DocNode* focus);
    // The item a move acts on, after the refusals' messages.
    DocNode* movableItem(DocNode* node, bool reportNothing);
    bool moveBy(DocNode* node, int step, bool reportNothing);

    CalendarEditor& editor_;
    ItemEditors& editors_;
    MessageSink& sink_;
};

}  // namespace dw
