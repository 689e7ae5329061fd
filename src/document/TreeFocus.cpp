/*
 * Finds and focuses calendar sections by name, and works out where a new item goes from the
 * current focus. Before a focused node is trusted, its ancestors are walked up to check that it
 * belongs to this document.
 */
#include "document/TreeFocus.h"

#include <QCoreApplication>

#include "core/MessageSink.h"

namespace dw {

namespace {

// True when `node` lies in `doc` (a stale focus from another document is
// treated as no focus).
bool BelongsTo(const DocNode* node, const CalendarDocument& doc) {
    while (node && node->parent()) node = node->parent();
    // Walks to the topmost ancestor. Only a node whose root is this document's root counts, so a
    // null node or a node from another tree answers false.
    return node == &doc.root();
}

}  // namespace

bool FocusSection(CalendarDocument& doc, TreeFocus& focus, QStringView name, MessageSink& sink) {
    DocNode* section = FindSection(doc, name);
    if (!section) {
        sink.error(
            QCoreApplication::translate("Document", "%1 section not found").arg(name.toString()));
        return false;
    }
    focus.node = section;
    return true;
}

bool MakeSectionCurrent(CalendarDocument& doc, TreeFocus& focus, QStringView name,
                        MessageSink& sink) {
    // A focus that belongs to another document skips this shortcut and falls through to a fresh
    // search by name.
    if (focus.node && BelongsTo(focus.node, doc)) {
        const DocNode* current = focus.node->sectionNode();
        if (current && current->data.item == name) return true;
    }
    return FocusSection(doc, focus, name, sink);
}

InsertPosition ItemInsertPosition(const TreeFocus& focus) {
    if (!focus.node) return {};
    // A focused item, parameter or group member all resolve to their item, so the new item lands
    // right after it: an item at index 2 gives index 3 in the same section.
    if (DocNode* item = focus.node->itemNode()) return {item->parent(), item->index() + 1};
    // Only a level-0 node, a section, takes the first slot; any other focus without an item
    // answers the empty position.
    if (focus.node->level() == 0) return {focus.node, 0};
    return {};
}

}  // namespace dw
