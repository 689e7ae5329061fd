/*
 * Carries out the tree's item commands: modify, add, move, copy and delete. Each public command
 * first drops any tentative preview, then finds the item the focus belongs to and opens the dialog
 * its section needs through editors_. It applies the result through editor_ as one named undo step
 * and then sets the focus. Previews shown while a dialog is open go through editor_, so modify and
 * add keep the item or section as a NodePath and look it up again afterwards, doing nothing when
 * it is gone.
 */
#include "document/TreeCommands.h"

#include <QCoreApplication>

#include "core/MessageSink.h"
#include "document/CalendarEditor.h"
#include "document/ComponentSchemas.h"
#include "document/TreeFocus.h"

namespace dw {

namespace {

// These are exact, case-sensitive type names; SectionOfType sends them to Defaults.
bool IsDefaultsType(const QString& type) {
    return type == QLatin1String("Information") || type == QLatin1String("Printer") ||
           type == QLatin1String("ExportImage") || type == QLatin1String("DateSet");
}

// A Defaults item's parameters as rows, and back.
ItemRows LinesOf(const DocNode& item) {
    ItemRows rows;
    for (int i = 0; i < item.childCount(); ++i) {
        const QString& text = item.child(i)->data.item;
        // Every child becomes a plain Text row at item level; a child without "=" becomes a row
        // with an empty value.
        rows.push_back({false, ParamKind::Text, ParameterName(text), ParameterValue(text)});
    }
    return rows;
}

// The focused parameter's position among the item's children, from 1 (0
// when the item itself is focused).
int FocusPosition(const DocNode& item, const DocNode* focus) {
    // Walks up from the focus to its ancestor directly under the item. A focused group member
    // gives its group's position, and the third child gives 3. A focus on the item itself, or
    // outside it, gives 0.
    for (const DocNode* n = focus; n; n = n->parent())
        if (n->parent() == &item) return n->index() + 1;
    return 0;
}

}  // namespace

QString TreeCommands::SectionOfType(const QString& type) {
    // Any other type, known or not, goes to Script; NewItemRows rejects unknown ones later.
    if (IsDefaultsType(type)) return kDefaultsSection.toString();
    if (type == kUserItem || type == kLocalItem) return kVariablesSection.toString();
    return kScriptSection.toString();
}

QString TreeCommands::StatusText(const DocNode* focus) {
    // Null and the root give the empty text.
    if (!focus || !focus->sectionNode()) return {};
    const DocNode* item = focus->itemNode();
    QString text = focus->sectionNode()->data.item;
    // The fourth item, or any node below it, shows "Script: 4".
    if (item) text += QStringLiteral(": ") + QString::number(item->index() + 1);
    return text;
}

void TreeCommands::modify(DocNode* focus) {
    // Dropping the preview first clears any leftover preview even when the command then does
    // nothing.
    editor_.dropTentative();
    if (!focus) return;
    DocNode* item = focus->itemNode();
    if (!item) return;  // a section
    modifyItem(*item, focus);
}

void TreeCommands::modifyItem(DocNode& item, const DocNode* focus) {
    const QString type = item.data.item;
    // The item is at level 1, so it always has a section.
    const QString section = item.sectionNode()->data.item;
    //: The name of an undo step; %1 is the item's component type.
    const QString action = QCoreApplication::translate("Document", "Modify %1").arg(type);
    if (section == kScriptSection) {
        std::optional<ItemRows> rows = EditItemRows(item);
        if (!rows) {
            ReportUnknownComponentType(sink_, type);
            return;
        }
        QString focusName;
        // A group is named by its whole text, and a parameter by the part before "=", so the field
        // can be found again after the rows are rewritten.
        if (focus && focus != &item)
            focusName = focus->hasChildren() && focus->level() == 2
                            ? focus->data.item
                            : ParameterName(focus->data.item);
        const NodePath path = PathOf(item);
        const bool ok = editors_.editScriptItem(
            type, *rows, focusName, type + QStringLiteral(".htm#") + type + QStringLiteral("Ref"),
            [this, path](const ItemRows& shown) {
                if (DocNode* n = NodeAt(editor_.document(), path))
                    editor_.showTentativeRows(*n, shown);
            });
        // The preview is removed whether the dialog was accepted or cancelled, so setItemRows
        // writes to the real item.
        editor_.dropTentative();
        if (!ok) return;
        DocNode* target = NodeAt(editor_.document(), path);
        if (!target) return;
        editor_.setItemRows(*target, *rows, action);
        // The row that had the focus name keeps the focus.
        DocNode* focused = target;
        // FindItemParameter ignores case but skips group nodes with members, so a focused group is
        // found by the exact-text loop below instead.
        if (!focusName.isEmpty())
            if (DocNode* p = FindItemParameter(*target, focusName)) focused = p;
        for (int i = 0; i < target->childCount() && focused == target && !focusName.isEmpty(); ++i)
            if (target->child(i)->data.item == focusName) focused = target->child(i);
        editor_.setFocus(focused);
    } else if (section == kDefaultsSection) {
        ItemRows rows = LinesOf(item);
        // The position counts from 1, with 0 for the item itself, so the dialog can open at the
        // focused line.
        const int position = FocusPosition(item, focus);
        const NodePath path = PathOf(item);
        if (!editors_.editDefaultsItem(type, rows, position)) return;
        DocNode* target = NodeAt(editor_.document(), path);
        if (!target) return;
        editor_.setItemRows(*target, rows, action);
        // The focus goes back to the same position if it still exists, else to the item.
        editor_.setFocus(position > 0 && position <= target->childCount()
                             ? target->child(position - 1)
                             : target);
    } else {
        VariableFields fields = VariableFieldsOf(item);
        // The name before editing goes to the dialog along with the editable fields.
        const QString originalName = fields.name;
        // editVariable takes a position from 0, so the item and its first parameter both give 0.
        const int position = std::max(0, FocusPosition(item, focus) - 1);
        // Any type other than kUserItem is treated as a local variable.
        const VariableKind kind = type == kUserItem ? VariableKind::User : VariableKind::Local;
        const NodePath path = PathOf(item);
        if (!editors_.editVariable(kind, fields, originalName, position)) return;
        DocNode* target = NodeAt(editor_.document(), path);
        if (!target) return;
        editor_.setItemRows(*target, VariableItemRows(kind, fields), action);
        editor_.setFocus(target);
    }
}

void TreeCommands::add(const QString& type, DocNode* node) {
    editor_.dropTentative();
    const QString section = SectionOfType(type);
    // The section becomes the current one: the new item goes after the
    // focused item inside it, else first.
    TreeFocus at{node};
    // The section is made current before anything else; on failure the command stops.
    if (!MakeSectionCurrent(editor_.document(), at, section, sink_)) return;
    editor_.setFocus(at.node);
    DocNode* sectionNode = at.node->sectionNode();
    //: The name of an undo step; %1 is the item's component type.
    const QString action = QCoreApplication::translate("Document", "Add %1").arg(type);

    if (section == kDefaultsSection) {
        // Only one item of each type may sit in Defaults, compared by exact type text.
        for (int i = 0; i < sectionNode->childCount(); ++i) {
            if (sectionNode->child(i)->data.item == type) {
                sink_.information(QCoreApplication::translate(
                                      "Document", "%1 setting already in Defaults section")
                                      .arg(type));
                return;
            }
        }
        ItemRows rows;
        // The dialog starts from empty rows and fills them; Cancel adds nothing.
        if (!editors_.editDefaultsItem(type, rows, 0)) return;
        const InsertPosition where = ItemInsertPosition(at);
        editor_.insertItem(*where.parent, where.index, type, rows, action);
        return;
    }
    if (section == kVariablesSection) {
        const VariableKind kind = type == kUserItem ? VariableKind::User : VariableKind::Local;
        VariableFields fields;
        // A new user variable starts with the first listed type, or the empty text when the list
        // is empty.
        if (kind == VariableKind::User) fields.type = UserVariableTypes().value(0);
        if (!editors_.editVariable(kind, fields, QString(), 0)) return;
        const InsertPosition where = ItemInsertPosition(at);
        editor_.insertItem(*where.parent, where.index, type, VariableItemRows(kind, fields),
                           action);
        return;
    }
    std::optional<ItemRows> rows = NewItemRows(type);
    if (!rows) {
        ReportUnknownComponentType(sink_, type);
        return;
    }
    const InsertPosition where = ItemInsertPosition(at);
    // The section path and row are taken before the dialog, and both the preview and the final
    // insert use them.
    const NodePath sectionPath = PathOf(*where.parent);
    const int row = where.index;
    const bool ok =
        editors_.editScriptItem(type, *rows, QString(), type + QStringLiteral("Ref"),
                                [this, sectionPath, row, type](const ItemRows& shown) {
                                    if (DocNode* s = NodeAt(editor_.document(), sectionPath))
                                        editor_.showTentativeItem(*s, row, type, shown);
                                });
    editor_.dropTentative();
    if (!ok) return;
    // The item is inserted only if the section is still found.
    if (DocNode* s = NodeAt(editor_.document(), sectionPath))
        editor_.insertItem(*s, row, type, *rows, action);
}

DocNode* TreeCommands::movableItem(DocNode* focus, bool reportNothing) {
    if (!focus) {
        // reportNothing gates only the empty-selection message; the section message is always
        // shown.
        if (reportNothing)
            sink_.information(QCoreApplication::translate("Document", "Nothing selected"));
        return nullptr;
    }
    DocNode* item = focus->itemNode();
    if (!item)
        sink_.information(QCoreApplication::translate("Document", "Section nodes cannot be moved"));
    return item;
}

bool TreeCommands::moveBy(DocNode* node, int step, bool reportNothing) {
    DocNode* item = movableItem(node, reportNothing);
    if (!item) return false;
    const int target = item->index() + step;
    // Moving the first item up gives target -1, which returns false with no message and no undo
    // step.
    if (target < 0 || target >= item->parent()->childCount()) return false;
    editor_.moveItem(*item, target,
                     step < 0 ? QCoreApplication::translate("Document", "Move up")
                              : QCoreApplication::translate("Document", "Move down"));
    editor_.setFocus(item);
    return true;
}

void TreeCommands::moveUp(DocNode* node) {
    editor_.dropTentative();
    // Moving up reports an empty selection, while moving down stays silent.
    moveBy(node, -1, true);
}

void TreeCommands::moveDown(DocNode* node) {
    editor_.dropTentative();
    moveBy(node, 1, false);
}

bool TreeCommands::moveTo(DocNode* node, int row) {
    editor_.dropTentative();
    DocNode* item = movableItem(node, true);
    if (!item) return false;
    // The row is held inside the siblings: row 10 among 4 items gives 3.
    row = std::clamp(row, 0, item->parent()->childCount() - 1);
    // Staying in place makes no undo step.
    if (row == item->index()) return false;
    // A run of moves up or down is one step to its end: one undo step.
    editor_.moveItem(*item, row,
                     row < item->index() ? QCoreApplication::translate("Document", "Move up")
                                         : QCoreApplication::translate("Document", "Move down"));
    editor_.setFocus(item);
    return true;
}

void TreeCommands::copy(DocNode* focus) {
    editor_.dropTentative();
    if (!focus) return;
    DocNode* item = focus->itemNode();
    if (!item) {
        sink_.error(QCoreApplication::translate("Document", "Cannot copy section node"));
        return;
    }
    const QString type = item->data.item;
    // Defaults holds one item per type, so a copy is refused.
    if (item->sectionNode()->data.item == kDefaultsSection) {
        sink_.error(
            QCoreApplication::translate("Document", "Only one %1 setting allowed").arg(type));
        return;
    }
    //: The name of an undo step; %1 is the item's component type.
    DocNode* copied = editor_.insertCopy(
        *item, item->index() + 1, QCoreApplication::translate("Document", "Copy %1").arg(type));
    if (!copied) return;
    editor_.setFocus(copied);
    // The copy's editor opens at once; Cancel keeps the copy as it is.
    modifyItem(*copied, copied);
}

void TreeCommands::remove(DocNode* focus) {
    editor_.dropTentative();
    if (!focus) return;
    DocNode* item = focus->itemNode();
    if (!item) {
        sink_.error(QCoreApplication::translate("Document", "Cannot delete %1 section")
                        .arg(focus->data.item));
        return;
    }
    const QString type = item->data.item;
    // Only Ok goes on; any other answer leaves the item in place.
    if (sink_.confirm(QCoreApplication::translate("Document", "Delete selected %1 item?").arg(type),
                      {MsgButton::Ok, MsgButton::Cancel}, MsgButton::Ok) != MsgButton::Ok)
        return;
    // The edit layer focuses the next item, else the previous one, else none.
    editor_.setFocus(item);
    //: The name of an undo step; %1 is the item's component type.
    editor_.removeItem(*item, QCoreApplication::translate("Document", "Delete %1").arg(type));
}

}  // namespace dw
