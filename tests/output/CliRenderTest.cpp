// datewright-cli render and thumbnail, run as the built program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ImageProbe.h"
#include "OutputFixture.h"
#include "TestSupport.h"

namespace {

using CliResult = dw::test::ProgramRun;

// Runs the built datewright-cli with these arguments; the tests read its exit status and its
// captured standard output and error from the ProgramRun returned.
CliResult RunCli(const QStringList& args) {
    return dw::test::RunProgram(QStringLiteral(DW_CLI_PATH), args);
}

// Marks the page date: a red box on the left half on the 29th of a month,
// a blue one on the right half in December.
QString DateMarks() {
    // A conditional jump to the label %1, taken when %2 and %3 differ as numbers, so the box after
    // it is drawn only when they are equal. With [$current_day] and 29 the red box shows on the
    // 29th only; with [$current_month] and 12 the blue box shows in December only.
    const QString skip = QStringLiteral(
        "<Jump><Target>%1</Target><Conditional>Yes</Conditional><Enabled>Yes</Enabled>"
        "<Value1>%2</Value1><Test>not equal to</Test><Value2>%3</Value2><Type>Numbers</Type>"
        "</Jump>");
    // A disabled text item that only carries a label, giving each jump a place to land just past
    // the box it skips.
    const QString label = QStringLiteral("<Text><Enabled>No</Enabled><Label>%1</Label></Text>");
    // The red box fills the left half of the drawing area and the blue one the right half, so the
    // two marks never cover each other and can be checked apart.
    return skip.arg(QStringLiteral("Months"), QStringLiteral("[$current_day]"),
                    QStringLiteral("29")) +
           dw::test::FilledBox(0, 0, 50, 100, QStringLiteral("255.0.0")) + label.arg("Months") +
           skip.arg(QStringLiteral("End"), QStringLiteral("[$current_month]"),
                    QStringLiteral("12")) +
           dw::test::FilledBox(50, 0, 50, 100, QStringLiteral("0.0.255")) + label.arg("End");
}

// Each test gets its own temporary folder; the calendars, pages and thumbnails it writes go there
// and are removed with it when the test ends.
class CliRenderTest : public testing::Test {
  protected:
    // Writes a calendar built from these defaults and this script into the temporary folder and
    // returns its path. A failed write is reported with EXPECT rather than ASSERT, because gtest's
    // fatal assertions only work in functions that return void.
    QString calendar(const QString& defaults, const QString& script,
                     const QString& name = QStringLiteral("cal.dw2")) {
        const QString file = dir.filePath(name);
        EXPECT_TRUE(dw::test::writeBytes(file, dw::test::CalendarText(defaults, script)));
        return file;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Reads the written file and returns what the probe finds in it: format, size, bits per pixel
    // and, for JPEG, components.
    dw::test::ImageFileInfo probe(const QString& name) const {
        return dw::test::ProbeImage(dw::test::readBytes(path(name)));
    }
    // The colour at (x, y) of a written file.
    std::uint32_t pixel(const QString& name, int x, int y) const {
        const auto info = probe(name);
        const auto pixels = dw::test::DecodePixels(dw::test::readBytes(path(name)));
        // Pixels are stored row by row, width to a row, so (x, y) is at y * width + x. When
        // decoding gives nothing, 0xDEAD is returned; no expected colour equals it, so the check
        // fails instead of reading an empty vector.
        return pixels.empty() ? 0xDEADu : pixels[std::size_t(y * info.width + x)];
    }

    QTemporaryDir dir;
};

// The calendar has no export defaults, so the page takes the preferences' 640 x 480 with margins.
// The box over the whole drawing area is green from (10, 10) to (629, 469), while (5, 5) and
// column 630 lie in the white margin.
TEST_F(CliRenderTest, RendersOnePageWithThePreferencesGeometry) {
    const QString cal =
        calendar({}, dw::test::FilledBox(0, 0, 100, 100, QStringLiteral("0.255.0")));
    const CliResult run = RunCli({"render", cal, "-o", path("page.png")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("640 x 480 image saved to ") + path("page.png")));
    const auto info = probe("page.png");
    EXPECT_EQ(info.format, "png");
    EXPECT_EQ(info.width, 640);
    EXPECT_EQ(info.height, 480);
    EXPECT_EQ(pixel("page.png", 5, 5), 0xFFFFFFu);
    EXPECT_EQ(pixel("page.png", 10, 10), 0x00FF00u);
    EXPECT_EQ(pixel("page.png", 629, 469), 0x00FF00u);
    EXPECT_EQ(pixel("page.png", 630, 469), 0xFFFFFFu);
}

// Several runs of the date-marks calendar, each checked page by page at one point in each half of
// the drawing area.
TEST_F(CliRenderTest, MultiPageRunsMoveTheDateOnAsPrintingDoes) {
    const QString cal = calendar({}, DateMarks());
    struct Page {
        const char* file;
        bool red;   // the 29th
        bool blue;  // December
    };
    struct Case {
        QStringList options;
        std::vector<Page> pages;
    };
    // The expectations trace each run's dates. From 2024-01-31 by the default month, the pages
    // fall on January 31, February 29 and March 29: the day stays at 29 once a short month cut it.
    // Monthly from 2025-01-15, only page 12 is December. Yearly from 2023-12-29, both pages are
    // December 29. Every 7 days from 2024-12-22, the pages are December 22, December 29 and
    // January 5.
    const Case cases[] = {
        {{"--date", "2024-01-31", "--pages", "3", "-o", "jan31-%02d.bmp"},
         {{"jan31-01.bmp", false, false},
          {"jan31-02.bmp", true, false},
          {"jan31-03.bmp", true, false}}},
        {{"--date", "2025-01-15", "--pages", "12", "--step", "month", "-o", "m%d.png"},
         {{"m1.png", false, false}, {"m11.png", false, false}, {"m12.png", false, true}}},
        {{"--date", "2023-12-29", "--pages", "2", "--step", "year", "--by", "1", "-o", "y%d.png"},
         {{"y1.png", true, true}, {"y2.png", true, true}}},
        {{"--date", "2024-12-22", "--pages", "3", "--step", "day", "--by", "7", "-o", "d%d.png"},
         {{"d1.png", false, true}, {"d2.png", true, true}, {"d3.png", false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        // Options holding a % are the output pattern, so only they are made into paths in the
        // temporary folder. The pattern's %02d or %d becomes the page number, as in jan31-01.bmp
        // or m12.png.
        QStringList args{"render", cal};
        for (const QString& option : c.options)
            args << (option.contains('%') ? path(option) : option);
        const CliResult run = RunCli(args);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        for (const Page& page : c.pages) {
            SCOPED_TRACE(page.file);
            // Column 100 lies in the left half of the 640-pixel page and column 500 in the right,
            // both on the middle row 240, so each point samples one mark.
            EXPECT_EQ(pixel(page.file, 100, 240), page.red ? 0xFF0000u : 0xFFFFFFu);
            EXPECT_EQ(pixel(page.file, 500, 240), page.blue ? 0x0000FFu : 0xFFFFFFu);
        }
    }
    // The twelve-page monthly run wrote exactly m1.png to m12.png, not only the three pages
    // checked.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("m*.png")}).size(), 12);
}

// Pages are drawn in order while earlier ones are encoded and written: every
// --jobs gives the same files, byte for byte, and the same messages in the
// same order. The first page that cannot be written ends the run with the
// pages before it written and none after it, whether it fails before it is
// drawn (a folder in its place) or only when written (a device that is
// full).
TEST_F(CliRenderTest, JobsChangeNeitherFilesNorMessages) {
    // Each page reports a script error after drawing its date marks.
    const QString cal = calendar(
        {}, DateMarks() +
                QStringLiteral("<Jump><Target>Nowhere</Target><Enabled>Yes</Enabled></Jump>"));
    // What stands at the fifth page's file name before the run: nothing, a folder, or a link to a
    // device that refuses data for lack of space.
    enum class Obstacle { None, Folder, FullDevice };
    struct Case {
        QStringList options;
        QString pattern;
        Obstacle fifthPage;
    };
    // Each format is covered once; the GIF case meets a full device and a second PNG case meets a
    // folder. All runs draw twelve monthly pages of 320 x 240 from 2025-01-29.
    const Case cases[] = {
        {{}, "p-%02d.png", Obstacle::None},
        {{"--quality", "80"}, "j-%02d.jpg", Obstacle::None},
        {{"--depth", "256", "--thumbnail", "64x48"}, "t-%02d.bmp", Obstacle::None},
        {{"--depth", "16"}, "g-%02d.gif", Obstacle::FullDevice},
        {{}, "f-%02d.png", Obstacle::Folder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        struct Outcome {
            int status;
            QString messages;
            QStringList files;
            std::vector<QByteArray> bytes;
        };
        std::vector<Outcome> outcomes;
        // Each case runs once with one job and once with four. Each run writes into its own
        // folder, named from the pattern's first letter and the job count, such as p1 and p4, so
        // the two outcomes can be compared.
        for (const char* jobs : {"1", "4"}) {
            SCOPED_TRACE(jobs);
            const QString folder = c.pattern.left(1) + jobs;
            ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
            // The fifth page's full path, as .../j4/j-05.jpg from the pattern j-%02d.jpg.
            const QString fifth = path(folder + "/" + c.pattern).replace("%02d", "05");
            if (c.fifthPage == Obstacle::Folder) {
                ASSERT_TRUE(QDir().mkdir(fifth));
            }
            if (c.fifthPage == Obstacle::FullDevice) {
                // Every write to /dev/full fails with no space left on the device, so the fifth
                // page is drawn and fails only when it is saved.
                ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), fifth));
            }
            const CliResult run = RunCli(QStringList{"render", cal, "--date", "2025-01-29",
                                                     "--pages", "12", "--size", "320x240", "--jobs",
                                                     jobs, "-o", path(folder + "/" + c.pattern)} +
                                         c.options);
            // The folder's path is replaced with OUT, so the messages of the two runs compare
            // equal although they name different folders.
            Outcome outcome{run.status, QString(run.err).replace(path(folder), "OUT"), {}, {}};
            QDir written(path(folder));
            // Files and system entries are listed in name order, so the link to /dev/full is
            // listed while a folder is not. Bytes are read only from regular files that are not
            // links, so the device is never read.
            outcome.files = written.entryList(QDir::Files | QDir::System, QDir::Name);
            for (const QString& file : outcome.files)
                if (QFileInfo(written.filePath(file)).isFile() &&
                    !QFileInfo(written.filePath(file)).isSymLink())
                    outcome.bytes.push_back(dw::test::readBytes(written.filePath(file)));
            outcomes.push_back(outcome);
        }
        const Outcome& one = outcomes[0];
        const Outcome& four = outcomes[1];
        // One job and four must agree on the status, on every message in its order, on the file
        // names, and on each file's bytes.
        EXPECT_EQ(four.status, one.status);
        EXPECT_EQ(four.messages, one.messages);
        EXPECT_EQ(four.files, one.files);
        EXPECT_TRUE(four.bytes == one.bytes);

        const QString saved = QStringLiteral(" image saved to OUT/");
        // With nothing in the way, every page is written but each reports its script error. The
        // status is therefore 2, with twelve saves and twelve errors. The first and last pages
        // differ because only December's page shows the blue mark.
        if (c.fifthPage == Obstacle::None) {
            EXPECT_EQ(one.status, 2) << one.messages.toStdString();
            EXPECT_EQ(one.messages.count(saved), 12);
            EXPECT_EQ(one.messages.count("Error in Script item"), 12);
            EXPECT_EQ(one.bytes.size(), 12u);
            EXPECT_NE(one.bytes.front(), one.bytes.back()) << "January and December differ";
            continue;
        }
        // A page that cannot be written gives status 1, not the script errors' 2, and the run ends
        // after the pages before it.
        EXPECT_EQ(one.status, 1);
        // The page names come from the pattern: "g-%02d.gif" gives "g-%1.gif", whose arg(5, 2, 10,
        // '0') is "g-05.gif".
        const QString name = c.pattern.left(1) + "-%1." + c.pattern.section('.', 1);
        QStringList expected;
        for (int page = 1; page <= 5; ++page) expected << name.arg(page, 2, 10, QLatin1Char('0'));
        // Pages 1 to 4 are written either way. The link to the full device is listed as a fifth
        // name; a folder is not.
        EXPECT_EQ(one.files, c.fifthPage == Obstacle::FullDevice ? expected : expected.mid(0, 4));
        EXPECT_EQ(one.bytes.size(), 4u);
        EXPECT_EQ(one.messages.count(saved), 4);
        // The failed page is drawn only when its file could be written.
        EXPECT_EQ(one.messages.count("Error in Script item"),
                  c.fifthPage == Obstacle::FullDevice ? 5 : 4);
        // The run's last message is the failure for page 5: its name, then the reason on the next
        // line. So no page after it was reported.
        const QString failure =
            "Error saving image to OUT/" + name.arg(5, 2, 10, QLatin1Char('0')) + "\n" +
            (c.fifthPage == Obstacle::FullDevice
                 ? QStringLiteral("No space left on device")
                 : "OUT/" + name.arg(5, 2, 10, QLatin1Char('0')) + " is a folder, not a file.") +
            "\n";
        EXPECT_TRUE(one.messages.endsWith(failure)) << one.messages.toStdString();
    }
}

// The calendar's export item gives the page its 300 x 200 pixels and its blue background, seen at
// the corner.
TEST_F(CliRenderTest, GeometryFromTheCalendarThenTheOptions) {
    const QString cal =
        calendar(dw::test::ExportImageItem("300", "200", "0", "0", "0", "0", "0.0.255"),
                 dw::test::FilledBox(10, 10, 10, 10, QStringLiteral("255.0.0")));
    CliResult run = RunCli({"render", cal, "-o", path("item.bmp")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(probe("item.bmp").width, 300);
    EXPECT_EQ(probe("item.bmp").height, 200);
    EXPECT_EQ(pixel("item.bmp", 0, 0), 0x0000FFu);

    // The options win over the calendar: 120 x 80 pixels, and the green background at the corner,
    // which lies in the 5-pixel left margin.
    run = RunCli({"render", cal, "-o", path("options.bmp"), "--size", "120x80", "--margins",
                  "5,6,7,8", "--background", "0.128.0"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(probe("options.bmp").width, 120);
    EXPECT_EQ(probe("options.bmp").height, 80);
    EXPECT_EQ(pixel("options.bmp", 0, 0), 0x008000u);
    // Left 10 % of the drawing width 108 is 11 pixels into it.
    EXPECT_EQ(pixel("options.bmp", 5 + 11, 7 + 6), 0xFF0000u);
}

// The format comes from the file's extension unless --format names it. Depths map to bits: 16
// colours to 4, bw to 1, 256 to 8. The probe counts components only for JPEG, 1 for grayscale. A
// thumbnail replaces the page's size.
TEST_F(CliRenderTest, FormatsDepthsAndThumbnails) {
    const QString cal =
        calendar({}, dw::test::FilledBox(0, 0, 100, 100, QStringLiteral("255.255.0")));
    struct Case {
        QStringList options;
        const char* file;
        const char* format;
        int bits, width, height, components;
    };
    const Case cases[] = {
        {{"--format", "gif", "--depth", "16"}, "a.gif", "gif", 4, 640, 480, 0},
        {{"--depth", "bw"}, "b.png", "png", 1, 640, 480, 0},
        {{"--depth", "grayscale", "--quality", "50"}, "c.jpg", "jpg", 8, 640, 480, 1},
        {{"--depth", "256", "--thumbnail", "64x48"}, "d.bmp", "bmp", 8, 64, 48, 0},
        {{"--format", "png"}, "noextension", "png", 24, 640, 480, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const CliResult run = RunCli(QStringList{"render", cal, "-o", path(c.file)} + c.options);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        // A name without an extension gets the format's one, so noextension is looked for as
        // noextension.png when it is not there under its own name.
        const QString written = QFile::exists(path(c.file)) ? QString::fromLatin1(c.file)
                                                            : QString::fromLatin1(c.file) + ".png";
        const auto info = probe(written);
        EXPECT_EQ(info.format, c.format);
        EXPECT_EQ(info.bitsPerPixel, c.bits);
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
        EXPECT_EQ(info.components, c.components);
    }
    EXPECT_TRUE(QFile::exists(path("noextension.png")));
}

TEST_F(CliRenderTest, StatusOneWhenNothingCouldBeWritten) {
    // "abc" is no width, so the page has no pixels: nothing is written and the status is 1.
    const QString zero = calendar(dw::test::ExportImageItem("abc", "480", "0", "0", "0", "0", ""),
                                  dw::test::FilledBox(0, 0, 100, 100, QStringLiteral("255.0.0")),
                                  QStringLiteral("zero.dw2"));
    CliResult run = RunCli({"render", zero, "-o", path("zero.png")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Error saving image to ") + path("zero.png")));
    EXPECT_FALSE(QFile::exists(path("zero.png")));

    // Next come a folder that does not exist, then a calendar that does not exist; both end with
    // status 1.
    const QString cal = calendar({}, {});
    run = RunCli({"render", cal, "-o", path("no/such/dir/page.png")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Error saving image to ")));

    run = RunCli({"render", path("missing.dw2"), "-o", path("x.png")});
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(QFile::exists(path("x.png")));
}

// Each failure says why on the line after "Error saving image to ".
TEST_F(CliRenderTest, SavingErrorsSayWhy) {
    const QString cal = calendar({}, {});
    ASSERT_TRUE(QDir().mkdir(path("folder.png")));
    // 65500 pixels a side is within the side limit but over the total. So is a 32000 x 32000
    // thumbnail, even from a 640 x 480 page.
    const struct {
        QStringList options;
        QString file;
        QString reason;
    } cases[] = {
        {{"--size", "65500x65500"},
         path("huge.png"),
         "An image of 65500 x 65500 pixels exceeds the limit of 150000000 pixels in all."},
        {{"--size", "640x480", "--thumbnail", "32000x32000"},
         path("thumb.png"),
         "An image of 32000 x 32000 pixels exceeds the limit of 150000000 pixels in all."},
        {{}, path("no/such/page.png"), "The folder " + path("no/such") + " does not exist."},
        {{}, path("folder.png"), path("folder.png") + " is a folder, not a file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const CliResult run = RunCli(QStringList{"render", cal, "-o", c.file} + c.options);
        EXPECT_EQ(run.status, 1);
        // Nothing else is printed: the error line and its reason make up the whole of standard
        // error.
        EXPECT_EQ(run.err, "Error saving image to " + c.file + "\n" + c.reason + "\n");
    }
    // The folder in the way is left as it was.
    EXPECT_TRUE(QFileInfo(path("folder.png")).isDir());
}

// An output that is the calendar itself is refused before anything is
// drawn; so is a thumbnail that would be written over its calendar.
TEST_F(CliRenderTest, OutputsNeverOverwriteTheCalendar) {
    const QString cal = calendar({}, dw::test::FilledBox(0, 0, 100, 100, "0.255.0"));
    const QByteArray before = dw::test::readBytes(cal);
    // The output and the calendar are the same file, so the run is refused with status 1 and the
    // calendar's bytes stay unchanged.
    CliResult run = RunCli({"render", cal, "-o", cal, "--format", "png"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "render: the output " + cal + " is the calendar " + cal +
                           " itself; nothing written\n");
    EXPECT_EQ(dw::test::readBytes(cal), before);

    // A thumbnail goes beside its calendar under the .dwtn extension, so a calendar named odd.dwtn
    // would be its own thumbnail; that run is refused too.
    const QString named = calendar({}, {}, QStringLiteral("odd.dwtn"));
    const QByteArray calendarBytes = dw::test::readBytes(named);
    run = RunCli({"thumbnail", named});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Error creating thumbnail: " + named + "\nIt is the calendar file " + named +
                           " itself.\n");
    EXPECT_EQ(dw::test::readBytes(named), calendarBytes);
}

// Pages end at the last date there is instead of drawing it again, and
// dates outside the years 1 to 9999 are refused.
TEST_F(CliRenderTest, PageRangesStopAtTheLastDate) {
    const QString cal = calendar({}, DateMarks());
    // Monthly from 9999-11-30, the pages are November 30 and December 30. The third would fall
    // past 9999-12-31, so 2 of 3 are drawn, and the status is still 0.
    CliResult run = RunCli({"render", cal, "--date", "9999-11-30", "--pages", "3", "--step",
                            "month", "-o", path("end-%d.png")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(
        run.err.contains("render: the pages stop at the last date there is, 9999-12-31: "
                         "2 of 3 pages drawn\n"))
        << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(path("end-1.png")));
    EXPECT_EQ(pixel("end-2.png", 500, 240), 0x0000FFu) << "December 9999";
    EXPECT_FALSE(QFile::exists(path("end-3.png")));

    // Every 3 days from 9999-12-25 gives the 25th, 28th and 31st. The fourth would fall past the
    // last date, so 3 of 20 pages are drawn.
    run = RunCli({"render", cal, "--date", "9999-12-25", "--pages", "20", "--step", "day", "--by",
                  "3", "-o", path("days-%d.png")});
    EXPECT_TRUE(run.err.contains(": 3 of 20 pages drawn\n")) << run.err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("days-*.png")}).size(), 3);
}

TEST_F(CliRenderTest, StatusTwoAfterScriptErrorsWithThePageWritten) {
    // The jump to a label that no item has is the first script item, hence "Script item 1". The
    // page is still written and the status is 2.
    const QString cal =
        calendar({}, QStringLiteral("<Jump><Target>Nowhere</Target><Enabled>Yes</Enabled></Jump>"));
    const CliResult run = RunCli({"render", cal, "-o", path("err.png")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Error in Script item 1")));
    EXPECT_TRUE(QFile::exists(path("err.png")));
}

TEST_F(CliRenderTest, RefusesBadOptionsBeforeDrawing) {
    const QString cal = calendar({}, {});
    // Each run is refused with status 1 and the usage text. The runs cover: a missing calendar or
    // -o; tiff; a depth the format does not offer; quality 0; an empty thumbnail; a size or
    // margins lacking numbers; a negative margin; a colour component over 255; zero pages; several
    // pages without exactly one %d; a step of week; too large a --by; an impossible date; an
    // unknown option; and --jobs of 0, 65 or a word.
    const QStringList bad[] = {
        {"render", cal},
        {"render", "-o", path("a.png")},
        {"render", cal, "-o", path("a.tiff")},
        {"render", cal, "-o", path("a.png"), "--format", "tiff"},
        {"render", cal, "-o", path("a.jpg"), "--depth", "16"},
        {"render", cal, "-o", path("a.gif"), "--depth", "true"},
        {"render", cal, "-o", path("a.png"), "--depth", "grayscale"},
        {"render", cal, "-o", path("a.jpg"), "--quality", "0"},
        {"render", cal, "-o", path("a.png"), "--thumbnail", "0x10"},
        {"render", cal, "-o", path("a.png"), "--size", "640"},
        {"render", cal, "-o", path("a.png"), "--margins", "1,2,3"},
        {"render", cal, "-o", path("a.png"), "--margins", "1,2,3,-4"},
        {"render", cal, "-o", path("a.png"), "--background", "256.0.0"},
        {"render", cal, "-o", path("a.png"), "--pages", "0"},
        {"render", cal, "-o", path("a.png"), "--pages", "2"},
        {"render", cal, "-o", path("a-%s.png"), "--pages", "2"},
        {"render", cal, "-o", path("a-%d-%d.png"), "--pages", "2"},
        {"render", cal, "-o", path("a-%d.png"), "--step", "week"},
        {"render", cal, "-o", path("a-%d.png"), "--by", "100000"},
        {"render", cal, "-o", path("a.png"), "--date", "2024-02-30"},
        {"render", cal, "-o", path("a.png"), "--colour", "red"},
        {"render", cal, "-o", path("a.png"), "--jobs", "0"},
        {"render", cal, "-o", path("a.png"), "--jobs", "65"},
        {"render", cal, "-o", path("a.png"), "--jobs", "two"},
    };
    for (const QStringList& args : bad) {
        SCOPED_TRACE(args.mid(2).join(' ').toStdString());
        const CliResult run = RunCli(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(QStringLiteral("Usage: datewright-cli render")));
    }
    // No refused run left a file: the folder holds only the calendar.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("cal.dw2")});
}

TEST_F(CliRenderTest, PercentSignsInFileNames) {
    const QString cal = calendar({}, {});
    // %% stands for a single % in the pattern, and %03d pads the page number to three digits.
    const CliResult run = RunCli({"render", cal, "-o", path("100%%-%03d.png"), "--pages", "2"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(path("100%-001.png")));
    EXPECT_TRUE(QFile::exists(path("100%-002.png")));
}

// Without --output, the thumbnail is written beside the calendar as wall.dwtn, a 128 x 96 JPEG.
// --portrait turns it to 96 x 128 over the same file.
TEST_F(CliRenderTest, ThumbnailBesideTheCalendar) {
    const QString cal = calendar({}, dw::test::FilledBox(0, 0, 100, 100, QStringLiteral("255.0.0")),
                                 QStringLiteral("wall.dw2"));
    CliResult run = RunCli({"thumbnail", cal});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Thumbnail image saved to ") + path("wall.dwtn")));
    auto info = probe("wall.dwtn");
    EXPECT_EQ(info.format, "jpg");
    EXPECT_EQ(info.width, 128);
    EXPECT_EQ(info.height, 96);

    run = RunCli({"thumbnail", cal, "--portrait"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    info = probe("wall.dwtn");
    EXPECT_EQ(info.width, 96);
    EXPECT_EQ(info.height, 128);

    // These are refused with status 1: no calendar, both orientations at once, and a calendar that
    // does not exist.
    for (const QStringList& args :
         {QStringList{"thumbnail"}, QStringList{"thumbnail", cal, "--portrait", "--landscape"},
          QStringList{"thumbnail", path("missing.dw2")}})
        EXPECT_EQ(RunCli(args).status, 1) << args.join(' ').toStdString();
}

// Designs made to exhaust the thumbnailer end within its limits: texts of a
// million characters in 200 items draw what shows; variables that would
// hold gigabytes stop the run with a message.
TEST_F(CliRenderTest, ThumbnailsOfHostileDesignsEndWithinTheLimits) {
    const QString doubling = QStringLiteral(
        "<Function><Name>StrAppend</Name><Result>[S]</Result><String1>[S]</String1>"
        "<String2>[S]</String2><Enabled>Yes</Enabled><Label>Double</Label></Function>"
        "<Function><Name>NumAdd</Name><Result>[I]</Result><Number1>[I]</Number1>"
        "<Number2>1</Number2><Enabled>Yes</Enabled></Function>"
        "<Jump><Target>Double</Target><Conditional>Yes</Conditional><Enabled>Yes</Enabled>"
        "<Value1>[I]</Value1><Test>less than</Test><Value2>17</Value2><Type>Numbers</Type></Jump>");
    QString locals = QStringLiteral(
        "<Local><Name>S</Name><Default>0123456789abcdef </Default></Local>"
        "<Local><Name>I</Name><Default>0</Default></Local>");
    QString texts, copies;
    // 200 text items, each showing all of S, placed at varied left and top positions with two
    // origins.
    for (int i = 0; i < 200; ++i)
        texts +=
            QStringLiteral(
                "<Text><Enabled>Yes</Enabled><Caption>[S]</Caption><Left>%1</Left>"
                "<Top>%2</Top><Origin>%3</Origin><Height>3</Height><Color>0.0.0</Color></Text>")
                .arg(i % 50)
                .arg(i % 97)
                .arg(i % 2 ? "Top Left" : "Center");
    // Each StrAppend copies S, with its number appended, into its own variable. The 100 copies
    // would hold over 222 million characters together.
    for (int i = 0; i < 100; ++i) {
        locals += QStringLiteral("<Local><Name>V%1</Name><Default></Default></Local>").arg(i);
        copies += QStringLiteral(
                      "<Function><Name>StrAppend</Name><Result>[V%1]</Result><String1>[S]</String1>"
                      "<String2>%1</String2><Enabled>Yes</Enabled></Function>")
                      .arg(i);
    }
    // Writes the calendar file by hand, so the variables can go into its Variables section beside
    // the script.
    const auto write = [&](const QString& name, const QString& script) {
        const QString file = path(name);
        const QString text = QStringLiteral(
                                 "<?xml version=\"1.0\"?>\r\n<Datewright>\r\n<Version>2.00</"
                                 "Version>\r\n<Variables>%1</Variables>\r\n<Script>%2</"
                                 "Script>\r\n</Datewright>\r\n")
                                 .arg(locals, script);
        EXPECT_TRUE(dw::test::writeBytes(file, text.toUtf8()));
        return file;
    };

    // The long texts end with a thumbnail 256 pixels wide, at status 0.
    const QString longTexts = write("texts.dw2", doubling + texts);
    CliResult run =
        RunCli({"thumbnail", longTexts, "--output", path("texts.png"), "--size", "256"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(probe("texts.png").width, 256);

    // The copies end with status 2 and a message naming the 64 MB limit on the text of all
    // variables together.
    const QString manyCopies = write("copies.dw2", doubling + copies);
    run = RunCli({"thumbnail", manyCopies});
    EXPECT_EQ(run.status, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("The variables would hold more than 64 MB of text together"))
        << run.err.toStdString();
}

// Each command's --help prints its usage on standard output with status 0; render's usage lists
// --jobs.
TEST_F(CliRenderTest, HelpDescribesBothCommands) {
    for (const char* command : {"render", "thumbnail"}) {
        SCOPED_TRACE(command);
        const CliResult run = RunCli({command, "--help"});
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: datewright-cli ") + command));
    }
    EXPECT_TRUE(RunCli({"render", "--help"}).out.contains("--jobs N "));
}

}  // namespace
