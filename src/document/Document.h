#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <memory>
#include <vector>

namespace dw {

// The record every node of a calendar document carries. Only item nodes use
// the last three fields; they mirror the item's Enabled, Label (or, for
// variables, Name) and Remark parameters so the tree can show them.
struct TTreeData {
    QString item;           // section name, item type, "Name=Value" or group name
    bool disabled = false;  // the item's Enabled value is not "yes"
    QString xlabel;         // the item's label, or a variable's name
    QString remark;         // the item's remark

    bool operator==(const TTreeData&) const = default;
};

// One node of the document tree. A node owns its children; a node's address
// stays the same for as long as the node exists, so tables derived from the
// tree (labels, variables, jump targets) may keep pointers to nodes until the
// node is deleted.
//
// Levels: -1 the document's invisible root, 0 a section, 1 an item, 2 a
// parameter or a group, 3 a group member.
class DocNode {
  public:
    explicit DocNode(QString item = {}) { data.item = std::move(item); }
    DocNode(const DocNode&) = delete;
    DocNode& operator=(const DocNode&) = delete;

    TTreeData data;

    DocNode* parent() { return parent_; }
    const DocNode* parent() const { return parent_; }
    int level() const;
    // Position among the parent's children (0 for the root).
    int index() const;

    int childCount() const { return static_cast<int>(children_.size()); }
    bool hasChildren() const { return !children_.empty(); }
    DocNode* child(int i) { return children_[static_cast<size_t>(i)].get(); }
    const DocNode* child(int i) const { return children_[static_cast<size_t>(i)].get(); }
    DocNode* lastChild() { return children_.empty() ? nullptr : children_.back().get(); }
    const DocNode* lastChild() const {
        return children_.empty() ? nullptr : children_.back().get();
    }

    // Adds a child with the text `item` and answers it.
    DocNode* appendChild(QString item);
    // Inserts a child at `index` (clamped to 0..childCount()) and answers it.
    DocNode* insertChild(int index, QString item);
    // Deletes the child at `index` with everything below it.
    void removeChild(int index);
    // Detaches the child at `index` with everything below it (null for an
    // index out of range), and puts a detached node back at `index` (clamped
    // to 0..childCount()); the nodes keep their addresses.
    std::unique_ptr<DocNode> takeChild(int index);
    DocNode* insertChild(int index, std::unique_ptr<DocNode> node);
    void clearChildren() { children_.clear(); }

    // The item node this node belongs to (itself for an item), or null for
    // sections and the root.
    DocNode* itemNode();
    const DocNode* itemNode() const;
    // The section this node belongs to (itself for a section), or null for the
    // root.
    DocNode* sectionNode();
    const DocNode* sectionNode() const;

  private:
    const DocNode* ancestorAtLevel(int level) const;

    DocNode* parent_ = nullptr;
    std::vector<std::unique_ptr<DocNode>> children_;
};

// The three sections, in their fixed order.
inline constexpr QStringView kDefaultsSection = u"Defaults";
inline constexpr QStringView kVariablesSection = u"Variables";
inline constexpr QStringView kScriptSection = u"Script";
inline constexpr std::array<QStringView, 3> kSectionNames{kDefaultsSection, kVariablesSection,
                                                          kScriptSection};

// A calendar design: the sections Defaults, Variables and Script under an
// invisible root, their items and the items' parameters. Movable (nodes keep
// their addresses), not copyable.
class CalendarDocument {
  public:
    // A new document: the three sections, empty.
    CalendarDocument();
    CalendarDocument(CalendarDocument&&) noexcept = default;
    CalendarDocument& operator=(CalendarDocument&&) noexcept = default;

    DocNode& root() { return *root_; }
    const DocNode& root() const { return *root_; }

    // Back to a new document; every node pointer into it becomes invalid.
    void clear();

  private:
    std::unique_ptr<DocNode> root_;
};

// The section whose text is exactly `name` (case-sensitive), or null.
DocNode* FindSection(CalendarDocument& doc, QStringView name);
const DocNode* FindSection(const CalendarDocument& doc, QStringView name);

// Same texts, records and shape below both nodes (node identity aside).
bool SameTree(const DocNode& a, const DocNode& b);
inline bool operator==(const CalendarDocument& a, const CalendarDocument& b) {
    return SameTree(a.root(), b.root());
}

// A parameter node's text is Name=Value, split at the first "=": names never
// hold "=", values may. A text without "=" is all name.
QString ParameterName(const QString& text);
QString ParameterValue(const QString& text);

}  // namespace dw
