/*
 * Tests the calendar document tree: the three fixed sections of a new document, node levels,
 * indexes and owners, and tree equality. It also covers how SetItemParameters turns rows into
 * plain parameters and groups and sets the disabled, label and remark fields. The remaining tests
 * cover the label table rebuilt from the Script section and how a tree focus picks a section and
 * an insert position. Each test builds its own CalendarDocument through AddItem and Rows, so no
 * state passes between tests, and the table-driven cases name themselves through SCOPED_TRACE.
 */
#include <gtest/gtest.h>

#include "DocumentTestSupport.h"
#include "TestSupport.h"
#include "core/MessageSink.h"
#include "document/ItemParameters.h"
#include "document/LabelTable.h"
#include "document/TreeFocus.h"

namespace dw {
namespace {

using test::AddItem;
using test::Rows;

// Collects the item text of each direct child in order, so one comparison checks both which
// children exist and their order; grandchildren are not visited.
QStringList ChildTexts(const DocNode& node) {
    QStringList out;
    for (int i = 0; i < node.childCount(); ++i) out << node.child(i)->data.item;
    return out;
}

// A new document holds exactly Defaults, Variables and Script at level 0 with no children, and
// clear() must bring a filled document back to that state as judged by the tree equality tested
// below.
TEST(DocumentTree, NewDocumentIsThreeEmptySectionsInOrder) {
    CalendarDocument doc;
    EXPECT_EQ(ChildTexts(doc.root()), QStringList({"Defaults", "Variables", "Script"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(doc.root().child(i)->hasChildren());
        EXPECT_EQ(doc.root().child(i)->level(), 0);
    }
    AddItem(doc, kScriptSection, "Text");
    doc.clear();
    EXPECT_EQ(doc, CalendarDocument());
}

// Section lookup matches the name exactly: a change of letter case or a trailing blank finds
// nothing and returns null.
TEST(DocumentTree, FindSectionIsCaseSensitive) {
    CalendarDocument doc;
    ASSERT_NE(FindSection(doc, u"Script"), nullptr);
    EXPECT_EQ(FindSection(doc, u"Script")->data.item, "Script");
    EXPECT_EQ(FindSection(doc, u"script"), nullptr);
    EXPECT_EQ(FindSection(doc, u"Script "), nullptr);
}

// Levels count from the sections at 0, so an item is 1, a group 2 and a group member 3. itemNode()
// climbs to the level-1 ancestor and sectionNode() to the level-0 one; a section has no item above
// it, so its itemNode() is null.
TEST(DocumentTree, LevelsIndexesAndOwners) {
    CalendarDocument doc;
    DocNode* first = AddItem(doc, kScriptSection, "Text", Rows({"Caption=x"}));
    DocNode* month = AddItem(doc, kScriptSection, "MonthCal", Rows({"Date:", "  Month=1"}));
    const DocNode* group = month->child(0);
    const DocNode* member = group->child(0);
    EXPECT_EQ(month->level(), 1);
    EXPECT_EQ(group->level(), 2);
    EXPECT_EQ(member->level(), 3);
    // month is the second item appended to Script, after first, so its index is 1.
    EXPECT_EQ(month->index(), 1);
    EXPECT_EQ(member->itemNode(), month);
    EXPECT_EQ(member->sectionNode(), FindSection(doc, kScriptSection));
    EXPECT_EQ(month->sectionNode()->itemNode(), nullptr);

    // Node identity survives changes elsewhere in the tree and moving the
    // whole document.
    FindSection(doc, kScriptSection)->insertChild(0, "Line");
    // Inserting a node at 0 moves first from index 0 to 1, while the pointer held since AddItem
    // still names the same node.
    EXPECT_EQ(first->index(), 1);
    CalendarDocument moved = std::move(doc);
    // After the move, child 1 of Script is still the very object held before, so moving a document
    // keeps node addresses.
    EXPECT_EQ(FindSection(moved, kScriptSection)->child(1), first);
}

// Equality compares each node's record (item text, disabled, label, remark) and the tree shape.
// Identical parameters compare equal, while a different caption, or a changed xlabel alone, makes
// the trees unequal.
TEST(DocumentTree, SameTreeComparesRecordsAndShape) {
    auto build = [](const char* caption) {
        CalendarDocument doc;
        AddItem(doc, kScriptSection, "Text", Rows({caption, "Label=L"}));
        return doc;
    };
    EXPECT_EQ(build("Caption=a"), build("Caption=a"));
    EXPECT_FALSE(build("Caption=a") == build("Caption=b"));
    CalendarDocument relabelled = build("Caption=a");
    FindSection(relabelled, kScriptSection)->child(0)->data.xlabel = "M";
    EXPECT_FALSE(relabelled == build("Caption=a"));
}

// A row ending in ':' opens a group child named without the colon. Member rows after it become its
// children, and a plain row closes it, so Height=90 lands on the item between the Date and Lines
// groups. Old=1 is gone afterwards, so setting parameters replaces the children rather than
// appending to them.
TEST(ItemParameters, SetItemParametersBuildsGroupsAndReplacesChildren) {
    CalendarDocument doc;
    DocNode* item = AddItem(doc, kScriptSection, "MonthCal", Rows({"Old=1"}));
    SetItemParameters(*item, Rows({"Date:", "  Month=[$current_month]", "  Year=2024", "Height=90",
                                   "Lines:", "  FrameWidth=0"}));
    EXPECT_EQ(ChildTexts(*item), QStringList({"Date", "Height=90", "Lines"}));
    EXPECT_EQ(ChildTexts(*item->child(0)), QStringList({"Month=[$current_month]", "Year=2024"}));
    EXPECT_EQ(ChildTexts(*item->child(2)), QStringList({"FrameWidth=0"}));
}

// A member row that follows a plain row has no open group to join, so it becomes a parameter of
// the item itself.
TEST(ItemParameters, MemberRowAfterPlainRowGoesToTheItem) {
    CalendarDocument doc;
    ItemRows rows = Rows({"Date:", "  Month=1", "Height=90"});
    rows.push_back({true, ParamKind::Text, "Stray", "x"});
    DocNode* item = AddItem(doc, kScriptSection, "MonthCal", rows);
    EXPECT_EQ(ChildTexts(*item), QStringList({"Date", "Height=90", "Stray=x"}));
}

TEST(ItemParameters, GroupRowMarkedAsMemberStillStartsAGroupOfTheItem) {
    // Nested groups could not be written to a file; a group row always opens
    // a group of the item.
    CalendarDocument doc;
    ItemRows rows = Rows({"Date:", "  Month=1"});
    rows.push_back({true, ParamKind::Group, "Inner", ""});
    rows.push_back({true, ParamKind::Text, "Year", "2024"});
    DocNode* item = AddItem(doc, kScriptSection, "MonthCal", rows);
    // Inner is a sibling of Date, and Year joins Inner rather than Date.
    EXPECT_EQ(ChildTexts(*item), QStringList({"Date", "Inner"}));
    EXPECT_EQ(ChildTexts(*item->child(1)), QStringList({"Year=2024"}));
}

// Only the first '=' splits name from value: Caption=a=b==c gives the name Caption and the value
// a=b==c.
TEST(ItemParameters, ValuesKeepEveryEqualsSignAfterTheFirst) {
    CalendarDocument doc;
    DocNode* item = AddItem(doc, kScriptSection, "Text", Rows({"Caption=a=b==c"}));
    EXPECT_EQ(ParameterName(item->child(0)->data.item), "Caption");
    EXPECT_EQ(ParameterValue(item->child(0)->data.item), "a=b==c");
}

// One row of the KeepInStepRule table: the section the item goes in, its parameter rows, and the
// record expected after SetItemParameters.
struct KeepInStepCase {
    const char* name;
    QStringView section;
    std::vector<const char*> rows;
    TTreeData expected;  // `item` is ignored
};

// Enabled=yes in any letter case keeps the item enabled, while No, 1, an empty value and ' yes'
// with a blank disable it; no Enabled at all keeps it enabled. Label and Remark are copied
// untrimmed. In Variables, Name also sets the label, and whichever of Name and Label comes later
// wins; in Script, Name does not. Parameter names here match exactly, so label, REMARK and enabled
// are ignored.
TEST(ItemParameters, KeepInStepRule) {
    const std::vector<KeepInStepCase> cases = {
        {"enabled yes", kScriptSection, {"Enabled=Yes"}, {{}, false, "", ""}},
        {"enabled YES", kScriptSection, {"Enabled=YES"}, {{}, false, "", ""}},
        {"enabled yEs", kScriptSection, {"Enabled=yEs"}, {{}, false, "", ""}},
        {"enabled No", kScriptSection, {"Enabled=No"}, {{}, true, "", ""}},
        {"enabled 1", kScriptSection, {"Enabled=1"}, {{}, true, "", ""}},
        {"enabled empty", kScriptSection, {"Enabled="}, {{}, true, "", ""}},
        {"enabled with blank", kScriptSection, {"Enabled= yes"}, {{}, true, "", ""}},
        {"no enabled parameter", kScriptSection, {"Caption=x"}, {{}, false, "", ""}},
        {"label and remark",
         kScriptSection,
         {"Label= top ", "Remark=r"},
         {{}, false, " top ", "r"}},
        {"name is no label in Script", kScriptSection, {"Name=x"}, {{}, false, "", ""}},
        {"variable name", kVariablesSection, {"Name=Title", "Remark=r"}, {{}, false, "Title", "r"}},
        {"later of name and label wins",
         kVariablesSection,
         {"Label=L", "Name=N"},
         {{}, false, "N", ""}},
        {"later of label and name wins",
         kVariablesSection,
         {"Name=N", "Label=L"},
         {{}, false, "L", ""}},
        {"names are exact",
         kScriptSection,
         {"label=x", "REMARK=y", "enabled=no"},
         {{}, false, "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarDocument doc;
        DocNode* item = AddItem(doc, c.section, "Item", Rows(c.rows));
        // The table leaves item empty; every item here is created as "Item", so that text is
        // filled in before the whole record is compared.
        TTreeData expected = c.expected;
        expected.item = "Item";
        EXPECT_EQ(item->data, expected);
    }
}

// Each call recomputes disabled, label and remark from the new rows alone, so fields whose
// parameters disappeared fall back to enabled, empty and empty.
TEST(ItemParameters, SettingParametersAgainResetsFieldsWhoseParameterIsGone) {
    CalendarDocument doc;
    DocNode* item =
        AddItem(doc, kScriptSection, "Text", Rows({"Enabled=No", "Label=L", "Remark=R"}));
    SetItemParameters(*item, Rows({"Caption=x"}));
    EXPECT_EQ(item->data, (TTreeData{"Text", false, "", ""}));
}

// Lookup ignores case and walks the children in tree order, entering each group before the item
// parameters after it. WIDTH therefore finds the Lines member 3 before the plain Width=4, and left
// finds Left=1 before the Date member LEFT=2. A group row never matches: found turns false and the
// value is empty.
TEST(ItemParameters, FindsParametersThroughGroupsIgnoringCase) {
    CalendarDocument doc;
    DocNode* item = AddItem(
        doc, kScriptSection, "MonthCal",
        Rows({"Left=1", "Date:", "  Month=5", "  LEFT=2", "Lines:", "  Width=3", "Width=4"}));
    bool found = false;
    EXPECT_EQ(ItemParameterValue(*item, u"month", &found), "5");
    EXPECT_TRUE(found);
    EXPECT_EQ(ItemParameterValue(*item, u"left"), "1");   // first match
    EXPECT_EQ(ItemParameterValue(*item, u"WIDTH"), "3");  // group member comes first
    EXPECT_EQ(ItemParameterValue(*item, u"Date", &found), "");
    EXPECT_FALSE(found);  // a group is not a parameter
    EXPECT_EQ(FindItemParameter(*item, u"missing"), nullptr);
    // Month lies in child 1 (Date) as member 0, because Left=1 is child 0.
    EXPECT_EQ(FindItemParameter(*item, u"Month"), item->child(1)->child(0));
}

// Only Script items are scanned, so the Name in Variables is skipped. Labels made only of blanks
// are dropped, and the rest are kept untrimmed in tree order, duplicates included. The stale entry
// shows the table is emptied first, each rebuilt entry starts with counter 0, and the return value
// is the number of entries.
TEST(LabelTable, CollectsNonBlankScriptLabelsInOrder) {
    CalendarDocument doc;
    AddItem(doc, kVariablesSection, "User", Rows({"Name=NotALabel"}));
    DocNode* top = AddItem(doc, kScriptSection, "Text", Rows({"Label=Top"}));
    AddItem(doc, kScriptSection, "Text", Rows({"Label=   "}));
    AddItem(doc, kScriptSection, "Line");
    DocNode* padded = AddItem(doc, kScriptSection, "Jump", Rows({"Label= Loop "}));
    DocNode* again = AddItem(doc, kScriptSection, "Text", Rows({"Label=Top"}));

    LabelTable labels = {{"stale", nullptr, 7}};
    EXPECT_EQ(RebuildLabelTable(doc, labels), 3);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].xlabel, "Top");
    EXPECT_EQ(labels[0].node, top);
    EXPECT_EQ(labels[1].xlabel, " Loop ");  // kept untrimmed
    EXPECT_EQ(labels[1].node, padded);
    EXPECT_EQ(labels[2].node, again);  // duplicates are all entered
    for (const auto& rec : labels) EXPECT_EQ(rec.counter, 0);
}

// find returns the node of the first entry whose text matches exactly, so the second Top is never
// found, and a change of case, trimming or a trailing blank all miss. After clear nothing is
// found.
TEST(LabelTable, FindsTheFirstItemOfALabelExactly) {
    CalendarDocument doc;
    DocNode* first = AddItem(doc, kScriptSection, "Text", Rows({"Label=Top"}));
    AddItem(doc, kScriptSection, "Text", Rows({"Label=Top"}));
    DocNode* padded = AddItem(doc, kScriptSection, "Jump", Rows({"Label= Loop "}));
    LabelTable labels;
    RebuildLabelTable(doc, labels);
    EXPECT_EQ(labels.find("Top"), first);
    EXPECT_EQ(labels.find(" Loop "), padded);
    for (const char* missing : {"top", "Loop", "", "Top "})
        EXPECT_EQ(labels.find(missing), nullptr);
    labels.clear();
    EXPECT_EQ(labels.find("Top"), nullptr);
}

// Removing child 2 deletes Script; a rebuild then just empties the table and returns 0.
TEST(LabelTable, DocumentWithoutScriptHasNoLabels) {
    CalendarDocument doc;
    doc.root().removeChild(2);
    LabelTable labels = {{"stale", nullptr, 0}};
    EXPECT_EQ(RebuildLabelTable(doc, labels), 0);
    EXPECT_TRUE(labels.empty());
}

// FocusSection moves the focus to the named section and returns true. When the section is missing
// it returns false, leaves the focus where it was and posts exactly one error to the sink.
TEST(TreeFocus, FocusSectionReportsAMissingSection) {
    CalendarDocument doc;
    TreeFocus focus;
    RecordingMessageSink sink;
    EXPECT_TRUE(FocusSection(doc, focus, u"Variables", sink));
    EXPECT_EQ(focus.node, FindSection(doc, kVariablesSection));

    doc.root().removeChild(2);
    EXPECT_FALSE(FocusSection(doc, focus, u"Script", sink));
    EXPECT_EQ(focus.node, FindSection(doc, kVariablesSection));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(sink.messages[0].text, "Script section not found");
}

// After MakeSectionCurrent, ItemInsertPosition places a new item right after the focused item,
// climbing from a parameter, group or member to that item; a has index 0, so the position is 1.
// With the section itself, nothing, or a node of another section focused, the position is index 0
// of Script.
TEST(TreeFocus, NewItemsGoAfterTheFocusedItemOrFirstInTheSection) {
    CalendarDocument doc;
    DocNode* script = FindSection(doc, kScriptSection);
    DocNode* a = AddItem(doc, kScriptSection, "A", Rows({"P=1", "G:", "  M=2"}));
    AddItem(doc, kScriptSection, "B");
    DocNode* user = AddItem(doc, kVariablesSection, "User", Rows({"Name=x"}));

    struct Case {
        const char* name;
        DocNode* focused;
        const char* section;
        DocNode* expectedParent;
        int expectedIndex;
    };
    const std::vector<Case> cases = {
        {"section focused", script, "Script", script, 0},
        {"item focused", a, "Script", script, 1},
        {"parameter focused", a->child(0), "Script", script, 1},
        {"group member focused", a->child(1)->child(0), "Script", script, 1},
        {"group focused", a->child(1), "Script", script, 1},
        {"other section: focus moves to the section", user, "Script", script, 0},
        {"nothing focused", nullptr, "Script", script, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessageSink sink;
        // Each case gets its own focus and sink so nothing carries over; the empty sink afterwards
        // shows that switching sections posted no message.
        TreeFocus focus{c.focused};
        ASSERT_TRUE(MakeSectionCurrent(doc, focus, QString::fromLatin1(c.section), sink));
        const InsertPosition at = ItemInsertPosition(focus);
        EXPECT_EQ(at.parent, c.expectedParent);
        EXPECT_EQ(at.index, c.expectedIndex);
        EXPECT_TRUE(sink.messages.empty());
    }
}

}  // namespace
}  // namespace dw
