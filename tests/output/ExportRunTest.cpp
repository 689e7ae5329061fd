// The export run and thumbnails: pages drawn by the script, written, and the
// messages that say so.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ImageProbe.h"
#include "OutputFixture.h"
#include "TestSupport.h"
#include "output/ExportRun.h"
#include "output/ImageExport.h"
#include "output/Thumbnail.h"

namespace {

using dw::ImageFileFormat;
using dw::MsgKind;

// A red box over the whole drawing area on a blue export page.
class ExportRunTest : public testing::Test {
  protected:
    // Every test exports a 200 x 100 page with margins of left 10, right 20, top 5 and bottom 15
    // on blue. The red box fills the drawing area between the margins.
    void SetUp() override {
        ASSERT_TRUE(fixture.load(
            dw::test::CalendarText({}, dw::test::FilledBox(0, 0, 100, 100, "255.0.0"))));
        settings.geometry = {200, 100, 10, 20, 5, 15};
        settings.imageColor = dw::RGBColor(0, 0, 255);
    }

    // Clears the sink first, so only this export's messages are counted; returns what ExportPage
    // returns, false when nothing was written.
    bool exportTo(const QString& name, const dw::ExportRequest& request = {}) {
        fixture.sink.clear();
        return dw::ExportPage(fixture.environment(), settings, request, fixture.path(name));
    }

    dw::test::PageFixture fixture;
    dw::ExportSettings settings;
};

TEST_F(ExportRunTest, DrawsThePageOnItsBackgroundAndSaysSo) {
    // The request's first member is the format, here PNG.
    ASSERT_TRUE(exportTo(QStringLiteral("page.png"), {ImageFileFormat::Png}));
    const QString file = fixture.path(QStringLiteral("page.png"));
    ASSERT_EQ(fixture.sink.messages.size(), 1u);
    EXPECT_EQ(fixture.sink.messages[0].kind, MsgKind::Information);
    EXPECT_EQ(fixture.sink.messages[0].text, QStringLiteral("200 x 100 image saved to ") + file);

    const QByteArray bytes = dw::test::readBytes(file);
    const auto info = dw::test::ProbeImage(bytes);
    EXPECT_EQ(info.width, 200);
    EXPECT_EQ(info.height, 100);
    EXPECT_EQ(info.bitsPerPixel, 24);
    // The box covers the drawing area, columns 10 ... 179 and rows 5 ... 84;
    // the margins keep the background.
    const auto pixels = dw::test::DecodePixels(bytes);
    // Pixels are stored row by row, 200 to a row.
    const auto at = [&](int x, int y) { return pixels[std::size_t(y * 200 + x)]; };
    const std::uint32_t red = 0xFF0000, blue = 0x0000FF;
    EXPECT_EQ(at(10, 5), red);
    EXPECT_EQ(at(179, 84), red);
    EXPECT_EQ(at(9, 5), blue);
    EXPECT_EQ(at(10, 4), blue);
    EXPECT_EQ(at(180, 84), blue);
    EXPECT_EQ(at(179, 85), blue);
}

TEST_F(ExportRunTest, FormatsAndDepthsAsTheDialogOffersThem) {
    struct Case {
        ImageFileFormat format;
        const char* depth;
        int bits;
        int components;  // jpg
    };
    // Depth names are as the dialog lists them for each format; && shows as one & in a Qt label.
    // GIF offers no true colour. JPEG's true-colour and grayscale files have 3 and 1 components.
    const Case cases[] = {
        {ImageFileFormat::Bmp, "true", 24, 0},     {ImageFileFormat::Bmp, "256", 8, 0},
        {ImageFileFormat::Bmp, "16", 4, 0},        {ImageFileFormat::Bmp, "b&&w", 1, 0},
        {ImageFileFormat::Png, "true", 24, 0},     {ImageFileFormat::Png, "256", 8, 0},
        {ImageFileFormat::Png, "16", 4, 0},        {ImageFileFormat::Png, "b&&w", 1, 0},
        {ImageFileFormat::Gif, "256", 8, 0},       {ImageFileFormat::Gif, "16", 4, 0},
        {ImageFileFormat::Gif, "b&&w", 1, 0},      {ImageFileFormat::Jpg, "true", 24, 3},
        {ImageFileFormat::Jpg, "grayscale", 8, 1},
    };
    for (const Case& c : cases) {
        // The file name leaves out the &, as in bmp-bw.
        const QString name = dw::ImageFormatName(c.format) + QLatin1Char('-') +
                             QString::fromLatin1(c.depth).remove(QLatin1Char('&'));
        SCOPED_TRACE(name.toStdString());
        dw::ExportRequest request;
        request.format = c.format;
        // The depth is chosen by its position in the format's list; -1 means the name is not in
        // it.
        request.depthIndex = int(dw::ColorDepthNames(c.format).indexOf(QLatin1String(c.depth)));
        ASSERT_GE(request.depthIndex, 0);
        // The format's extension is added, as in bmp-bw.bmp.
        const QString file = dw::WithFormatExtension(name, c.format);
        ASSERT_TRUE(exportTo(file, request));
        const auto info = dw::test::ProbeImage(dw::test::readBytes(fixture.path(file)));
        EXPECT_EQ(info.format, dw::ImageFormatName(c.format));
        EXPECT_EQ(info.bitsPerPixel, c.bits);
        EXPECT_EQ(info.components, c.components);
        EXPECT_EQ(info.width, 200);
    }
}

TEST_F(ExportRunTest, ThumbnailSizeIsWhatTheMessageNames) {
    // With a thumbnail, both the file and the message take the 20 x 10 thumbnail size instead of
    // the page's 200 x 100.
    dw::ExportRequest request{ImageFileFormat::Jpg};
    request.thumbnail = true;
    request.thumbnailWidth = 20;
    request.thumbnailHeight = 10;
    ASSERT_TRUE(exportTo(QStringLiteral("small.jpg"), request));
    const QString file = fixture.path(QStringLiteral("small.jpg"));
    EXPECT_EQ(fixture.sink.texts(), QStringList{QStringLiteral("20 x 10 image saved to ") + file});
    const auto info = dw::test::ProbeImage(dw::test::readBytes(file));
    EXPECT_EQ(info.width, 20);
    EXPECT_EQ(info.height, 10);
}

TEST_F(ExportRunTest, GeometriesThatAreNoBitmapWriteNothing) {
    // The reason names the limit broken and the largest size allowed.
    const struct {
        dw::PageGeometry page;
        const char* reason;
    } cases[] = {
        {{0, 480, 10, 10, 10, 10},
         "An image of 0 x 480 pixels has no pixels: width and height must be at least 1."},
        {{640, -5, 10, 10, 10, 10},
         "An image of 640 x -5 pixels has no pixels: width and height must be at least 1."},
        {{0, 0, 0, 0, 0, 0},
         "An image of 0 x 0 pixels has no pixels: width and height must be at least 1."},
        {{100000, 100000, 0, 0, 0, 0},
         "An image of 100000 x 100000 pixels exceeds the limit of 65500 pixels a side."},
        {{20000, 20000, 0, 0, 0, 0},
         "An image of 20000 x 20000 pixels exceeds the limit of 150000000 pixels in all."},
    };
    for (const auto& [page, reason] : cases) {
        SCOPED_TRACE(testing::Message() << page.width << "x" << page.height);
        settings.geometry = page;
        EXPECT_FALSE(exportTo(QStringLiteral("none.bmp")));
        ASSERT_EQ(fixture.sink.messages.size(), 1u);
        EXPECT_EQ(fixture.sink.messages[0].kind, MsgKind::Error);
        // The file and the reason are in one message, split by a carriage return.
        EXPECT_EQ(fixture.sink.messages[0].text, QStringLiteral("Error saving image to ") +
                                                     fixture.path(QStringLiteral("none.bmp")) +
                                                     '\r' + reason);
        EXPECT_FALSE(QFile::exists(fixture.path(QStringLiteral("none.bmp"))));
    }
}

TEST_F(ExportRunTest, AFileThatCannotBeWrittenIsAnError) {
    // A folder that does not exist fails the export with one message naming it.
    EXPECT_FALSE(exportTo(QStringLiteral("missing/page.png"), {ImageFileFormat::Png}));
    EXPECT_EQ(fixture.sink.texts(),
              QStringList{QStringLiteral("Error saving image to ") +
                          fixture.path(QStringLiteral("missing/page.png")) + "\rThe folder " +
                          fixture.path("missing") + " does not exist."});
}

TEST_F(ExportRunTest, AScriptErrorStillWritesWhatWasDrawn) {
    // Item 2 is an unconditional jump to a label that no item has. Drawing stops there, so the red
    // box on the left half is written and the green box on the right half never comes.
    ASSERT_TRUE(fixture.load(dw::test::CalendarText(
        {}, dw::test::FilledBox(0, 0, 50, 100, "255.0.0") +
                QStringLiteral("<Jump><Target>Nowhere</Target><Conditional>No</Conditional>"
                               "<Enabled>Yes</Enabled></Jump>") +
                dw::test::FilledBox(50, 0, 50, 100, "0.255.0"))));
    ASSERT_TRUE(exportTo(QStringLiteral("partial.png"), {ImageFileFormat::Png}));
    // The script error comes before the message that the page was saved.
    ASSERT_EQ(fixture.sink.messages.size(), 2u);
    EXPECT_EQ(fixture.sink.messages[0].kind, MsgKind::Error);
    EXPECT_TRUE(fixture.sink.messages[0].text.startsWith(QStringLiteral("Error in Script item 2")));
    EXPECT_EQ(fixture.sink.messages[1].kind, MsgKind::Information);
    const auto pixels =
        dw::test::DecodePixels(dw::test::readBytes(fixture.path(QStringLiteral("partial.png"))));
    // Column 20 of row 50 lies in the red box. Column 150 lies where the green box would have
    // been, so it keeps the blue background.
    EXPECT_EQ(pixels[50 * 200 + 20], 0xFF0000u);
    EXPECT_EQ(pixels[50 * 200 + 150], 0x0000FFu);  // the green box never came
}

// Pages in flight (jobs + 2 of them) stay within the memory budget; a run
// that has to use fewer jobs than asked says so once, and still writes
// every page.
TEST_F(ExportRunTest, PagesInFlightStayWithinTheMemoryBudget) {
    // One 12000 x 12000 page at 4 bytes a pixel, counted twice: 1,152,000,000 bytes.
    const std::int64_t page = std::int64_t{12000} * 12000 * 4 * 2;
    struct Case {
        int jobs;
        std::int64_t budget;
        int expected;
    };
    // The jobs are the pages the budget holds less 2, at least 1 and at most those asked. Ten
    // pages give 8 jobs, 66 give all 64, 5 give 3, and one page or one byte still gives 1.
    const Case cases[] = {
        {64, 10 * page, 8}, {64, 66 * page, 64}, {4, 6 * page, 4},
        {4, 5 * page, 3},   {4, page, 1},        {1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jobs << " jobs in " << c.budget);
        EXPECT_EQ(dw::ExportRun::JobsWithinBudget({12000, 12000, 0, 0, 0, 0}, c.jobs, c.budget),
                  c.expected);
    }

    // Messages from the run pass through the relay into the fixture's sink.
    dw::RelayMessageSink relay(fixture.sink);
    fixture.sink.clear();
    {
        // 200 x 100 pages of 160,000 bytes in flight: 5 fit in 800,000.
        dw::ExportRun run(settings, {}, relay, 16, 800'000);
        EXPECT_EQ(run.jobs(), 3);
        for (int p = 1; p <= 4; ++p)
            EXPECT_TRUE(
                run.page(fixture.environment(), fixture.path(QStringLiteral("p%1.png").arg(p))));
        EXPECT_TRUE(run.finish());
    }
    // There is only one message about jobs. 18 is the 16 jobs plus 2 pages, and the 800,000 bytes,
    // under one megabyte, show as 0 MB.
    const QStringList said = fixture.sink.texts().filter("jobs");
    EXPECT_EQ(said, QStringList{"16 jobs would hold 18 pages of 200 x 100 pixels at once, more "
                                "than the 0 MB of memory a run may take: 3 jobs are used"});
    for (int p = 1; p <= 4; ++p)
        EXPECT_TRUE(QFile::exists(fixture.path(QStringLiteral("p%1.png").arg(p))));
}

TEST(ExportFileNames, AnExtensionIsAddedWhenMissing) {
    // An extension is added only when the name has none; an existing one is kept even if it
    // belongs to another format, as .BMP for PNG.
    EXPECT_EQ(dw::WithFormatExtension(QStringLiteral("/tmp/page"), ImageFileFormat::Png),
              QStringLiteral("/tmp/page.png"));
    EXPECT_EQ(dw::WithFormatExtension(QStringLiteral("/tmp/page.BMP"), ImageFileFormat::Png),
              QStringLiteral("/tmp/page.BMP"));
    EXPECT_EQ(dw::ColorDepthNames(ImageFileFormat::Gif),
              (QStringList{QStringLiteral("256"), QStringLiteral("16"), QStringLiteral("b&&w")}));
    // An index outside the list takes its first entry.
    EXPECT_EQ(dw::ExportBitsPerPixel(ImageFileFormat::Gif, 7), 8);
    // Out of range, GIF index 7 falls back to "256" at 8 bits, and PNG index -1 to true colour at
    // 24.
    EXPECT_EQ(dw::ExportBitsPerPixel(ImageFileFormat::Png, -1), 24);
    // Index 1 means grayscale for JPEG but not for BMP.
    EXPECT_TRUE(dw::ExportGrayscale(ImageFileFormat::Jpg, 1));
    EXPECT_FALSE(dw::ExportGrayscale(ImageFileFormat::Bmp, 1));
}

TEST(ExportDialogRules, ThumbnailProposalAndAspect) {
    // Proposals: a tenth of the export image.
    EXPECT_EQ(dw::ThumbnailProposal(640), 64);
    EXPECT_EQ(dw::ThumbnailProposal(480), 48);
    // Never below 1, and never above kMaxThumbnailSide.
    EXPECT_EQ(dw::ThumbnailProposal(5), 1);
    EXPECT_EQ(dw::ThumbnailProposal(-100), 1);
    EXPECT_EQ(dw::ThumbnailProposal(2000000), dw::kMaxThumbnailSide);
    struct Case {
        const char* name;
        int typed, typedSide, otherSide, expected;
    };
    // KeepAspectSide scales the typed value by otherSide / typedSide and rounds down: 320 x 480 /
    // 640 = 240, and 100 x 2 / 3 = 66. The result stays within 1 and kMaxThumbnailSide. A
    // typedSide of 0 keeps the typed value, and 32000 x 2147483647, beyond the range of int, still
    // yields the limit.
    const Case cases[] = {
        {"640 x 480: width 320", 320, 640, 480, 240},
        {"640 x 480: height 240", 240, 480, 640, 320},
        {"rounded down", 100, 3, 2, 66},
        {"never below 1", 1, 1000, 10, 1},
        {"never above the limit", 32000, 10, 1000, dw::kMaxThumbnailSide},
        {"no image width keeps the typed value", 50, 0, 480, 50},
        {"no overflow", 32000, 1, 2147483647, dw::kMaxThumbnailSide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dw::KeepAspectSide(c.typed, c.typedSide, c.otherSide), c.expected);
    }
    // A filter is a description and a pattern, split by |.
    EXPECT_EQ(dw::ExportFileFilter(ImageFileFormat::Bmp), "BMP images (*.bmp)|*.bmp");
    EXPECT_EQ(dw::ExportFileFilter(ImageFileFormat::Jpg), "JPG images (*.jpg)|*.jpg");
}

// Thumbnails.
class ThumbnailTest : public testing::Test {
  protected:
    // The calendar is loaded as wall.dw2, so its thumbnail is wall.dwtn beside it; the page is a
    // dark green box.
    void SetUp() override {
        ASSERT_TRUE(
            fixture.load(dw::test::CalendarText({}, dw::test::FilledBox(0, 0, 100, 100, "0.128.0")),
                         QStringLiteral("wall.dw2")));
    }
    dw::test::PageFixture fixture;
};

// Landscape thumbnails are 128 x 96 and portrait ones 96 x 128; both are written over the same
// wall.dwtn.
TEST_F(ThumbnailTest, LandscapeAndPortraitFilesBesideTheCalendar) {
    struct Case {
        dw::PageOrientation orientation;
        int width, height;
    };
    for (const Case& c : {Case{dw::PageOrientation::Landscape, 128, 96},
                          Case{dw::PageOrientation::Portrait, 96, 128}}) {
        SCOPED_TRACE(c.width);
        fixture.sink.clear();
        ASSERT_TRUE(
            dw::CreateThumbnail(fixture.environment(), fixture.session.path, c.orientation));
        const QString file = fixture.path(QStringLiteral("wall.dwtn"));
        EXPECT_EQ(fixture.sink.texts(),
                  QStringList{QStringLiteral("Thumbnail image saved to ") + file});
        const QByteArray bytes = dw::test::readBytes(file);
        const auto info = dw::test::ProbeImage(bytes);
        EXPECT_EQ(info.format, QStringLiteral("jpg"));
        EXPECT_TRUE(info.jfif);
        EXPECT_EQ(info.components, 3);
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
        // The green page inside white 25-pixel margins, an eighth of the size.
        const auto pixels = dw::test::DecodePixels(bytes);
        // The middle pixel of the row-by-row pixels, inside the green page.
        const std::uint32_t middle = pixels[std::size_t(c.height / 2 * c.width + c.width / 2)];
        // JPEG loses some colour, so the checks allow for it: green within 8 of 128, red under 12.
        // The corner's blue above 240 shows the white margin, which the green page lacks.
        EXPECT_NEAR(int(middle >> 8 & 0xFF), 128, 8);
        EXPECT_LT(int(middle >> 16), 12);
        EXPECT_GT(int(pixels[0] & 0xFF), 240);
    }
}

TEST_F(ThumbnailTest, AnUntitledCalendarHasNone) {
    // An empty path is an untitled calendar: an Information message, a false result, and no .dwtn
    // file.
    EXPECT_FALSE(
        dw::CreateThumbnail(fixture.environment(), QString(), dw::PageOrientation::Landscape));
    ASSERT_EQ(fixture.sink.messages.size(), 1u);
    EXPECT_EQ(fixture.sink.messages[0].kind, MsgKind::Information);
    EXPECT_EQ(fixture.sink.messages[0].text,
              QStringLiteral(
                  "Current calendar is untitled. Select File/Save before creating thumbnail."));
    EXPECT_EQ(QDir(fixture.dir.path()).entryList({QStringLiteral("*.dwtn")}), QStringList{});
}

TEST_F(ThumbnailTest, AFolderThatIsGoneIsAnError) {
    // The calendar's folder does not exist, so the thumbnail beside it cannot be written; the
    // message names the .dwtn path.
    const QString calendar = fixture.path(QStringLiteral("gone/wall.dw2"));
    EXPECT_FALSE(
        dw::CreateThumbnail(fixture.environment(), calendar, dw::PageOrientation::Landscape));
    EXPECT_EQ(fixture.sink.texts(),
              QStringList{QStringLiteral("Error creating thumbnail: ") +
                          fixture.path(QStringLiteral("gone/wall.dwtn")) + "\rThe folder " +
                          fixture.path("gone") + " does not exist."});
}

TEST_F(ThumbnailTest, SavingOffersAThumbnailAndMakesIt) {
    // The session gets a thumbnail maker with a fixed date and portrait orientation, so saving can
    // offer a thumbnail.
    fixture.session.makeThumbnail = dw::ThumbnailMaker(
        dw::PageServices{fixture.settings, fixture.names, fixture.events, fixture.sink,
                         &fixture.renderers},
        [] { return dw::CurrentDate::fromSerial(dw::EncodeDate(2024, 5, 1)); },
        [] { return dw::PageOrientation::Portrait; });
    // The first question asked is answered Yes, accepting the offer.
    fixture.sink.answers = {dw::MsgButton::Yes};
    const QString saved = fixture.path(QStringLiteral("saved.dw2"));
    ASSERT_TRUE(fixture.session.save(saved, fixture.sink));
    const QString thumbnail = fixture.path(QStringLiteral("saved.dwtn"));
    EXPECT_TRUE(
        fixture.sink.texts().contains(QStringLiteral("Thumbnail image saved to ") + thumbnail));
    // 96 pixels wide is the portrait size the maker was given.
    EXPECT_EQ(dw::test::ProbeImage(dw::test::readBytes(thumbnail)).width, 96);
}

}  // namespace
