#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "TestSupport.h"
#include "WidgetTesting.h"
#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "core/SettingsStore.h"
#include "ui/events/EventFileList.h"
#include "ui/events/EventFileSelectionDialog.h"

namespace dw {
namespace {

// What the file view shows of the test folder with the event file type.
const QStringList kRootNames = {"events", "alpha.ev2", "Beta.EV2"};
const QString kAlreadyListed = QStringLiteral("File already in event list:\r\r");

TEST(EventFileList, InTextBecomesEntries) {
    struct Case {
        const char* in;
        QStringList entries;
    };
    const Case cases[] = {
        {"", {}},
        {"|", {}},
        {"a.ev2||b.ev2|", {"a.ev2", "b.ev2"}},
        {"||/e/x.ev2", {"/e/x.ev2"}},
        {"[Holidays]", {"[Holidays]"}},
        // A reference among files cannot stand: it is dropped at once.
        {"[Holidays]|a.ev2", {"a.ev2"}},
        {"[A]|[B]", {}},
        // Only a whole bracketed entry is a reference.
        {"[x|a.ev2", {"[x", "a.ev2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        const EventFileList list(QString::fromUtf8(c.in));
        EXPECT_EQ(list.entries(), c.entries);
        EXPECT_EQ(list.text(), c.entries.join('|'));
        EXPECT_EQ(list.statusText(), "Event files: " + QString::number(c.entries.size()));
        EXPECT_EQ(list.canAccept(), !c.entries.isEmpty());
    }
}

TEST(EventFileList, AddingReplacesAReferenceAndRefusesListedFiles) {
    RecordingMessageSink sink;
    EventFileList list(QStringLiteral("[Holidays]"));
    EXPECT_TRUE(list.add({"/e/One.ev2"}, sink));
    EXPECT_EQ(list.text(), "/e/One.ev2");

    // One of the two is listed already (in another letter case): neither is
    // added, and the message names the one that is listed.
    EXPECT_FALSE(list.add({"/e/two.ev2", "/e/ONE.ev2"}, sink));
    EXPECT_EQ(list.text(), "/e/One.ev2");
    EXPECT_EQ(sink.texts(), QStringList{kAlreadyListed + "/e/ONE.ev2"});
    EXPECT_EQ(sink.messages[0].kind, MsgKind::Error);

    sink.clear();
    EXPECT_TRUE(list.add({"/e/two.ev2", "/e/three.ev2"}, sink));
    EXPECT_EQ(list.text(), "/e/One.ev2|/e/two.ev2|/e/three.ev2");
    EXPECT_TRUE(sink.messages.empty());
}

TEST(EventFileList, RemoveSelectsTheEntryThatTookItsPlace) {
    RecordingMessageSink sink;
    EventFileList list(QStringLiteral("a|b|c"));
    EXPECT_EQ(list.remove(-1, sink), -1);
    EXPECT_EQ(sink.texts(), QStringList{"No event files selected"});
    EXPECT_EQ(list.text(), "a|b|c");
    sink.clear();

    EXPECT_EQ(list.remove(1, sink), 1);  // c moved up into b's place
    EXPECT_EQ(list.text(), "a|c");
    EXPECT_EQ(list.remove(1, sink), 0);  // the last one: the new last is selected
    EXPECT_EQ(list.text(), "a");
    EXPECT_EQ(list.remove(0, sink), -1);
    EXPECT_EQ(list.text(), "");
    EXPECT_TRUE(sink.messages.empty());
}

TEST(EventFileList, MovesStopAtTheEnds) {
    struct Case {
        bool up;
        int selected;
        int after;
        const char* text;
    };
    const Case cases[] = {
        {true, 0, 0, "a|b|c"},  {true, 2, 1, "a|c|b"},   {false, 2, 2, "a|b|c"},
        {false, 0, 1, "b|a|c"}, {true, -1, -1, "a|b|c"}, {false, 7, 7, "a|b|c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.up ? "up " : "down ") << c.selected);
        EventFileList list(QStringLiteral("a|b|c"));
        EXPECT_EQ(c.up ? list.moveUp(c.selected) : list.moveDown(c.selected), c.after);
        EXPECT_EQ(list.text(), c.text);
    }
}

TEST(EventFileList, ButtonStates) {
    const EventFileList one(QStringLiteral("a"));
    EXPECT_FALSE(one.canMove(0));
    EXPECT_TRUE(one.canRemove(0));
    EXPECT_FALSE(one.canRemove(-1));
    const EventFileList two(QStringLiteral("a|b"));
    EXPECT_TRUE(two.canMove(1));
    EXPECT_FALSE(two.canMove(-1));
    EXPECT_FALSE(two.canRemove(2));
}

// The dialog over a temporary folder holding two event files, a text file
// and a sub-folder, the default event folder.
class EventFileSelectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = QDir(dir.path()).absolutePath();
        for (const char* name : {"alpha.ev2", "Beta.EV2", "notes.txt", "events/gamma.ev2"}) {
            QDir().mkpath(QFileInfo(path(name)).absolutePath());
            ASSERT_TRUE(test::writeBytes(path(name), "x"));
        }
    }
    QString path(const QString& name) const { return root + '/' + name; }

    void open(const QString& value) {
        form = std::make_unique<EventFileSelectionDialog>(value, root, path("events/"), sink);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    template <typename T>
    T* find(const char* name) {
        return test::FindWidget<T>(form.get(), name);
    }
    void click(const char* name) { test::ClickButton(form.get(), name); }
    bool enabled(const char* name) { return find<QAbstractButton>(name)->isEnabled(); }
    QListView* fileView() { return find<QListView>("ShellList"); }
    QFileSystemModel* files() { return static_cast<QFileSystemModel*>(fileView()->model()); }

    // The names the file view shows, in its order, once it shows `expected`
    // (it reads and sorts its folder in the background) or five seconds
    // have passed.
    QStringList shown(const QStringList& expected) {
        QStringList names;
        (void)QTest::qWaitFor(
            [&] {
                names.clear();
                const QModelIndex parent = fileView()->rootIndex();
                for (int row = 0; row < files()->rowCount(parent); ++row)
                    names << files()->index(row, 0, parent).data().toString();
                return names == expected;
            },
            5000);
        return names;
    }
    // Selects the named items of the view's folder.
    void selectFiles(const QStringList& names) {
        shown(kRootNames);
        QItemSelectionModel* selection = fileView()->selectionModel();
        selection->clear();
        for (const QString& name : names)
            selection->select(files()->index(path(name)), QItemSelectionModel::Select);
    }
    QStringList eventEntries() {
        QStringList entries;
        QAbstractItemModel* model = find<QListView>("EventList")->model();
        for (int row = 0; row < model->rowCount(); ++row)
            entries << model->index(row, 0).data().toString();
        return entries;
    }
    QString status() { return find<QLabel>("StatusLabel")->text(); }

    QTemporaryDir dir;
    QString root;
    RecordingMessageSink sink;
    std::unique_ptr<EventFileSelectionDialog> form;
};

TEST_F(EventFileSelectionTest, ShowsFoldersAndTheChosenType) {
    open(QString());
    EXPECT_EQ(form->windowTitle(), "Select Event Files");
    EXPECT_EQ(form->minimumSize(), QSize(552, 416));
    // Folders first, then files by name, letter case ignored.
    EXPECT_EQ(shown(kRootNames), kRootNames);
    auto* type = find<QComboBox>("TypeCombo");
    EXPECT_EQ(type->itemText(0), "Event Files (*.ev2)");
    type->setCurrentIndex(1);
    EXPECT_EQ(type->currentText(), "All Files (*.*)");
    const QStringList all = kRootNames + QStringList{"notes.txt"};
    EXPECT_EQ(shown(all), all);

    // An empty list cannot be confirmed; nothing to move or remove.
    EXPECT_EQ(status(), "Event files: 0");
    EXPECT_FALSE(enabled("OkBtn"));
    EXPECT_FALSE(enabled("MoveUpBtn"));
    EXPECT_FALSE(enabled("RemoveBtn"));
}

TEST_F(EventFileSelectionTest, FolderBoxUpAndDefaultFolder) {
    open(QString());
    auto* box = find<QComboBox>("ShellCombo");
    EXPECT_EQ(QDir::fromNativeSeparators(box->currentText()), root);
    EXPECT_EQ(form->folder(), root + '/');

    click("DefaultBtn");
    EXPECT_EQ(form->folder(), path("events/"));
    EXPECT_EQ(QDir::fromNativeSeparators(box->currentText()), path("events"));
    EXPECT_EQ(shown({"gamma.ev2"}), QStringList{"gamma.ev2"});

    click("UpBtn");
    EXPECT_EQ(form->folder(), root + '/');
    EXPECT_EQ(QDir::fromNativeSeparators(box->currentText()), root);

    // The box offers the folders above; choosing one shows it.
    const int parentEntry = box->currentIndex() - 1;
    ASSERT_GE(parentEntry, 0);
    box->setCurrentIndex(parentEntry);
    Q_EMIT box->activated(parentEntry);
    EXPECT_EQ(form->folder(), QFileInfo(root).absolutePath() + '/');

    // Opening a folder in the view moves the box along.
    form->setFolder(root);
    shown(kRootNames);
    Q_EMIT fileView()->activated(files()->index(path("events")));
    EXPECT_EQ(form->folder(), path("events/"));
    EXPECT_EQ(QDir::fromNativeSeparators(box->currentText()), path("events"));
}

TEST_F(EventFileSelectionTest, AddMoveRemoveThroughTheButtons) {
    open(QStringLiteral("[Holidays]"));
    EXPECT_EQ(eventEntries(), QStringList{"[Holidays]"});
    EXPECT_EQ(status(), "Event files: 1");
    EXPECT_TRUE(enabled("OkBtn"));

    // Folders among the selection are passed over; the reference goes.
    selectFiles({"alpha.ev2", "events", "Beta.EV2"});
    click("AddBtn");
    EXPECT_EQ(eventEntries(), (QStringList{path("alpha.ev2"), path("Beta.EV2")}));
    EXPECT_EQ(status(), "Event files: 2");
    EXPECT_TRUE(sink.messages.empty());

    // A listed file refuses the whole addition.
    selectFiles({"alpha.ev2"});
    click("AddBtn");
    EXPECT_EQ(sink.texts(), QStringList{kAlreadyListed + path("alpha.ev2")});
    EXPECT_EQ(eventEntries().size(), 2);

    // Double click on a file adds the selection.
    sink.clear();
    form->setFolder(path("events"));
    shown({"gamma.ev2"});
    const QModelIndex gamma = files()->index(path("events/gamma.ev2"));
    fileView()->selectionModel()->select(gamma, QItemSelectionModel::ClearAndSelect);
    Q_EMIT fileView()->activated(gamma);
    // A file of the default event folder is named alone, as the examples name
    // theirs, so the calendar finds it on another machine too; others by path.
    EXPECT_EQ(eventEntries(), (QStringList{path("alpha.ev2"), path("Beta.EV2"), "gamma.ev2"}));

    auto* list = find<QListView>("EventList");
    list->setCurrentIndex(list->model()->index(2, 0));
    EXPECT_TRUE(enabled("MoveUpBtn"));
    click("MoveUpBtn");
    click("MoveUpBtn");
    EXPECT_EQ(eventEntries().first(), "gamma.ev2");
    EXPECT_EQ(list->currentIndex().row(), 0);
    click("MoveDownBtn");
    EXPECT_EQ(eventEntries()[1], "gamma.ev2");

    click("RemoveBtn");
    EXPECT_EQ(eventEntries(), (QStringList{path("alpha.ev2"), path("Beta.EV2")}));
    EXPECT_EQ(list->currentIndex().row(), 1);
    EXPECT_EQ(status(), "Event files: 2");
    EXPECT_EQ(form->value(), path("alpha.ev2") + '|' + path("Beta.EV2"));
    EXPECT_TRUE(sink.messages.empty());
}

void WhenOpen(const std::function<void(EventFileSelectionDialog&)>& answer) {
    test::WhenModalOpen<EventFileSelectionDialog>(answer);
}

TEST_F(EventFileSelectionTest, OkHandsBackTheListAndTheFolder) {
    AppSettings prefs = AppSettings::defaults();
    prefs.efolder = path("events/");
    MainWindowSettings settings;
    settings.lastEventDir = root + '/';

    QString value = QStringLiteral("a.ev2||b.ev2|");
    WhenOpen([](EventFileSelectionDialog& f) {
        test::ClickButton(&f, "DefaultBtn");
        test::ClickButton(&f, "OkBtn");
    });
    EXPECT_TRUE(SelectEventFiles(nullptr, value, prefs, settings, sink));
    EXPECT_EQ(value, "a.ev2|b.ev2");
    EXPECT_EQ(settings.lastEventDir, path("events/"));

    WhenOpen([](EventFileSelectionDialog& f) {
        test::ClickButton(&f, "UpBtn");
        test::ClickButton(&f, "CancelBtn");
    });
    EXPECT_FALSE(SelectEventFiles(nullptr, value, prefs, settings, sink));
    EXPECT_EQ(value, "a.ev2|b.ev2");
    EXPECT_EQ(settings.lastEventDir, path("events/"));
}

}  // namespace
}  // namespace dw
