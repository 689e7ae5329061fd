// Every item model of the desktop program under Qt's model tester in its
// failing mode: a broken model contract (a wrong row count after an insert,
// an index of another model, a change not announced) ends the test program.
// Each model is put through the changes its window makes.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "TestSupport.h"
#include "core/AppSettings.h"
#include "core/Dates.h"
#include "core/MessageSink.h"
#include "document/ComponentSchemas.h"
#include "events/EventEditing.h"
#include "events/EventListEditor.h"
#include "output/CalendarFolder.h"
#include "ui/browser/CalendarListModel.h"
#include "ui/events/EventFileList.h"
#include "ui/events/EventFileListModel.h"
#include "ui/events/EventListModel.h"
#include "ui/itemdialogs/FunctionRowsModel.h"
#include "ui/parameters/ParamRowsModel.h"
#include "ui/parameters/VariableListModel.h"
#include "ui/preferences/LanguageNamesModel.h"
#include "ui/preferences/PreferencesEdit.h"

namespace dw {
namespace {

using Mode = QAbstractItemModelTester::FailureReportingMode;

// Starts from NewEvent()'s record and sets only the caption, so the events below differ only in
// the text the collator sorts on.
TEventRec Named(const QString& caption) {
    TEventRec e = NewEvent();
    e.Event = caption;
    return e;
}

// The tester is attached before the first change, so it checks every append, replace, remove,
// sort, undo and redo as it happens. Under Fatal mode the first broken announcement ends the run;
// the plain checks at the end only confirm where the sequence lands.
TEST(Models, EventListFollowsEveryEditUndoAndSort) {
    EventListEditor list;
    const ColorValue red = RGBColor(255, 0, 0);
    // The model gets the list, a colour and an English collator; the foreground check below
    // expects the first row to carry that colour.
    EventListModel model(list, red, EventCaptionCollator(QLocale(QLocale::English)));
    QAbstractItemModelTester tester(&model, Mode::Fatal);

    list.append({Named("m"), Named("c"), Named("x")}, "Insert event file");
    model.sortRows();
    list.replace(1, Named("a"), "Edit event");
    model.setSortOrder(0, false);
    // setSortOrder is followed by its own sortRows, so the rows are reordered under the new order
    // while the tester watches the moves.
    model.sortRows();
    list.remove(0, "Delete event");
    // Undo and redo go through the list's own stack rather than the model, so the model has to
    // follow commands it did not issue itself.
    list.undoStack().undo();
    list.undoStack().undo();
    list.undoStack().undo();
    list.undoStack().redo();
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    // newList empties the list outside the model; the zero count shows the model took up the
    // emptying.
    list.newList();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(Models, ParameterAndFunctionRows) {
    ItemRows rows = *NewItemRows(u"MonthCal");
    ParamRowsModel params;
    QAbstractItemModelTester paramTester(&params, Mode::Fatal);
    // The model works on a pointer to rows owned here, so rows must stay alive until
    // setRows(nullptr) replaces it.
    params.setRows(&rows);
    EXPECT_GT(params.rowCount(), 0);
    params.setValue(0, QStringLiteral("changed"));
    params.setRows(nullptr);
    EXPECT_EQ(params.rowCount(), 0);

    FunctionRowsModel functions;
    QAbstractItemModelTester functionTester(&functions, Mode::Fatal);
    // This model takes its rows by value; setting an empty set must take it back to zero rows
    // through a removal or reset the tester accepts.
    functions.setRows(*NewItemRows(u"Function"));
    const int first = functions.rowCount();
    EXPECT_GT(first, 0);
    functions.setRows({});
    EXPECT_EQ(functions.rowCount(), 0);
}

TEST(Models, VariableListLanguageNamesAndEventFiles) {
    const ColorValue grey = RGBColor(128, 128, 128);
    VariableListModel variables(grey);
    QAbstractItemModelTester variableTester(&variables, Mode::Fatal);
    // Header-like lines and references count alike: four entries give four rows.
    variables.setEntries({"User variables", "[title]", "Local variables", "[counter]"});
    EXPECT_EQ(variables.rowCount(), 4);
    variables.setEntries({});

    const AppSettings prefs = AppSettings::defaults();
    const NameTables names(QLocale(QLocale::German));
    PreferencesEdit edit(prefs, names);
    LanguageNamesModel languages(edit);
    QAbstractItemModelTester languageTester(&languages, Mode::Fatal);
    // The language list has its fixed size, PreferencesEdit::kNameRows, as soon as it is built
    // over the edit.
    EXPECT_EQ(languages.rowCount(), PreferencesEdit::kNameRows);

    RecordingMessageSink sink;
    EventFileList files(QStringLiteral("a.ev2|b.ev2|c.ev2"));
    EventFileListModel fileModel(files);
    QAbstractItemModelTester fileTester(&fileModel, Mode::Fatal);
    // Three names in one '|'-separated text. moveUp(2) and moveDown(0) each answer the row the
    // item lands on, 1 in both cases.
    EXPECT_EQ(fileModel.moveUp(2), 1);
    EXPECT_EQ(fileModel.moveDown(0), 1);
    fileModel.remove(0, sink);
    fileModel.add({QStringLiteral("/events/d.ev2")}, sink);
    // remove and add report through the sink instead of failing, and whatever add keeps, the model
    // must agree with the list's own count.
    EXPECT_EQ(fileModel.rowCount(), files.count());
}

// Two files holding the same small document are read, then one is deleted and the folder is read
// again, taking the model from two rows to one.
TEST(Models, CalendarListOverAFolderReadAgain) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"a.dw2", "b.dw2"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<Datewright><Version>2.00</Version></Datewright>\r\n");
    }
    CalendarFolder folder;
    CalendarListModel model(folder);
    QAbstractItemModelTester tester(&model, Mode::Fatal);
    folder.read(dir.path(), false, QString());
    // Each read is followed by refresh, the step that brings the model in line with the folder
    // while the tester checks the change.
    model.refresh();
    EXPECT_EQ(model.rowCount(), 2);
    QFile::remove(dir.filePath("b.dw2"));
    folder.read(dir.path(), false, QString());
    model.refresh();
    EXPECT_EQ(model.rowCount(), 1);
}

}  // namespace
}  // namespace dw
