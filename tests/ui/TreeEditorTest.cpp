/*
 * Tests the calendar tree's editing commands, the tree model that shows them and the Options page
 * that edits user variables, all over an in-memory CalendarSession. ScriptedEditors stands in for
 * the item dialogs: it records each call as one line and answers through a function the test may
 * swap. The Commands fixture fills a calendar, then builds the editor, the tree model (checked
 * after every change by Qt's model tester) and TreeCommands, in that order. Messages and yes/no
 * questions go to a RecordingMessageSink, whose queued answers stand for the user's replies. The
 * Options fixture shows an OptionsPage over three variables and opens value editors the way a
 * click does.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QUndoStack>
#include <deque>

#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "core/MessageSink.h"
#include "core/SettingsStore.h"
#include "document/CalendarFile.h"
#include "document/ComponentSchemas.h"
#include "document/TreeCommands.h"
#include "document/TreeFocus.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/ParamEditing.h"
#include "ui/editor/CalendarTreeModel.h"
#include "ui/editor/EditorPage.h"
#include "ui/editor/OptionsPage.h"

namespace dw {
namespace {

// Editors that answer from the test: each call is recorded and handed to
// the function set for its kind (OK with the rows as they are by default).
struct ScriptedEditors : ItemEditors {
    // One line per editor call, in call order, so tests compare the exact type, focus and help
    // topic or row count that was passed.
    QStringList calls;
    // The default answers OK and leaves the rows as they are. The `shown` callback lets a script
    // put its changed rows on the page before it answers.
    std::function<bool(ItemRows&, const std::function<void(const ItemRows&)>&)> script =
        [](ItemRows&, const auto&) { return true; };
    std::function<bool(ItemRows&)> defaults = [](ItemRows&) { return true; };
    // The default names the variable "Var", so an added User variable ends up with that name.
    std::function<bool(VariableFields&)> variable = [](VariableFields& f) {
        f.name = QStringLiteral("Var");
        return true;
    };

    // Records "type focus=name help=topic". An item added while a Defaults parameter has the focus
    // gives "Rectangle focus= help=RectangleRef": the focus name is empty.
    bool editScriptItem(const QString& type, ItemRows& rows, const QString& focusName,
                        const QString& helpTopic,
                        const std::function<void(const ItemRows&)>& shown) override {
        calls << QStringLiteral("%1 focus=%2 help=%3").arg(type, focusName, helpTopic);
        return script(rows, shown);
    }
    // The row count is logged before the script runs, so a new Information item logs "rows=0" even
    // if the script then fills in two rows.
    bool editDefaultsItem(const QString& type, ItemRows& rows, int focusPosition) override {
        calls
            << QStringLiteral("%1 focus=%2 rows=%3").arg(type).arg(focusPosition).arg(rows.size());
        return defaults(rows);
    }
    // Only the User kind prints as "User". Every other kind prints as "Local".
    bool editVariable(VariableKind kind, VariableFields& fields, const QString& originalName,
                      int focusPosition) override {
        calls << QStringLiteral("%1 original=%2 focus=%3")
                     .arg(kind == VariableKind::User ? "User" : "Local", originalName)
                     .arg(focusPosition);
        return variable(fields);
    }
};

// A one-row parameter list of kind Text with the given name and value.
ItemRows Row(const char* name, const char* value) {
    return {{false, ParamKind::Text, QString::fromLatin1(name), QString::fromLatin1(value)}};
}

// The commands over a calendar with a Printer default, a user variable and
// three Script items, watched by the tree model and Qt's model tester.
class Commands : public ::testing::Test {
  protected:
    // Fixture calendar: one Printer default, one User variable "Title", and Script items Text,
    // Line, MonthCal (indexes 0 to 2). The tables are rebuilt after the items go in and before the
    // editor is made over the session.
    void SetUp() override {
        CalendarDocument& doc = session.document;
        // Appends an item of `type` to the named section and sets its parameters, so each item has
        // parameter children the tests can focus.
        auto add = [&](QStringView section, const char* type, ItemRows rows) {
            SetItemParameters(*FindSection(doc, section)->appendChild(QString::fromLatin1(type)),
                              rows);
        };
        add(kDefaultsSection, "Printer", Row("Printer", "No change"));
        add(kVariablesSection, "User",
            VariableItemRows(VariableKind::User, {"Title", "Text", {}, "d", "Plain", "Plain", ""}));
        // The default rows for a new item of that type, as the commands would use them.
        add(kScriptSection, "Text", *NewItemRows(u"Text"));
        add(kScriptSection, "Line", *NewItemRows(u"Line"));
        add(kScriptSection, "MonthCal", *NewItemRows(u"MonthCal"));
        // Tests later read session.users and session.labels, so the tables are rebuilt here after
        // the document is filled.
        session.rebuildTables();
        editor = std::make_unique<CalendarEditor>(session);
        model = std::make_unique<CalendarTreeModel>(*editor, prefs);
        // With Fatal reporting, any inconsistent model signal during an edit or undo stops the
        // test at once.
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Confirmations, refusals and errors from the commands all reach `sink`. Item dialogs go
        // to `editors`.
        commands = std::make_unique<TreeCommands>(*editor, editors, sink);
    }

    DocNode* section(QStringView name) { return FindSection(session.document, name); }
    // The i-th item of the Script section, found again on every call, because edits can replace
    // nodes.
    DocNode* script(int i) { return section(kScriptSection)->child(i); }
    // The Script item types in tree order, the form most tests compare against.
    QStringList scriptTypes() {
        QStringList types;
        for (int i = 0; i < section(kScriptSection)->childCount(); ++i)
            types << script(i)->data.item;
        return types;
    }
    // The commands take the focus from editor->focus(), so a test sets it here before each call.
    void focus(DocNode* node) { editor->setFocus(node); }

    // Read by the tree model for section and remark colours.
    AppSettings prefs;
    CalendarSession session;
    std::unique_ptr<CalendarEditor> editor;
    std::unique_ptr<CalendarTreeModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    ScriptedEditors editors;
    RecordingMessageSink sink;
    std::unique_ptr<TreeCommands> commands;
};

// Add inserts after the focused item, or after the item owning the focused parameter, when that
// item is in the new item's own section. Focus in any other section puts the new item first in its
// own section.
TEST_F(Commands, AddGoesAfterTheFocusedItemOfItsOwnSection) {
    // A Defaults parameter focused: first in the Script section.
    focus(section(kDefaultsSection)->child(0)->child(0));
    commands->add("Rectangle", editor->focus());
    EXPECT_EQ(scriptTypes(), QStringList({"Rectangle", "Text", "Line", "MonthCal"}));
    EXPECT_EQ(session.focus.node, script(0));
    // The new item's dialog opens at once, and its focus name is empty.
    EXPECT_EQ(editors.calls, QStringList{"Rectangle focus= help=RectangleRef"});

    // A parameter of the third Script item focused: fourth.
    focus(script(2)->child(0));
    // script(2) is Line in Rectangle, Text, Line, MonthCal. Ellipse therefore goes to index 3, and
    // MonthCal moves to index 4.
    commands->add("Ellipse", editor->focus());
    EXPECT_EQ(scriptTypes(), QStringList({"Rectangle", "Text", "Line", "Ellipse", "MonthCal"}));

    // Cancel adds nothing.
    editors.script = [](ItemRows&, const auto&) { return false; };
    commands->add("Text", editor->focus());
    EXPECT_EQ(section(kScriptSection)->childCount(), 5);
    // The undo stack holds only the two adds that were confirmed, the latest on top.
    EXPECT_EQ(editor->undoStack().count(), 2);
    EXPECT_EQ(editor->undoStack().undoText(), "Add Ellipse");
    EXPECT_TRUE(sink.messages.empty());
}

// While an item dialog is open, its rows are already on the page's calendar. Cancel then takes
// them back without marking the session modified.
TEST_F(Commands, TheEditorShowsItsRowsOnThePageBeforeOk) {
    const int before = section(kScriptSection)->childCount();
    focus(script(0));
    editors.script = [&](ItemRows& rows, const std::function<void(const ItemRows&)>& shown) {
        for (TParamRec& r : rows)
            if (r.pname == "Label") r.pvalue = "Shown";
        // After shown(), the new item sits at index 1, just after the focused script(0), and its
        // label comes from the Label row. The undo stack is still empty.
        shown(rows);
        // The page's calendar holds the new item while the editor is open.
        EXPECT_EQ(section(kScriptSection)->childCount(), before + 1);
        EXPECT_EQ(script(1)->data.xlabel, "Shown");
        EXPECT_EQ(editor->undoStack().count(), 0);
        return false;
    };
    commands->add("Ellipse", editor->focus());
    EXPECT_EQ(section(kScriptSection)->childCount(), before);
    EXPECT_FALSE(session.modified);

    // Modify: shown, then Cancel puts the item back.
    const QString caption = ItemParameterValue(*script(0), u"Caption");
    editors.script = [&](ItemRows& rows, const std::function<void(const ItemRows&)>& shown) {
        for (TParamRec& r : rows)
            if (r.pname == "Caption") r.pvalue = "Live";
        shown(rows);
        EXPECT_EQ(ItemParameterValue(*script(0), u"Caption"), "Live");
        return false;
    };
    commands->modify(editor->focus());
    EXPECT_EQ(ItemParameterValue(*script(0), u"Caption"), caption);
    EXPECT_FALSE(session.modified);
}

// Modify passes the name of the focused child as the focus name. For a MonthCal item, the focused
// child is its first child that has children of its own.
TEST_F(Commands, ModifyHandsTheFocusedNameAndWritesTheRowsBack) {
    DocNode* month = script(2);
    DocNode* group = nullptr;
    for (int i = 0; i < month->childCount() && !group; ++i)
        if (month->child(i)->hasChildren()) group = month->child(i);
    ASSERT_NE(group, nullptr);
    // Kept as a name because the edit replaces the child nodes, so an old pointer would no longer
    // match.
    const QString groupName = group->data.item;  // the node is new after the edit
    focus(group);
    editors.script = [](ItemRows& rows, const auto&) {
        for (TParamRec& r : rows)
            if (r.pname == "Label") r.pvalue = "Grid";
        return true;
    };
    commands->modify(editor->focus());
    EXPECT_EQ(editors.calls.value(0),
              "MonthCal focus=" + groupName + " help=MonthCal.htm#MonthCalRef");
    EXPECT_EQ(script(2)->data.xlabel, "Grid");
    // After the Label is set, session.labels holds exactly one entry.
    EXPECT_EQ(session.labels.size(), 1u);
    // The group row keeps the focus.
    ASSERT_NE(session.focus.node, nullptr);
    EXPECT_EQ(session.focus.node->data.item, groupName);

    // A focused parameter passes its name; a section does nothing.
    editors.calls.clear();
    focus(script(0)->child(0));
    commands->modify(editor->focus());
    // section(' ', 1, 1) takes the second space-separated field of the call line, the "focus=..."
    // part.
    EXPECT_EQ(editors.calls.value(0).section(' ', 1, 1),
              "focus=" + ParameterName(script(0)->child(0)->data.item));
    // With a section focused, Modify makes no call, so the count stays at the one call made above.
    focus(section(kScriptSection));
    commands->modify(editor->focus());
    EXPECT_EQ(editors.calls.size(), 1);

    // A Script item of no known type.
    section(kScriptSection)->appendChild("Bogus");
    focus(section(kScriptSection)->lastChild());
    commands->modify(editor->focus());
    EXPECT_EQ(sink.texts(), QStringList{"Unknown component type: Bogus"});
}

// Defaults may hold only one Printer item. Both Add and Copy refuse a second one, each with its
// own message, before any dialog opens.
TEST_F(Commands, DefaultsAndVariablesOpenTheirDialogs) {
    // A second Printer default is refused, a second User variable is not.
    focus(nullptr);
    commands->add("Printer", editor->focus());
    EXPECT_EQ(sink.texts(), QStringList{"Printer setting already in Defaults section"});
    EXPECT_TRUE(editors.calls.isEmpty());
    sink.clear();
    focus(section(kDefaultsSection)->child(0));
    commands->copy(editor->focus());
    EXPECT_EQ(sink.texts(), QStringList{"Only one Printer setting allowed"});

    // This script replaces the rows completely. The Remark row then lands in the item's
    // data.remark field.
    editors.defaults = [](ItemRows& rows) {
        rows = {{false, ParamKind::Text, "Category", "Mine"},
                {false, ParamKind::Text, "Remark", "about it"}};
        return true;
    };
    commands->add("Information", editor->focus());
    DocNode* info = section(kDefaultsSection)->child(1);
    EXPECT_EQ(info->data.item, "Information");
    EXPECT_EQ(info->data.remark, "about it");
    EXPECT_EQ(editors.calls.last(), "Information focus=0 rows=0");

    // Modify tells the focused parameter's position from 1.
    focus(info->child(1));
    commands->modify(editor->focus());
    EXPECT_EQ(editors.calls.last(), "Information focus=2 rows=2");
    // After the edit, the focus returns to the same parameter position on the rewritten item.
    EXPECT_EQ(session.focus.node, section(kDefaultsSection)->child(1)->child(1));

    focus(section(kVariablesSection)->child(0));
    // The variable dialog fills in the name "Var". The session's user table and the tree label
    // both take it, and the new variable goes after the focused one.
    commands->add("User", editor->focus());
    ASSERT_EQ(session.users.size(), 2u);
    EXPECT_EQ(session.users[1].varname, "Var");
    EXPECT_EQ(section(kVariablesSection)->child(1)->data.xlabel, "Var");
    // Modify of a variable: its name and the focused position from 0.
    focus(section(kVariablesSection)->child(0)->child(3));
    editors.variable = [](VariableFields& f) {
        f.current = "Fancy";
        return true;
    };
    commands->modify(editor->focus());
    EXPECT_EQ(editors.calls.last(), "User original=Title focus=3");
    EXPECT_EQ(session.users[0].varcurrent, "Fancy");
}

// With nothing focused, Move up reports "Nothing selected" while Move down says nothing. A focused
// section is refused with its own message.
TEST_F(Commands, MovesAndTheirRefusals) {
    focus(nullptr);
    commands->moveUp(editor->focus());
    commands->moveDown(editor->focus());  // silent
    focus(section(kScriptSection));
    commands->moveDown(editor->focus());
    EXPECT_EQ(sink.texts(), QStringList({"Nothing selected", "Section nodes cannot be moved"}));

    // The first item up and the last down change nothing.
    focus(script(0));
    commands->moveUp(editor->focus());
    focus(script(2)->child(0));
    commands->moveDown(editor->focus());
    EXPECT_FALSE(session.modified);
    EXPECT_EQ(editor->undoStack().count(), 0);

    // A focused parameter moves its whole item. Text drops to index 1, and the focus follows it as
    // the item, not the parameter.
    focus(script(0)->child(0));
    commands->moveDown(editor->focus());
    EXPECT_EQ(scriptTypes(), QStringList({"Line", "Text", "MonthCal"}));
    EXPECT_EQ(session.focus.node, script(1));
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(editor->undoStack().undoText(), "Move down");

    // A drag to the end is one step.
    focus(script(0));
    EXPECT_TRUE(commands->moveTo(editor->focus(), 2));
    EXPECT_EQ(scriptTypes(), QStringList({"Text", "MonthCal", "Line"}));
    editor->undoStack().undo();
    EXPECT_EQ(scriptTypes(), QStringList({"Line", "Text", "MonthCal"}));
}

TEST_F(Commands, CopyAndDelete) {
    // Sections can be neither copied nor deleted, and each refusal has its own wording.
    focus(section(kScriptSection));
    commands->copy(editor->focus());
    commands->remove(editor->focus());
    EXPECT_EQ(sink.texts(),
              QStringList({"Cannot copy section node", "Cannot delete Script section"}));

    // The copy comes after its source and its editor opens at once; Cancel
    // keeps the copy as it is.
    sink.clear();
    // Copying focused Line's parameter puts the copy right after Line, at index 2, focuses it and
    // opens its dialog. Unlike a new item, the copy stays when the dialog is cancelled.
    editors.script = [](ItemRows&, const auto&) { return false; };
    focus(script(1)->child(0));
    commands->copy(editor->focus());
    EXPECT_EQ(scriptTypes(), QStringList({"Text", "Line", "Line", "MonthCal"}));
    EXPECT_EQ(session.focus.node, script(2));
    EXPECT_EQ(editors.calls.value(0), "Line focus= help=Line.htm#LineRef");

    // Delete asks; Cancel keeps, OK deletes and focuses the next item.
    sink.answers = {MsgButton::Cancel, MsgButton::Ok};
    focus(script(1));
    commands->remove(editor->focus());
    EXPECT_EQ(section(kScriptSection)->childCount(), 4);
    commands->remove(editor->focus());
    EXPECT_EQ(sink.texts().value(0), "Delete selected Line item?");
    EXPECT_EQ(scriptTypes(), QStringList({"Text", "Line", "MonthCal"}));
    // After Line at index 1 is deleted, the focus goes to the following item, which is now at
    // index 1.
    EXPECT_EQ(session.focus.node, script(1));

    // The only item of a section: nothing focused, no status.
    sink.answers = {MsgButton::Ok};
    focus(section(kVariablesSection)->child(0));
    commands->remove(editor->focus());
    EXPECT_EQ(session.focus.node, nullptr);
    EXPECT_EQ(TreeCommands::StatusText(session.focus.node), QString());
    EXPECT_TRUE(session.users.empty());
}

// A section shows its name. An item shows its section and its position counted from 1 (script(2)
// gives "Script: 3"). A parameter shows the text of its item.
TEST_F(Commands, StatusText) {
    EXPECT_EQ(TreeCommands::StatusText(section(kScriptSection)), "Script");
    EXPECT_EQ(TreeCommands::StatusText(script(2)), "Script: 3");
    EXPECT_EQ(TreeCommands::StatusText(script(2)->child(0)), "Script: 3");
    EXPECT_EQ(TreeCommands::StatusText(nullptr), "");
}

// Runs add, move, copy, delete and a direct row edit, then undoes all of them and redoes all of
// them. The model tester checks every signal along the way, and the loop below checks the final
// tree row by row.
TEST_F(Commands, TheModelFollowsEveryEditAndUndo) {
    const QModelIndex scriptIndex = model->indexOf(section(kScriptSection));
    // A persistent index into Line, which must follow Line through the moves and undo steps.
    QPersistentModelIndex line(model->indexOf(script(1)));
    focus(script(0));
    commands->add("Ellipse", editor->focus());
    commands->moveDown(editor->focus());
    focus(script(0));
    commands->copy(editor->focus());
    sink.answers = {MsgButton::Ok};
    commands->remove(editor->focus());
    // A direct edit through the editor, recorded as an undo step named "Modify".
    editor->setItemRows(*script(2), Row("Caption", "x"), "Modify");
    while (editor->undoStack().canUndo()) editor->undoStack().undo();
    while (editor->undoStack().canRedo()) editor->undoStack().redo();
    // The tree shows the document, row for row.
    ASSERT_EQ(model->rowCount(scriptIndex), section(kScriptSection)->childCount());
    for (int i = 0; i < section(kScriptSection)->childCount(); ++i) {
        const QModelIndex row = model->index(i, 0, scriptIndex);
        EXPECT_EQ(model->node(row), script(i));
        EXPECT_EQ(model->rowCount(row), script(i)->childCount());
    }
    // A moved item's index went with it.
    ASSERT_TRUE(line.isValid());
    EXPECT_EQ(model->node(line)->data.item, "Line");
}

// The tree's first column shows the type plus its label, and the second shows the remark in the
// remark colour. Sections use the section colour.
TEST_F(Commands, TheTreeShowsRecordsAndColours) {
    prefs.sectioncolor = RGBColor(128, 0, 0);
    prefs.remarkcolor = RGBColor(0, 0, 255);
    editor->setItemRows(*script(0),
                        {{false, ParamKind::Text, "Label", "Top"},
                         {false, ParamKind::Text, "Remark", "first"},
                         {false, ParamKind::Text, "Enabled", "no"}},
                        "Modify");
    const QModelIndex item = model->indexOf(script(0));
    EXPECT_EQ(model->data(item).toString(), "Text (Top)");
    EXPECT_EQ(model->data(model->indexOf(script(0), 1)).toString(), "first");
    EXPECT_EQ(model->data(model->indexOf(script(0), 1), Qt::ForegroundRole).value<QColor>(),
              QColor(0, 0, 255));
    EXPECT_EQ(
        model->data(model->indexOf(section(kScriptSection)), Qt::ForegroundRole).value<QColor>(),
        QColor(128, 0, 0));
    // Disabled: the item and its parameters grey; "YES" is enabled.
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
    // With Enabled set to "no", the item and its parameters take the palette's disabled text
    // colour. The uppercase "YES" counts as enabled, and the item then has no colour of its own.
    EXPECT_EQ(model->data(item, Qt::ForegroundRole).value<QColor>(), grey);
    EXPECT_EQ(model->data(model->index(0, 0, item), Qt::ForegroundRole).value<QColor>(), grey);
    editor->setParameterValue(*script(0), u"Enabled", "YES", "Enable");
    EXPECT_FALSE(model->data(model->indexOf(script(0)), Qt::ForegroundRole).isValid());
}

TEST_F(Commands, DraggingAnItemMovesItWithinItsSection) {
    // Drops are carried out through the commands once they are set, so a drop makes an undo step.
    model->setCommands(commands.get());
    std::unique_ptr<QMimeData> mime(model->mimeData({model->indexOf(script(0))}));
    ASSERT_NE(mime, nullptr);
    const QModelIndex scriptIndex = model->indexOf(section(kScriptSection));
    // Into another section: refused.
    EXPECT_FALSE(model->canDropMimeData(mime.get(), Qt::MoveAction, 0, 0,
                                        model->indexOf(section(kDefaultsSection))));
    // Between the second and the third item.
    EXPECT_TRUE(model->canDropMimeData(mime.get(), Qt::MoveAction, 2, 0, scriptIndex));
    // Row 2 is the gap before MonthCal. Text taken from index 0 lands between Line and MonthCal,
    // giving Line, Text, MonthCal.
    model->dropMimeData(mime.get(), Qt::MoveAction, 2, 0, scriptIndex);
    EXPECT_EQ(scriptTypes(), QStringList({"Line", "Text", "MonthCal"}));
    EXPECT_EQ(editor->undoStack().count(), 1);
    // Onto an item: it takes that item's place.
    mime.reset(model->mimeData({model->indexOf(script(2))}));
    // Row -1 with an item as parent is a drop onto that item. MonthCal at index 2 takes Line's
    // place at index 0, and the others shift down.
    model->dropMimeData(mime.get(), Qt::MoveAction, -1, 0, model->indexOf(script(0)));
    EXPECT_EQ(scriptTypes(), QStringList({"MonthCal", "Line", "Text"}));
}

TEST_F(Commands, TheItemButtonOpensTheEditor) {
    EditorPage page(*editor, *commands, prefs);
    page.resize(400, 400);
    page.show();
    page.tree()->expandAll();
    QApplication::processEvents();
    const QModelIndex line = page.model()->indexOf(script(1));
    const QRect cell = page.tree()->visualRect(line);
    ASSERT_TRUE(cell.isValid());
    // Only the release event is sent. That alone is what the test expects to open the editor.
    const auto click = [&](QPoint at) {
        QMouseEvent release(QEvent::MouseButtonRelease, at,
                            page.tree()->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(page.tree()->viewport(), &release);
        QApplication::processEvents();
    };
    // On the text: nothing opens.
    click(cell.center() + QPoint(cell.width() / 4, 0));
    EXPECT_TRUE(editors.calls.isEmpty());
    // On the button: the item is focused and its editor opens.
    click(QPoint(cell.left() + 4, cell.center().y()));
    EXPECT_EQ(session.focus.node, script(1));
    EXPECT_EQ(editors.calls, QStringList{"Line focus= help=Line.htm#LineRef"});
}

// Builds a page from nothing through the commands and compares the saved
// file with the golden one.
TEST_F(Commands, APageFromNothing) {
    // Builds a page on an empty calendar. Each add confirms at once with a script that sets a few
    // rows. The saved file must match the golden file byte for byte, so any change to default rows
    // or item order changes the result.
    editor->newCalendar();
    editors.variable = [](VariableFields& f) {
        f = {"Photo", "Image", {}, "Picture at the top", "lake.jpg", "lake.jpg", ""};
        return true;
    };
    // With the focus on the new variable, outside Script, the Image item goes first in Script.
    // MonthCal then follows the focused Image.
    commands->add("User", editor->focus());
    editors.script = [](ItemRows& rows, const auto&) {
        for (TParamRec& r : rows) {
            // The image file refers to the Photo variable by name in brackets.
            if (r.pname == "File") r.pvalue = "[Photo]";
            if (r.pname == "Height") r.pvalue = "40";
        }
        return true;
    };
    commands->add("Image", editor->focus());
    editors.script = [](ItemRows& rows, const auto&) {
        for (TParamRec& r : rows) {
            if (r.pname == "Top") r.pvalue = "45";
            if (r.pname == "Height") r.pvalue = "55";
            if (r.pname == "FillColor") r.pvalue = "250.250.240";
        }
        return true;
    };
    commands->add("MonthCal", editor->focus());
    editors.script = [](ItemRows& rows, const auto&) {
        for (TParamRec& r : rows)
            if (r.pname == "Caption") r.pvalue = "My year";
        return true;
    };
    // With the section itself focused, Text is added first, ahead of Image.
    focus(section(kScriptSection));
    commands->add("Text", editor->focus());
    EXPECT_EQ(scriptTypes(), QStringList({"Text", "Image", "MonthCal"}));
    QTemporaryDir dir;
    ASSERT_TRUE(editor->save(dir.filePath("page.dw2"), sink));
    EXPECT_EQ(test::readBytes(dir.filePath("page.dw2")),
              test::readBytes(test::dataPath("ui/page-from-nothing.dw2")));
}

// The Options tab over the edit layer.
class Options : public ::testing::Test {
  protected:
    // Three user variables make rows 0 to 2 of the Options tree: Title (Text), Scheme (Picklist of
    // three) and Ink (Color, red). Tests index rows and session.users by this order.
    void SetUp() override {
        CalendarDocument& doc = session.document;
        DocNode* vars = FindSection(doc, kVariablesSection);
        SetItemParameters(*vars->appendChild("User"),
                          VariableItemRows(VariableKind::User,
                                           {"Title", "Text", {}, "Title", "Plain", "Plain", ""}));
        SetItemParameters(
            *vars->appendChild("User"),
            VariableItemRows(
                VariableKind::User,
                {"Scheme", "Picklist", {"Red", "Green", "Blue"}, "Scheme", "Red", "Red", ""}));
        SetItemParameters(*vars->appendChild("User"),
                          VariableItemRows(VariableKind::User,
                                           {"Ink", "Color", {}, "Ink", "255.0.0", "255.0.0", ""}));
        session.rebuildTables();
        editor = std::make_unique<CalendarEditor>(session);
        page = std::make_unique<OptionsPage>(*editor, OptionsContext{settings, dialogs, sink, {}});
        tester = std::make_unique<QAbstractItemModelTester>(
            page->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        page->resize(400, 300);
        page->show();
    }
    // Returns the value column's editor widget, or null when no editor opened. Events are
    // processed first so the editor exists.
    QWidget* openEditor(int row) {
        // As a click on the value does.
        const QModelIndex index = page->model()->index(row, 1);
        page->tree()->setCurrentIndex(index);
        page->tree()->edit(index);
        QApplication::processEvents();
        return page->tree()->indexWidget(index);
    }

    CalendarSession session;
    std::unique_ptr<CalendarEditor> editor;
    MainWindowSettings settings;
    ScriptedDialogs dialogs;
    RecordingMessageSink sink;
    std::unique_ptr<OptionsPage> page;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Typed text reaches the session only when the editor closes. Even Escape commits it as one undo
// step, and the model then shows the new value.
TEST_F(Options, TypedTextCommitsWhenTheEditorClosesEvenWithEscape) {
    QWidget* w = openEditor(0);
    ASSERT_NE(w, nullptr);
    auto* combo = w->findChild<QComboBox*>("OptCombo");
    ASSERT_TRUE(combo->isEditable());
    combo->setEditText("Our year");
    EXPECT_EQ(session.users[0].varcurrent, "Plain");  // not yet
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(combo->lineEdit(), &escape);
    QApplication::processEvents();
    EXPECT_EQ(session.users[0].varcurrent, "Our year");
    EXPECT_EQ(editor->undoStack().count(), 1);
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(page->model()->data(page->model()->index(0, 1)).toString(), "Our year");
}

// The window must be active for focus changes to produce focus events. Moving the focus to another
// control commits the value and closes the editor.
TEST_F(Options, LeavingTheValueForAnotherControlCommitsIt) {
    QLineEdit elsewhere(page.get());
    elsewhere.setObjectName("Elsewhere");
    elsewhere.show();
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    QWidget* w = openEditor(0);
    ASSERT_NE(w, nullptr);
    auto* combo = w->findChild<QComboBox*>("OptCombo");
    combo->setFocus();
    combo->setEditText("Our year");
    elsewhere.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(session.users[0].varcurrent, "Our year");
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(page->tree()->indexWidget(page->model()->index(0, 1)), nullptr);
}

// commitPendingEdit commits an open editor's text. With no editor open it does nothing, so the
// undo stack still holds one step.
TEST_F(Options, APendingValueIsCommittedOnRequest) {
    QWidget* w = openEditor(0);
    ASSERT_NE(w, nullptr);
    w->findChild<QComboBox*>("OptCombo")->setEditText("Typed, not left");
    page->commitPendingEdit();
    EXPECT_EQ(session.users[0].varcurrent, "Typed, not left");
    page->commitPendingEdit();  // nothing open: nothing happens
    EXPECT_EQ(editor->undoStack().count(), 1);
}

// Down only moves the current row. Return or Space opens the editor on the current row without
// adding a character to the value, which stays "Plain".
TEST_F(Options, EnterAndSpaceOpenTheEditorMovingDoesNot) {
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    QTreeView* tree = page->tree();
    tree->setFocus();
    tree->setCurrentIndex(page->model()->index(0, 0));
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(tree->indexWidget(page->model()->index(1, 1)), nullptr);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        tree->setFocus();
        tree->setCurrentIndex(page->model()->index(0, 0));
        QTest::keyClick(tree, key);
        QWidget* w = tree->indexWidget(page->model()->index(0, 1));
        ASSERT_NE(w, nullptr) << int(key);
        // The key opened the editor and is not typed into the value.
        EXPECT_EQ(w->findChild<QComboBox*>("OptCombo")->currentText(), "Plain") << int(key);
        page->commitPendingEdit();
    }
    EXPECT_EQ(session.users[0].varcurrent, "Plain");
}

// Colour text in, stored text out. Parts are trimmed and lose leading zeros, and three parts of 0
// to 255 are required (256 or two parts is refused). #rrggbb is converted to decimal, as in
// #A01E1E becoming 160.30.30. Names are matched without regard to case, a bracketed variable
// reference passes through, empty stays empty, and "transparent" is refused.
TEST(ColorInput, TheFormsAColourFieldTakes) {
    const struct {
        const char* typed;
        std::optional<QString> stored;
    } cases[] = {
        {"1.2.3", "1.2.3"},
        {" 10.20.30 ", "10.20.30"},
        {"007.0.255", "7.0.255"},
        {"256.0.0", std::nullopt},
        {"1.2", std::nullopt},
        {"#A01E1E", "160.30.30"},
        {"#12", std::nullopt},
        {"steelblue", "70.130.180"},
        {"Red", "255.0.0"},
        {"bogus", std::nullopt},
        {"[ink]", "[ink]"},
        {"", ""},
        {"transparent", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ColorInputText(c.typed), c.stored) << c.typed;
}

// Each call opens the Ink row's editor, types the text and commits it. Text that is no colour
// leaves the value as it was and reports the accepted forms.
TEST_F(Options, ColoursAreTypedAsNumbersHexOrNamesAndOtherTextIsRefused) {
    const auto type = [&](const QString& text) {
        QWidget* w = openEditor(2);
        ASSERT_NE(w, nullptr);
        w->findChild<QComboBox*>("OptCombo")->setEditText(text);
        page->commitPendingEdit();
    };
    type("#a01e1e");
    EXPECT_EQ(session.users[2].varcurrent, "160.30.30");
    type("navy");
    EXPECT_EQ(session.users[2].varcurrent, "0.0.128");
    type("bogus");
    EXPECT_EQ(session.users[2].varcurrent, "0.0.128");  // unchanged
    EXPECT_EQ(sink.texts(),
              QStringList{"Ink: \"bogus\" is no colour. Write it as red.green.blue (0 to 255 "
                          "each), as #rrggbb or as a colour name."});
}

// A picklist's box cannot be edited, and picking an entry commits at once as an undoable step.
TEST_F(Options, APickedChoiceCommitsAtOnce) {
    QWidget* w = openEditor(1);
    ASSERT_NE(w, nullptr);
    auto* combo = w->findChild<QComboBox*>("OptCombo");
    ASSERT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), "Red");
    combo->setCurrentIndex(2);
    Q_EMIT combo->activated(2);
    QApplication::processEvents();
    EXPECT_EQ(session.users[1].varcurrent, "Blue");
    editor->undoStack().undo();
    EXPECT_EQ(session.users[1].varcurrent, "Red");
}

// The colour button takes the next queued colour from the scripted dialogs. The sample's
// background shows the colour, with white text on red and black text on yellow.
TEST_F(Options, ColourPickerAndSample) {
    QWidget* w = openEditor(2);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(page->sample()->text(), "Color Sample");
    EXPECT_EQ(page->sample()->palette().color(QPalette::WindowText), QColor(Qt::white));
    dialogs.colors.push_back(QColor(255, 255, 0));
    w->findChild<QToolButton*>("OptButton")->click();
    QApplication::processEvents();
    EXPECT_EQ(session.users[2].varcurrent, "255.255.0");
    EXPECT_EQ(page->sample()->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(page->sample()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// Only colour rows carry a swatch, and only in the value column. The box's arrow opens the colour
// picker instead of a list.
TEST_F(Options, ColourValuesShowASwatchAndTheArrowOpensThePicker) {
    const QAbstractItemModel* model = page->model();
    EXPECT_EQ(model->data(model->index(2, 1), Qt::DecorationRole).value<QColor>(),
              QColor(255, 0, 0));
    EXPECT_FALSE(model->data(model->index(0, 1), Qt::DecorationRole).isValid());  // not a colour
    EXPECT_FALSE(model->data(model->index(2, 0), Qt::DecorationRole).isValid());

    // The box's drop-down arrow has no list to show: it opens the picker.
    QWidget* w = openEditor(2);
    ASSERT_NE(w, nullptr);
    dialogs.colors.push_back(QColor(0, 128, 255));
    w->findChild<QComboBox*>("OptCombo")->showPopup();
    QApplication::processEvents();
    EXPECT_EQ(session.users[2].varcurrent, "0.128.255");
    EXPECT_EQ(model->data(model->index(2, 1), Qt::DecorationRole).value<QColor>(),
              QColor(0, 128, 255));
}

// A variable type the page cannot edit opens no editor and is reported once.
TEST_F(Options, AnUnknownTypeSaysSo) {
    editor->setItemRows(
        *FindSection(session.document, kVariablesSection)->child(0),
        VariableItemRows(VariableKind::User, {"Title", "Number", {}, "Title", "1", "1", ""}),
        "Modify");
    EXPECT_EQ(openEditor(0), nullptr);
    EXPECT_EQ(sink.texts(), QStringList{"Unknown type: Number"});
}

}  // namespace
}  // namespace dw
