/*
 * Exercises CalendarEditor, which applies undoable edits to a CalendarSession's document while
 * keeping the session's label table, user-variable table and focus in step with the tree. The
 * Editor fixture builds a small calendar with AddItem and calls rebuildTables. It then creates the
 * editor over the session and registers a Recorder that logs every observer call. Tests edit
 * through the editor, step through its undo stack and compare the document's Dump text. After each
 * step they check that the tables and focus still point at nodes inside the tree. Later tests
 * cover tentative previews, option values, saving, loading and node paths.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DocumentTestSupport.h"
#include "TestSupport.h"
#include "core/MessageSink.h"
#include "document/CalendarEditor.h"
#include "document/Variables.h"

using namespace dw;
using dw::test::AddItem;
using dw::test::Dump;
using dw::test::Rows;

namespace {

// Collects the item text of each direct child in order, so a test can compare an item's parameter
// rows.
QStringList ChildTexts(const DocNode& node) {
    QStringList texts;
    for (int i = 0; i < node.childCount(); ++i) texts << node.child(i)->data.item;
    return texts;
}

// Records what observers are told, in order.
struct Recorder : EditObserver {
    // Each entry holds "about" or "changed", the change kind as a number and the row.
    QStringList events;
    int states = 0;
    bool lastModified = false;
    CalendarEditor* editor = nullptr;
    void aboutToChange(const EditChange& c) override {
        events << QStringLiteral("about %1 %2").arg(int(c.kind)).arg(c.row);
    }
    void changed(const EditChange& c) override {
        events << QStringLiteral("changed %1 %2").arg(int(c.kind)).arg(c.row);
    }
    // Counts state notifications and keeps the modified flag as it was when told, so a test can
    // see what the last notification reported.
    void stateChanged(bool) override {
        ++states;
        lastModified = editor->modified();
    }
    void focusChanged() override { ++focusChanges; }
    int focusChanges = 0;
};

// A calendar with a user variable, a labelled jump target and a jump, the
// tables built and the editor over it.
class Editor : public ::testing::Test {
  protected:
    // The Text item carries the label Top, which the Jump targets, and Line carries End. The
    // Jump's empty Label adds no entry, so the label table holds two. The user variable's Current
    // row becomes its table entry's varnode.
    void SetUp() override {
        CalendarDocument& doc = session.document;
        AddItem(doc, kVariablesSection, "User",
                Rows({"Name=Title", "Type=Text", "Description=d", "Default=Plain", "Current=Fancy",
                      "Remark="}));
        AddItem(doc, kScriptSection, "Text",
                Rows({"Caption=one", "Position:", "  Left=10", "  Top=20", "Label=Top",
                      "Enabled=yes"}));
        AddItem(doc, kScriptSection, "Jump",
                Rows({"Target=Top", "Conditional=No", "Label=", "Enabled=yes"}));
        AddItem(doc, kScriptSection, "Line", Rows({"Label=End", "Enabled=yes"}));
        session.rebuildTables();
        editor = std::make_unique<CalendarEditor>(session);
        recorder.editor = editor.get();
        editor->addObserver(&recorder);
    }

    DocNode* script() { return FindSection(session.document, kScriptSection); }
    DocNode* variables() { return FindSection(session.document, kVariablesSection); }
    // The tables must point at live nodes of the document after every step.
    void expectTablesLive() {
        for (const TLabelRec& label : session.labels) {
            ASSERT_NE(label.node, nullptr);
            EXPECT_EQ(label.node->data.xlabel, label.xlabel);
            EXPECT_EQ(label.node->sectionNode(), script());
        }
        for (const TUserVarRec& user : session.users) {
            if (!user.varnode) continue;
            EXPECT_EQ(ParameterName(user.varnode->data.item), "Current");
            EXPECT_EQ(user.varnode->sectionNode(), variables());
        }
        if (session.focus.node) {
            // A focus node that has been cut out of the tree would have no parent.
            EXPECT_EQ(session.focus.node->parent() != nullptr, true);
        }
    }

    CalendarSession session;
    std::unique_ptr<CalendarEditor> editor;
    Recorder recorder;
};

// Each step runs on the document exactly as the previous step left it after redo, so the steps
// build on one another.
TEST_F(Editor, EveryKindOfEditUndoesAndRedoes) {
    const QString original = Dump(session.document);
    struct Step {
        const char* name;
        std::function<void()> edit;
    };
    // By the parameter step the list reads Jump, the copied Text, Rectangle, Line. So child(1) is
    // the copy, and the lower-case "left" still changes Left=10 inside its Position group.
    const std::vector<Step> steps = {
        {"insert",
         [&] { editor->insertItem(*script(), 1, "Rectangle", Rows({"Label=Box"}), "Add"); }},
        {"copy", [&] { editor->insertCopy(*script()->child(0), 1, "Copy"); }},
        {"remove target", [&] { editor->removeItem(*script()->child(0), "Delete"); }},
        {"move", [&] { editor->moveItem(*script()->child(2), 0, "Move up"); }},
        {"rows",
         [&] {
             editor->setItemRows(*script()->child(0), Rows({"Caption=two", "Label=Top2"}),
                                 "Modify");
         }},
        {"parameter",
         [&] { editor->setParameterValue(*script()->child(1), u"left", "55", "Left"); }},
        {"option",
         [&] { editor->setParameterValue(*variables()->child(0), u"Current", "Other", "Option"); }},
        {"reset options", [&] { editor->resetUserVariables("Reset default options"); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Focus deep inside the item the step works on, so that a dangling
        // focus would show under the sanitizers.
        session.focus.node = script()->child(0)->lastChild();
        const QString before = Dump(session.document);
        step.edit();
        const QString after = Dump(session.document);
        EXPECT_NE(before, after);
        EXPECT_TRUE(editor->modified());
        expectTablesLive();

        editor->undoStack().undo();
        EXPECT_EQ(Dump(session.document), before);
        expectTablesLive();
        // Reading through the focus pointer after undo lets a sanitizer report a freed node.
        if (session.focus.node) (void)session.focus.node->data.item.size();

        editor->undoStack().redo();
        EXPECT_EQ(Dump(session.document), after);
        expectTablesLive();
        if (session.focus.node) (void)session.focus.node->data.item.size();
    }
    // All the way back is the calendar as it was, unmodified.
    while (editor->undoStack().canUndo()) editor->undoStack().undo();
    EXPECT_EQ(Dump(session.document), original);
    // Undoing back to the start returns to the clean index, so both the editor and its last state
    // notification report unmodified.
    EXPECT_FALSE(editor->modified());
    EXPECT_FALSE(recorder.lastModified);
}

// The labels are Top and End. New rows for the Line item rename End to Bottom in place rather than
// adding a third entry.
TEST_F(Editor, TablesFollowEachEdit) {
    ASSERT_EQ(session.labels.size(), 2u);
    editor->setItemRows(*script()->child(2), Rows({"Label=Bottom", "Enabled=yes"}), "Modify");
    ASSERT_EQ(session.labels.size(), 2u);
    EXPECT_EQ(session.labels[1].xlabel, "Bottom");

    editor->setParameterValue(*variables()->child(0), u"Current", "Chosen", "Option");
    EXPECT_EQ(session.users[0].varcurrent, "Chosen");

    // Reset writes the Default value, Plain, back into Current, both in the table and in the
    // node's text.
    editor->resetUserVariables("Reset default options");
    EXPECT_EQ(session.users[0].varcurrent, "Plain");
    EXPECT_EQ(session.users[0].varnode->data.item, "Current=Plain");
    // Nothing to reset is no undo step.
    const int steps = editor->undoStack().count();
    editor->resetUserVariables("Reset default options");
    EXPECT_EQ(editor->undoStack().count(), steps);

    // This undoes the reset and brings back the value set by hand.
    editor->undoStack().undo();
    EXPECT_EQ(session.users[0].varcurrent, "Chosen");
}

// Enabled=no marks the item disabled, and a new Name renames the variable's label. Both records
// are derived from the parameters, and both are restored by undo.
TEST_F(Editor, RecordsFollowTheirParameters) {
    editor->setParameterValue(*script()->child(0), u"Enabled", "no", "Disable");
    EXPECT_TRUE(script()->child(0)->data.disabled);
    editor->setParameterValue(*variables()->child(0), u"Name", "Heading", "Rename");
    EXPECT_EQ(variables()->child(0)->data.xlabel, "Heading");
    editor->undoStack().undo();
    editor->undoStack().undo();
    EXPECT_FALSE(script()->child(0)->data.disabled);
    EXPECT_EQ(variables()->child(0)->data.xlabel, "Title");
}

// Each call would leave the document as it is: the same caption, a parameter the item lacks,
// identical rows, and a move to the item's own index. None of them may push a command or send a
// state notification.
TEST_F(Editor, UnchangedValuesAreNoUndoStep) {
    editor->setParameterValue(*script()->child(0), u"Caption", "one", "Same");
    editor->setParameterValue(*script()->child(0), u"Missing", "x", "Missing");
    editor->setItemRows(*script()->child(2), Rows({"Label=End", "Enabled=yes"}), "Same rows");
    editor->moveItem(*script()->child(1), 1, "Nowhere");
    EXPECT_EQ(editor->undoStack().count(), 0);
    EXPECT_FALSE(editor->modified());
    EXPECT_EQ(recorder.states, 0);
}

// Focus starts inside the Jump, so removing the Jump must move it off the removed subtree.
// Removing the last item falls back to the previous one, Text. Removing the only item leaves no
// focus and, with the labelled Text gone, an empty label table.
TEST_F(Editor, DeletingTheFocusedItemFocusesANeighbour) {
    // Next sibling, else the previous one, else nothing.
    session.focus.node = script()->child(1)->child(0);
    editor->removeItem(*script()->child(1), "Delete");
    EXPECT_EQ(session.focus.node, script()->child(1));
    EXPECT_EQ(session.focus.node->data.item, "Line");

    editor->removeItem(*script()->child(1), "Delete");
    EXPECT_EQ(session.focus.node, script()->child(0));

    editor->removeItem(*script()->child(0), "Delete");
    EXPECT_EQ(session.focus.node, nullptr);
    EXPECT_TRUE(session.labels.empty());

    // Undo brings each back and focuses it.
    editor->undoStack().undo();
    EXPECT_EQ(session.focus.node, script()->child(0));
    EXPECT_EQ(session.labels.size(), 1u);
}

// VariableItemRows turns the fields into parameter rows and joins the picklist with '|'. Inserting
// the item focuses it, tells the observers and adds a second entry to the user table.
TEST_F(Editor, NewAndChangedVariablesAreFocusedAndAnnounced) {
    VariableFields f;
    f.name = "Colour";
    f.type = "Picklist";
    f.picklist = {"Red", "Green", "Blue"};
    f.description = "Colour of the title";
    f.defaultValue = "Red";
    f.current = "Blue";
    f.remark = "a choice";
    editor->setFocus(variables()->child(0));
    const int announced = recorder.focusChanges;
    DocNode* item = editor->insertItem(*variables(), 1, "User",
                                       VariableItemRows(VariableKind::User, f), "Add User");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(editor->focus(), item);
    EXPECT_GT(recorder.focusChanges, announced);
    EXPECT_EQ(ChildTexts(*item),
              QStringList({"Name=Colour", "Type=Picklist", "Picklist=Red|Green|Blue",
                           "Description=Colour of the title", "Default=Red", "Current=Blue",
                           "Remark=a choice"}));
    EXPECT_EQ(item->data.xlabel, "Colour");
    EXPECT_EQ(item->data.remark, "a choice");
    EXPECT_EQ(VariableFieldsOf(*item).picklist, f.picklist);
    ASSERT_EQ(session.users.size(), 2u);
    EXPECT_EQ(session.users[1].varname, "Colour");

    // A type other than Picklist writes no Picklist parameter; undo puts the
    // old name back in the record and the table.
    f.type = "Text";
    f.name = "Heading";
    editor->setItemRows(*item, VariableItemRows(VariableKind::User, f), "Modify User");
    // The six rows are Name, Type, Description, Default, Current and Remark, with no Picklist row.
    EXPECT_EQ(item->childCount(), 6);
    EXPECT_EQ(item->data.xlabel, "Heading");
    EXPECT_EQ(session.users[1].varname, "Heading");
    editor->undoStack().undo();
    EXPECT_EQ(variables()->child(1)->data.xlabel, "Colour");
    EXPECT_EQ(session.users[1].varname, "Colour");

    // Focusing the focused node again is no news; another node is.
    const int before = recorder.focusChanges;
    editor->setFocus(editor->focus());
    EXPECT_EQ(recorder.focusChanges, before);
    editor->setFocus(script());
    EXPECT_EQ(recorder.focusChanges, before + 1);
    EXPECT_EQ(editor->focus(), script());
}

// The focus is two levels down, inside the Position group. After the move it must be the same
// parameter, now under the item at index 2.
TEST_F(Editor, MovingKeepsTheFocusInsideTheItem) {
    session.focus.node = script()->child(0)->child(1)->child(1);  // Top=20 in the group
    editor->moveItem(*script()->child(0), 2, "Move down");
    ASSERT_NE(session.focus.node, nullptr);
    EXPECT_EQ(session.focus.node->data.item, "Top=20");
    EXPECT_EQ(session.focus.node->itemNode(), script()->child(2));
}

// Inserting at row 3, after the three items, and then undoing gives one about/changed pair each,
// both at row 3 and each with its own kind. Each also flips the modified state, hence two state
// notifications.
TEST_F(Editor, ObserversHearAboutAndChangedAroundEachEdit) {
    editor->insertItem(*script(), 3, "Ellipse", {}, "Add");
    editor->undoStack().undo();
    EXPECT_EQ(recorder.events,
              QStringList({"about 1 3", "changed 1 3", "about 2 3", "changed 2 3"}));
    EXPECT_EQ(recorder.states, 2);
}

// The last argument of an edit names its undo step, which is shown as both the undo and the redo
// text.
TEST_F(Editor, UndoStepsCarryTheActionName) {
    editor->insertItem(*script(), 0, "Text", {}, "Add Text");
    EXPECT_EQ(editor->undoStack().undoText(), "Add Text");
    editor->undoStack().undo();
    EXPECT_EQ(editor->undoStack().redoText(), "Add Text");
}

// Saving marks the current undo index as clean. Undo away from it is modified, and redo back to it
// is clean again.
TEST_F(Editor, SavingMakesTheStateClean) {
    QTemporaryDir dir;
    RecordingMessageSink sink;
    editor->insertItem(*script(), 0, "Text", {}, "Add");
    ASSERT_TRUE(editor->save(dir.filePath("a.dw2"), sink));
    EXPECT_FALSE(editor->modified());
    EXPECT_EQ(session.path, dir.filePath("a.dw2"));

    editor->undoStack().undo();
    EXPECT_TRUE(editor->modified());
    editor->undoStack().redo();
    EXPECT_FALSE(editor->modified());

    // A failed save keeps the mark and the path.
    editor->undoStack().undo();
    // The folder "missing" does not exist in the temporary folder, so the file cannot be created.
    EXPECT_FALSE(editor->save(dir.filePath("missing/b.dw2"), sink));
    EXPECT_TRUE(editor->modified());
    EXPECT_EQ(session.path, dir.filePath("a.dw2"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.startsWith("Error creating "));
}

// Saves first so a readable file exists, then makes one edit so the history is not empty.
TEST_F(Editor, NewAndLoadClearTheHistory) {
    QTemporaryDir dir;
    RecordingMessageSink sink;
    const QString path = dir.filePath("b.dw2");
    ASSERT_TRUE(editor->save(path, sink));
    editor->insertItem(*script(), 0, "Text", Rows({"Caption=x"}), "Add");
    session.focus.node = script()->child(0)->child(0);

    // A file that cannot be read changes nothing.
    EXPECT_FALSE(editor->load(dir.filePath("none.dw2"), sink));
    EXPECT_TRUE(editor->modified());
    EXPECT_EQ(editor->undoStack().count(), 1);

    bool applied = false;
    // The callback runs during the load with the new path already set.
    ASSERT_TRUE(editor->load(path, sink, [&](CalendarSession& s) {
        applied = true;
        EXPECT_EQ(s.path, path);
    }));
    EXPECT_TRUE(applied);
    EXPECT_FALSE(editor->modified());
    EXPECT_EQ(editor->undoStack().count(), 0);
    // After a load the focus rests on the Script section, not on the node focused before.
    EXPECT_EQ(session.focus.node, script());
    expectTablesLive();

    // newCalendar also drops the history, path, labels and items, and focuses the empty Script
    // section.
    editor->newCalendar();
    EXPECT_EQ(editor->undoStack().count(), 0);
    EXPECT_EQ(script()->childCount(), 0);
    EXPECT_TRUE(session.labels.empty());
    EXPECT_TRUE(session.path.isEmpty());
    EXPECT_EQ(session.focus.node, script());
}

// PathOf lists child indices from the root. Script is section 2 after Defaults and Variables, then
// come item 0, group A at 0 and C at 1. NodeAt follows such a path back, gives nullptr for an
// index out of range or negative, and gives the root for an empty path.
TEST(NodePaths, FindTheSameNodeAgain) {
    CalendarDocument doc;
    DocNode* item = AddItem(doc, kScriptSection, "Text", Rows({"A:", "  B=1", "  C=2"}));
    const DocNode* c = item->child(0)->child(1);
    EXPECT_EQ(PathOf(*c), (NodePath{2, 0, 0, 1}));
    EXPECT_EQ(NodeAt(doc, PathOf(*c)), c);
    EXPECT_EQ(NodeAt(doc, {2, 5}), nullptr);
    EXPECT_EQ(NodeAt(doc, {-1}), nullptr);
    EXPECT_EQ(NodeAt(doc, {}), &doc.root());
}

}  // namespace

// Tentative rows change the document and the label table at once, but push no undo step and leave
// the state clean. A second call replaces the first, and dropTentative restores the tree as it
// was.
TEST_F(Editor, TentativeChangesShowWithoutAnUndoStep) {
    const QString original = Dump(session.document);
    DocNode* text = script()->child(0);
    session.focus.node = text->child(1)->child(0);  // Left=10 in the group
    editor->showTentativeRows(*text, Rows({"Caption=preview", "Label=Shown"}));
    EXPECT_EQ(text->data.xlabel, "Shown");
    EXPECT_EQ(session.labels[0].xlabel, "Shown");
    editor->showTentativeRows(*text, Rows({"Caption=again", "Label=Again"}));
    EXPECT_EQ(editor->undoStack().count(), 0);
    EXPECT_FALSE(editor->modified());
    editor->dropTentative();
    EXPECT_EQ(Dump(session.document), original);
    expectTablesLive();

    // A new item shown while its editor is open, gone on Cancel.
    editor->showTentativeItem(*script(), 1, "Ellipse", Rows({"Label=Round"}));
    EXPECT_EQ(script()->child(1)->data.item, "Ellipse");
    // Showing again at the same place replaces the shown item, so the count stays at four rather
    // than five.
    editor->showTentativeItem(*script(), 1, "Ellipse", Rows({"Label=Rounder"}));
    EXPECT_EQ(script()->childCount(), 4);
    EXPECT_EQ(script()->child(1)->data.xlabel, "Rounder");
    editor->dropTentative();
    EXPECT_EQ(Dump(session.document), original);

    // On OK the real edit follows and is one undo step.
    editor->showTentativeRows(*text, Rows({"Caption=x"}));
    // The real edit replaces the preview, so undoing it returns to the original rather than to the
    // preview.
    editor->setItemRows(*text, Rows({"Caption=kept"}), "Modify");
    EXPECT_EQ(editor->undoStack().count(), 1);
    editor->undoStack().undo();
    EXPECT_EQ(Dump(session.document), original);
}

TEST_F(Editor, OptionValuesAreSavedEvenWithoutACurrentParameter) {
    AddItem(session.document, kVariablesSection, "User",
            Rows({"Name=Photo", "Type=Image", "Description=d", "Default=a.jpg", "Remark="}));
    session.rebuildTables();
    ASSERT_EQ(session.users.size(), 2u);
    ASSERT_EQ(session.users[1].varnode, nullptr);

    editor->setUserVariable(1, "b.jpg", "Photo");
    ASSERT_NE(session.users[1].varnode, nullptr);
    EXPECT_EQ(session.users[1].varcurrent, "b.jpg");
    // Stored after Default, where a new item has it.
    EXPECT_EQ(variables()->child(1)->child(4)->data.item, "Current=b.jpg");

    editor->setUserVariable(0, "Other", "Title");
    EXPECT_EQ(session.users[0].varcurrent, "Other");
    editor->setUserVariable(7, "nobody", "None");
    EXPECT_EQ(editor->undoStack().count(), 2);

    QTemporaryDir dir;
    RecordingMessageSink sink;
    ASSERT_TRUE(editor->save(dir.filePath("o.dw2"), sink));
    CalendarSession reloaded;
    ASSERT_TRUE(reloaded.load(dir.filePath("o.dw2"), sink));
    EXPECT_EQ(reloaded.users[1].varcurrent, "b.jpg");
}
