#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <deque>

#include "TestSupport.h"
#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "core/SettingsStore.h"
#include "output/CalendarFolder.h"
#include "output/ThumbnailCache.h"
#include "ui/browser/CalendarBrowser.h"

namespace dw {
namespace {

QByteArray Calendar(const char* category, const char* author) {
    return QByteArray(
               "<?xml version=\"1.0\"?>\r\n<Datewright>\r\n  <Version>2.00</Version>\r\n"
               "  <Defaults>\r\n    <Information>\r\n      <Category>") +
           category + "</Category>\r\n      <Author>" + author +
           "</Author>\r\n      <Remark></Remark>\r\n    </Information>\r\n  </Defaults>\r\n"
           "  <Variables>\r\n  </Variables>\r\n  <Script>\r\n  </Script>\r\n</Datewright>\r\n";
}

// A folder of calendars: two monthly ones, a yearly one, one without a
// category, a thumbnail for one of them and a file that is no calendar.
class Folder : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.path() + "/";
        write("b-wall.dw2", Calendar("Monthly", "Ann"));
        write("a-wall.dw2", Calendar("Monthly", "Zoe"));
        write("year.dw2", Calendar("Yearly", "Bob"));
        write("plain.dw2", Calendar("", ""));
        write("notes.txt", "hello");
        // A real thumbnail: the examples' picture, small enough.
        QFile::copy(test::examplePath("images/lake.jpg"), path + "year.dwtn");
    }
    void write(const QString& name, const QByteArray& bytes) {
        ASSERT_TRUE(test::writeBytes(path + name, bytes));
    }
    QStringList names(const CalendarFolder& f) const {
        QStringList out;
        for (const tfiledata& d : f.files()) out << d.name;
        return out;
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(Folder, ReadsSortsAndGroups) {
    CalendarFolder f;
    f.read(path, false, path + "year.dw2");
    ASSERT_EQ(f.files().size(), 4u);  // the text file is no calendar
    f.sort(CalendarSort::FileName);
    EXPECT_EQ(names(f), QStringList({"a-wall.dw2", "b-wall.dw2", "plain.dw2", "year.dw2"}));
    EXPECT_EQ(f.files()[static_cast<size_t>(f.selected())].name, "year.dw2");

    // By category: no category first, ties by name; the selection follows.
    f.sort(CalendarSort::Category);
    EXPECT_EQ(names(f), QStringList({"plain.dw2", "a-wall.dw2", "b-wall.dw2", "year.dw2"}));
    EXPECT_EQ(f.selected(), 3);
    f.layout(10 + 2 * 138);  // two columns
    ASSERT_EQ(f.groups().size(), 3u);
    EXPECT_EQ(f.groups()[0].text, "Category: [none]");
    EXPECT_EQ(f.groups()[0].top, 10);
    EXPECT_EQ(f.files()[0].top, 50);
    // After one record in the row the next header goes a row down.
    EXPECT_EQ(f.groups()[1].text, "Category: Monthly");
    EXPECT_EQ(f.groups()[1].top, 50 + 163);
    EXPECT_EQ(f.files()[1].top, 50 + 163 + 40);
    EXPECT_EQ(f.files()[2].left, 10 + 138);
    EXPECT_EQ(f.groups()[2].top, 50 + 163 + 40 + 163);
    EXPECT_EQ(f.gridHeight(), f.files()[3].top + 163 - 10);

    f.sort(CalendarSort::Author);
    EXPECT_EQ(names(f), QStringList({"plain.dw2", "b-wall.dw2", "year.dw2", "a-wall.dw2"}));
    EXPECT_EQ(f.files()[1].author, "Ann");

    // Every file with the second type; only calendars have a category.
    f.read(path, true, {});
    EXPECT_EQ(f.files().size(), 6u);
}

TEST_F(Folder, MovesTheSelectionThroughTheGrid) {
    for (int i = 0; i < 5; ++i) write(QString("c%1.dw2").arg(i), Calendar("Monthly", ""));
    CalendarFolder f;
    f.read(path, false, {});
    f.sort(CalendarSort::FileName);
    f.layout(10 + 3 * 138);  // three columns, nine files
    f.select(1);
    EXPECT_EQ(f.below(), 4);
    EXPECT_EQ(f.above(), 1);  // nothing above in the first row
    EXPECT_EQ(f.next(), 2);
    EXPECT_EQ(f.previous(), 0);
    f.select(8);
    EXPECT_EQ(f.next(), 8);
    EXPECT_EQ(f.above(), 5);
    EXPECT_EQ(f.fileAt(10 + 138 + 5, 10 + 163 + 5), 4);
    EXPECT_EQ(f.fileAt(5, 5), -1);  // the margin
    // Scrolling: a record below the area brings its cell's bottom in view.
    EXPECT_EQ(f.scrollFor(0, 200), f.files()[8].top + 163 - 200);
    f.select(0);
    EXPECT_EQ(f.scrollFor(300, 200), 0);
}

TEST_F(Folder, RenameNeverReplacesAndTakesTheThumbnail) {
    CalendarFolder f;
    f.read(path, false, {});
    f.sort(CalendarSort::FileName);
    const int year = 3;
    ASSERT_EQ(f.files()[year].name, "year.dw2");
    // A file of the new name exists: refused, both kept.
    EXPECT_FALSE(f.rename(year, "a-wall.dw2"));
    EXPECT_EQ(test::readBytes(path + "a-wall.dw2"), Calendar("Monthly", "Zoe"));
    EXPECT_TRUE(QFile::exists(path + "year.dw2"));

    EXPECT_TRUE(f.rename(year, "years.dw2"));
    EXPECT_TRUE(QFile::exists(path + "years.dw2"));
    EXPECT_TRUE(QFile::exists(path + "years.dwtn"));
    EXPECT_FALSE(QFile::exists(path + "year.dwtn"));
    EXPECT_FALSE(f.rename(year, "../out.dw2"));
}

TEST_F(Folder, DeleteTakesTheThumbnailAndKeepsASelection) {
    qputenv("XDG_DATA_HOME", QDir(dir.path()).filePath("data").toUtf8());
    CalendarFolder f;
    f.read(path, false, {});
    f.sort(CalendarSort::FileName);
    f.select(3);
    ASSERT_TRUE(f.remove(3));
    EXPECT_FALSE(QFile::exists(path + "year.dw2"));
    EXPECT_FALSE(QFile::exists(path + "year.dwtn"));
    EXPECT_EQ(f.selected(), 2);  // the new last record
    EXPECT_EQ(f.files().size(), 3u);
}

TEST_F(Folder, InformationIsReadFromTheStartOnly) {
    const CalendarInformation info = ReadCalendarInformation(path + "a-wall.dw2");
    EXPECT_EQ(info.category, "Monthly");
    EXPECT_EQ(info.author, "Zoe");
    // An Information item beyond the bound is not read.
    QByteArray padded = Calendar("Late", "Someone");
    padded.insert(padded.indexOf("<Defaults>"), QByteArray(100 * 1024, ' '));
    write("late.dw2", padded);
    EXPECT_EQ(ReadCalendarInformation(path + "late.dw2").category, "");
    EXPECT_EQ(ReadCalendarInformation(path + "late.dw2", 1024 * 1024).category, "Late");
    EXPECT_EQ(ReadCalendarInformation(path + "missing.dw2").category, "");

    EXPECT_FALSE(ReadThumbnail(path, "year.dw2").isNull());
    EXPECT_TRUE(ReadThumbnail(path, "a-wall.dw2").isNull());
    write("broken.dwtn", "not a picture");
    EXPECT_TRUE(ReadThumbnail(path, "broken.dw2").isNull());
}

// The browser window itself.
class Browser : public Folder {
  protected:
    void SetUp() override {
        Folder::SetUp();
        store = std::make_unique<QSettings>(dir.filePath("s.conf"), QSettings::IniFormat);
        settings.lastCalendarDir = path;
        prefs.cfolder = path;
        form = std::make_unique<CalendarBrowser>(prefs, settings, *store, sink);
        // No calendar is drawn unless a test asks for it.
        form->grid()->setThumbnailer({}, dir.filePath("cache"));
        form->show();
        form->showFolder(path);
    }
    QString selectedName() const {
        return form->folder().files()[static_cast<size_t>(form->folder().selected())].name;
    }

    AppSettings prefs;
    MainWindowSettings settings;
    std::unique_ptr<QSettings> store;
    RecordingMessageSink sink;
    std::unique_ptr<CalendarBrowser> form;
};

TEST_F(Browser, ChoosesWithTheKeysAndOk) {
    form->setSort(CalendarSort::FileName);
    form->folder().select(0);
    form->grid()->setFocus();
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(form->grid(), &right);
    EXPECT_EQ(selectedName(), "b-wall.dw2");
    EXPECT_EQ(form->fileList()->currentIndex().row(), 1);
    EXPECT_EQ(form->status()->text(), path + "b-wall.dw2");

    QString chosen;
    QTimer::singleShot(0, [&] {
        form->folder().select(2);
        form->accept();
    });
    chosen = form->choose(path + "year.dw2");
    EXPECT_EQ(chosen, path + "plain.dw2");
    EXPECT_EQ(settings.lastCalendarDir, path);
}

TEST_F(Browser, TheThumbnailsArriveInTheBackground) {
    form->setSort(CalendarSort::FileName);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->grid()->pendingThumbnails() == 0; }, 5000));
    const auto& files = form->folder().files();
    EXPECT_EQ(files[3].thumb.size(), QImage(test::examplePath("images/lake.jpg")).size());
    // No thumbnail: the "?" picture.
    EXPECT_EQ(files[0].thumb.size(), QSize(128, 96));
}

// Calendars without a thumbnail file are drawn by the thumbnailer into the
// shared cache, nothing is written beside them, and the "?" stays only for a
// calendar that cannot be drawn.
TEST_F(Browser, CalendarsWithoutAThumbnailAreDrawnIntoTheSharedCache) {
    write("green.dw2",
          "<?xml version=\"1.0\"?>\r\n<Datewright>\r\n<Version>2.00</Version>\r\n"
          "<Defaults></Defaults>\r\n<Variables></Variables>\r\n<Script><Rectangle>"
          "<Enabled>Yes</Enabled><Origin>Top Left</Origin><Left>0</Left><Top>0</Top>"
          "<Width>100</Width><Height>100</Height><FillColor>0.255.0</FillColor>"
          "<LineColor>0.255.0</LineColor></Rectangle></Script>\r\n</Datewright>\r\n");
    write("broken.dw2", "not a calendar");
    const QString cache = dir.filePath("cache");
    form = std::make_unique<CalendarBrowser>(prefs, settings, *store, sink);
    // What is there besides the browser's own settings file.
    const auto files = [&] {
        QStringList names = QDir(path).entryList(QDir::Files);
        names.removeAll("s.conf");
        return names;
    };
    const QStringList before = files();
    form->grid()->setThumbnailer(QStringLiteral(DW_CLI_PATH), cache);
    form->resize(1000, 800);
    form->show();
    form->showFolder(path);
    form->setSort(CalendarSort::FileName);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->grid()->pendingThumbnails() == 0; }, 60000));
    const auto thumb = [&](const QString& name) {
        for (const tfiledata& f : form->folder().files())
            if (f.name == name) return f.thumb;
        return QImage();
    };
    // Drawn: the green box fills the page inside its margins.
    const QImage green = thumb("green.dw2");
    ASSERT_EQ(green.size(), QSize(128, 96));
    EXPECT_EQ(green.pixelColor(64, 48).green(), 255);
    EXPECT_LT(green.pixelColor(64, 48).red(), 16);
    // Kept in the cache under the calendar's URI with its time.
    const QImage cached(
        CachedThumbnailPath(path + "green.dw2", CachedThumbnailSize::Normal, cache));
    ASSERT_FALSE(cached.isNull());
    EXPECT_EQ(cached.text("Thumb::URI"), QUrl::fromLocalFile(path + "green.dw2").toString());
    EXPECT_EQ(cached.text("Thumb::MTime"),
              QString::number(QFileInfo(path + "green.dw2").lastModified().toSecsSinceEpoch()));
    // The calendar with a thumbnail file shows that one and is not drawn.
    EXPECT_EQ(thumb("year.dw2").size(), QImage(test::examplePath("images/lake.jpg")).size());
    EXPECT_FALSE(
        QFile::exists(CachedThumbnailPath(path + "year.dw2", CachedThumbnailSize::Normal, cache)));
    // One that cannot be drawn keeps the "?" (a white picture with a grey mark).
    const QImage broken = thumb("broken.dw2");
    EXPECT_EQ(broken.size(), QSize(128, 96));
    EXPECT_FALSE(QFile::exists(
        CachedThumbnailPath(path + "broken.dw2", CachedThumbnailSize::Normal, cache)));
    EXPECT_NE(broken, green);
    // Nothing was written beside the calendars.
    EXPECT_EQ(files(), before);

    // Shown again, the cached picture is read, not drawn again.
    const QDateTime made =
        QFileInfo(CachedThumbnailPath(path + "green.dw2", CachedThumbnailSize::Normal, cache))
            .lastModified();
    form->showFolder(path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->grid()->pendingThumbnails() == 0; }, 60000));
    EXPECT_EQ(thumb("green.dw2").pixelColor(64, 48).green(), 255);
    EXPECT_EQ(QFileInfo(CachedThumbnailPath(path + "green.dw2", CachedThumbnailSize::Normal, cache))
                  .lastModified(),
              made);
}

// The examples of the build come with their thumbnails. The folder tree is
// rooted at the calendars folder and shows whole folder names.
TEST_F(Browser, TheExamplesShowTheirThumbnails) {
    QTreeView* tree = form->findChild<QTreeView*>("FolderTree");
    ASSERT_TRUE(tree);
    const QString longName = "A folder with a name much longer than the tree is wide";
    ASSERT_TRUE(QDir(path).mkpath(longName));
    form->showFolder(path);
    // The calendars folder is the one top item, open on its folders. The
    // folder model reads and sorts in the background: its rows move, so the
    // item is looked up anew each time.
    auto* folders = static_cast<QFileSystemModel*>(tree->model());
    const auto top = [&] { return folders->index(QDir::cleanPath(path)); };
    ASSERT_TRUE(top().isValid());
    EXPECT_EQ(top().parent(), tree->rootIndex());
    const auto settled = [&] {
        int shown = 0;
        for (int r = 0; r < folders->rowCount(tree->rootIndex()); ++r)
            shown += !tree->isRowHidden(r, tree->rootIndex());
        return shown == 1 && !tree->isRowHidden(top().row(), tree->rootIndex()) &&
               tree->isExpanded(top()) && folders->rowCount(top()) == 1;
    };
    EXPECT_TRUE(QTest::qWaitFor(settled, 10000));
    EXPECT_GT(tree->columnWidth(0), tree->fontMetrics().horizontalAdvance(longName));
    EXPECT_GT(tree->columnWidth(0), tree->viewport()->width());
    EXPECT_GE(tree->height(), 160);

    const QString examples = QStringLiteral(DW_BUILD_DIR "/examples/");
    form->grid()->setThumbnailer({}, dir.filePath("cache"));
    form->showFolder(examples);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->grid()->pendingThumbnails() == 0; }, 20000));
    ASSERT_FALSE(form->folder().files().empty());
    for (const tfiledata& f : form->folder().files()) {
        SCOPED_TRACE(f.name.toStdString());
        EXPECT_FALSE(ReadThumbnail(examples, f.name).isNull());
    }
    // The ones on screen are shown.
    const tfiledata& first = form->folder().files().front();
    EXPECT_EQ(first.thumb, ReadThumbnail(examples, first.name));
}

TEST_F(Browser, RenameAndDeleteWithTheirMessages) {
    form->setSort(CalendarSort::FileName);
    form->folder().select(0);
    std::deque<std::optional<QString>> answers{"wall.txt", "", "b-wall.dw2"};
    QStringList asked;
    form->askName = [&](const QString& current) {
        asked << current;
        const std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    };
    form->renameSelected();
    // An empty name is refused as a name without ".dw2" is, and asked again.
    EXPECT_EQ(asked, QStringList({"a-wall.dw2", "wall.txt", ""}));
    EXPECT_EQ(sink.texts(), QStringList({"Filename must contain \".dw2\" file extension",
                                         "Filename must contain \".dw2\" file extension",
                                         "Error renaming a-wall.dw2 to b-wall.dw2"}));
    // Cancel ends the command without a word.
    sink.clear();
    answers = {std::nullopt};
    form->renameSelected();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(test::readBytes(path + "b-wall.dw2"), Calendar("Monthly", "Ann"));

    sink.clear();
    qputenv("XDG_DATA_HOME", QDir(dir.path()).filePath("data").toUtf8());
    sink.answers = {MsgButton::Cancel, MsgButton::Ok};
    form->deleteSelected();
    EXPECT_TRUE(QFile::exists(path + "a-wall.dw2"));
    form->deleteSelected();
    EXPECT_EQ(sink.texts(), QStringList({"Delete a-wall.dw2?", "Delete a-wall.dw2?"}));
    EXPECT_FALSE(QFile::exists(path + "a-wall.dw2"));
    EXPECT_EQ(form->fileList()->model()->rowCount(), 3);
}

TEST_F(Browser, AnEmptyFolderOffersTheDefaultOne) {
    QTemporaryDir empty;
    form->showFolder(empty.path());
    EXPECT_TRUE(form->folder().files().empty());
    sink.answers = {MsgButton::Ok};
    form->accept();
    EXPECT_EQ(sink.texts(), QStringList{"No calendars found in current folder. Would you like to "
                                        "locate the default calendar folder?"});
    EXPECT_EQ(form->folder().folder(), path);
    EXPECT_EQ(form->folder().files().size(), 4u);
}

}  // namespace
}  // namespace dw
