// The event list the events editor edits: every change an undo step that
// finds its rows again after sorting, the modified mark following the saved
// state, observers told row by row.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "TestSupport.h"
#include "core/MessageSink.h"
#include "events/EventEditing.h"
#include "events/EventFile.h"
#include "events/EventListEditor.h"

namespace dw {
namespace {

TEventRec Named(const QString& caption) {
    TEventRec e = NewEvent();
    e.Event = caption;
    return e;
}

QStringList Captions(const EventListEditor& list) {
    QStringList out;
    for (const TEventRec& e : list.rows()) out << e.Event;
    return out;
}

// Replays the changes on a list of captions of its own, as an item model
// would, so that a change told wrongly shows as a difference.
struct Mirror : EventListObserver {
    explicit Mirror(const EventListEditor& l) : list(l) {}
    void changed(const EventListChange& c) override {
        switch (c.kind) {
            case EventListChange::Kind::Reset:
                rows = Captions(list);
                break;
            case EventListChange::Kind::Insert:
                for (int i = 0; i < c.count; ++i) rows.insert(c.row + i, list.row(c.row + i).Event);
                break;
            case EventListChange::Kind::Remove:
                rows.removeAt(c.row);
                break;
            case EventListChange::Kind::Replace:
                rows[c.row] = list.row(c.row).Event;
                break;
            case EventListChange::Kind::Reorder: {
                QStringList sorted = rows;
                for (int i = 0; i < rows.size(); ++i) sorted[(*c.moved)[size_t(i)]] = rows[i];
                rows = sorted;
                break;
            }
        }
    }
    void stateChanged() override { ++states; }
    const EventListEditor& list;
    QStringList rows;
    int states = 0;
};

class EventList : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        list.addObserver(&mirror);
    }
    void TearDown() override { list.removeObserver(&mirror); }
    void sortByCaption() { list.sort(0, true, EventCaptionCollator(QLocale(QLocale::English))); }

    QTemporaryDir dir;
    RecordingMessageSink sink;
    EventListEditor list;
    Mirror mirror{list};
};

TEST_F(EventList, EveryEditUndoesAndRedoesWhereverSortingPutTheRows) {
    list.append({Named("m"), Named("c")}, "Insert event file");
    sortByCaption();
    EXPECT_EQ(Captions(list), QStringList({"c", "m"}));
    EXPECT_TRUE(list.row(0).modified);

    list.append({Named("a")}, "Add event");
    sortByCaption();
    list.replace(2, Named("z"), "Edit event");  // "m" becomes "z"
    sortByCaption();
    list.remove(1, "Delete event");  // "c"
    EXPECT_EQ(Captions(list), QStringList({"a", "z"}));
    EXPECT_EQ(mirror.rows, Captions(list));

    list.undoStack().undo();  // "c" comes back
    EXPECT_EQ(Captions(list), QStringList({"a", "c", "z"}));
    list.undoStack().undo();  // "z" is "m" again, in its place
    EXPECT_EQ(Captions(list), QStringList({"a", "c", "m"}));
    list.undoStack().undo();  // "a" goes, wherever the sort put it
    EXPECT_EQ(Captions(list), QStringList({"c", "m"}));
    EXPECT_EQ(mirror.rows, Captions(list));

    list.undoStack().redo();
    list.undoStack().redo();
    list.undoStack().redo();
    // Redone rows come back at the end; the editor sorts them into place.
    EXPECT_EQ(Captions(list), QStringList({"z", "a"}));
    sortByCaption();
    EXPECT_EQ(Captions(list), QStringList({"a", "z"}));
    EXPECT_EQ(mirror.rows, Captions(list));
    EXPECT_EQ(list.undoStack().undoText(), "Delete event");
}

TEST_F(EventList, UndoingBackToTheSavedStateClearsTheModifiedMark) {
    const QString path = dir.filePath("list.ev2");
    EXPECT_FALSE(list.modified());
    list.append({Named("a")}, "Add event");
    EXPECT_TRUE(list.modified());
    ASSERT_TRUE(list.save(path, sink));
    EXPECT_FALSE(list.modified());
    EXPECT_EQ(list.path(), path);
    EXPECT_FALSE(list.row(0).modified);  // saved rows lose their mark
    const int states = mirror.states;

    list.remove(0, "Delete event");
    EXPECT_TRUE(list.modified());
    list.undoStack().undo();
    EXPECT_FALSE(list.modified());
    EXPECT_GT(mirror.states, states);  // the caption follows both ways

    // Open reads the file and forgets the history.
    list.append({Named("b")}, "Add event");
    ASSERT_TRUE(list.open(path, sink));
    EXPECT_EQ(Captions(list), QStringList({"a"}));
    EXPECT_FALSE(list.modified());
    EXPECT_EQ(list.undoStack().count(), 0);
    EXPECT_EQ(mirror.rows, Captions(list));

    // A file that cannot be read leaves the list as it was.
    EXPECT_FALSE(list.open(dir.filePath("missing.ev2"), sink));
    EXPECT_EQ(Captions(list), QStringList({"a"}));
    EXPECT_EQ(list.path(), path);
    EXPECT_FALSE(sink.messages.empty());

    list.newList();
    EXPECT_TRUE(list.rows().empty());
    EXPECT_TRUE(list.path().isEmpty());
    EXPECT_EQ(mirror.rows, QStringList());
}

TEST_F(EventList, EmptyAndOutOfRangeEditsAreNoSteps) {
    EXPECT_EQ(list.append({}, "Insert event file"), 0);
    list.replace(0, Named("x"), "Edit event");
    list.remove(-1, "Delete event");
    EXPECT_EQ(list.undoStack().count(), 0);
    EXPECT_FALSE(list.modified());
}

}  // namespace
}  // namespace dw
