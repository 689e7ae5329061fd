/*
 * Maintains the calendar document's tree. Nodes own their children through unique_ptr, so
 * inserting, detaching and reinserting move ownership without moving nodes. Each node's parent
 * pointer is set on insert and cleared on take. Levels are counted along the parent chain, and
 * itemNode and sectionNode walk up to levels 1 and 0. CalendarDocument builds a fresh root with
 * the three sections, and FindSection, SameTree and the parameter-text splitters read the tree
 * without changing it.
 */
#include "document/Document.h"

#include <algorithm>
#include <utility>

#include "core/FlatXml.h"

namespace dw {

int DocNode::level() const {
    // The count starts at -1 so that the root, which has no parent, is level -1 and a section,
    // with one parent, is level 0.
    int level = -1;
    for (const DocNode* p = parent_; p; p = p->parent_) ++level;
    return level;
}

int DocNode::index() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    // This is a linear search by address among the siblings, so its cost grows with the number of
    // siblings.
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

DocNode* DocNode::appendChild(QString item) {
    return insertChild(childCount(), std::move(item));
}

DocNode* DocNode::insertChild(int index, QString item) {
    // An index past the end appends, and a negative one prepends.
    index = std::clamp(index, 0, childCount());
    auto node = std::make_unique<DocNode>(std::move(item));
    node->parent_ = this;
    DocNode* raw = node.get();
    children_.insert(children_.begin() + index, std::move(node));
    return raw;
}

void DocNode::removeChild(int index) {
    if (index < 0 || index >= childCount()) return;
    // Erasing the owning pointer destroys the whole subtree, so every pointer into it becomes
    // invalid; an out-of-range index is ignored.
    children_.erase(children_.begin() + index);
}

std::unique_ptr<DocNode> DocNode::takeChild(int index) {
    if (index < 0 || index >= childCount()) return nullptr;
    std::unique_ptr<DocNode> node = std::move(children_[static_cast<size_t>(index)]);
    children_.erase(children_.begin() + index);
    // The parent is cleared so that a detached node reports level -1 and no item or section until
    // it is inserted again.
    node->parent_ = nullptr;
    return node;
}

DocNode* DocNode::insertChild(int index, std::unique_ptr<DocNode> node) {
    // A null node is ignored and answers null.
    if (!node) return nullptr;
    index = std::clamp(index, 0, childCount());
    node->parent_ = this;
    DocNode* raw = node.get();
    children_.insert(children_.begin() + index, std::move(node));
    return raw;
}

const DocNode* DocNode::ancestorAtLevel(int wanted) const {
    const DocNode* n = this;
    int level = n->level();
    // A node above the wanted level gets null, as does a negative level; a section (level 0)
    // asking for level 1 is one such case.
    if (wanted < 0 || level < wanted) return nullptr;
    // Walks up level minus wanted parents: a group member (level 3) asking for level 1 takes two
    // steps.
    for (; level > wanted; --level) n = n->parent_;
    return n;
}

DocNode* DocNode::itemNode() {
    return const_cast<DocNode*>(std::as_const(*this).itemNode());
}
const DocNode* DocNode::itemNode() const {
    return ancestorAtLevel(1);
}

DocNode* DocNode::sectionNode() {
    return const_cast<DocNode*>(std::as_const(*this).sectionNode());
}
const DocNode* DocNode::sectionNode() const {
    return ancestorAtLevel(0);
}

CalendarDocument::CalendarDocument() {
    clear();
}

void CalendarDocument::clear() {
    // Replacing root_ destroys the old tree, and the three sections are appended in kSectionNames
    // order.
    root_ = std::make_unique<DocNode>();
    for (QStringView name : kSectionNames) root_->appendChild(name.toString());
}

DocNode* FindSection(CalendarDocument& doc, QStringView name) {
    return const_cast<DocNode*>(FindSection(std::as_const(doc), name));
}

const DocNode* FindSection(const CalendarDocument& doc, QStringView name) {
    const DocNode& root = doc.root();
    for (int i = 0; i < root.childCount(); ++i)
        if (root.child(i)->data.item == name) return root.child(i);
    return nullptr;
}

bool SameTree(const DocNode& a, const DocNode& b) {
    // Compares all four record fields, then recurses child by child in order.
    if (a.data != b.data || a.childCount() != b.childCount()) return false;
    for (int i = 0; i < a.childCount(); ++i)
        if (!SameTree(*a.child(i), *b.child(i))) return false;
    return true;
}

QString ParameterName(const QString& text) {
    return FlatXml::lineName(text);
}

QString ParameterValue(const QString& text) {
    return FlatXml::lineValue(text);
}

}  // namespace dw
