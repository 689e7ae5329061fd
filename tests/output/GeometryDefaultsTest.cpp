// Export geometry, the settings dialog's checks, the Defaults items applied
// on loading, and the page date of multi-page runs.
#include <gtest/gtest.h>

#include "OutputFixture.h"
#include "TestSupport.h"
#include "document/DateControls.h"
#include "document/ItemParameters.h"
#include "output/Defaults.h"
#include "output/PageDates.h"
#include "output/PageGeometry.h"

namespace {

using dw::PageGeometry;

// A default-constructed ExportSettings describes a 640 x 480 page with 10-pixel margins on every
// side and a white image colour, and the Defaults tests below compare against it as the "nothing
// applied" state.
TEST(ExportSettings, DefaultsAreThePreferences) {
    const dw::ExportSettings settings;
    EXPECT_EQ(settings.geometry, (PageGeometry{640, 480, 10, 10, 10, 10}));
    EXPECT_EQ(settings.imageColor, dw::RGBColor(255, 255, 255));
}

// PageGeometry reads as width, height, then left, right, top and bottom margins; the drawing is
// the page less both margins on each axis, so 100 - 45 - 45 = 10 passes while 100 - 46 - 45 = 9
// fails, and 32010 - 5 - 5 = 32000 is the largest allowed.
TEST(ExportSettings, DialogChecks) {
    struct Case {
        PageGeometry page;
        const char* message;
    };
    const char* kNegative = "Negative values not allowed";
    const char* kRange = "Drawing width and height must be from 10 to 32000 pixels";
    // A negative field gives kNegative even where the drawing would also be out of range, as in
    // the -640 x -480 case, so the sign check comes before the size check; an empty message means
    // the settings are accepted.
    const Case cases[] = {
        {{640, 480, 10, 10, 10, 10}, ""},
        {{100, 100, 45, 45, 45, 45}, ""},  // drawing 10 x 10
        {{100, 100, 46, 45, 45, 45}, kRange},
        {{100, 100, 45, 45, 45, 46}, kRange},
        {{32010, 32010, 5, 5, 5, 5}, ""},  // drawing 32000 x 32000
        {{32011, 100, 5, 5, 5, 5}, kRange},
        {{0, 0, 0, 0, 0, 0}, kRange},
        {{640, 480, -1, 10, 10, 10}, kNegative},
        {{-640, -480, 0, 0, 0, 0}, kNegative},
        {{2147483647, 2147483647, 0, 0, 0, 0}, kRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(dw::CheckExportImageSettings(c.page), QString::fromLatin1(c.message));
    }
    // Only a whole number is read; an empty field, a decimal or letters all read as 0, which the
    // range check then refuses.
    EXPECT_EQ(dw::ReadSizeField(QStringLiteral("120")), 120);
    EXPECT_EQ(dw::ReadSizeField(QString()), 0);
    EXPECT_EQ(dw::ReadSizeField(QStringLiteral("12.5")), 0);
    EXPECT_EQ(dw::ReadSizeField(QStringLiteral("abc")), 0);
}

// The area's width and height are the last pixel's offset rather than a count: 640 - 10 - 10 - 1 =
// 619, and 480 - 10 - 10 - 1 = 459.
TEST(PageGeometry, BitmapDrawingAreaEndsOnTheLastPixelInsideTheMargins) {
    struct Case {
        PageGeometry page;
        dw::DrawingArea area;
    };
    // Margins wider than the page are not clamped: 10 - 20 - 20 - 1 gives -31. With a width of the
    // int maximum and a left margin of the int minimum, the width is held at the int maximum
    // instead of wrapping, and a zero height gives -1.
    const Case cases[] = {
        {{640, 480, 10, 10, 10, 10}, {10, 10, 619, 459}},
        {dw::ThumbnailPageGeometry(dw::PageOrientation::Landscape), {25, 25, 973, 717}},
        {dw::ThumbnailPageGeometry(dw::PageOrientation::Portrait), {25, 25, 717, 973}},
        {{100, 50, 0, 0, 0, 0}, {0, 0, 99, 49}},
        {{10, 10, 20, 20, 0, 0}, {20, 0, -31, 9}},
        {{2147483647, 0, -2147483647 - 1, 0, 0, 0}, {-2147483647 - 1, 0, 2147483647, -1}},
    };
    for (const Case& c : cases) {
        const dw::DrawingArea a = dw::BitmapDrawingArea(c.page);
        EXPECT_EQ(a.left, c.area.left);
        EXPECT_EQ(a.top, c.area.top);
        EXPECT_EQ(a.width, c.area.width);
        EXPECT_EQ(a.height, c.area.height);
    }
    // Thumbnail files are 128 x 96 in landscape, with the two figures swapped for portrait.
    EXPECT_EQ(dw::ThumbnailFileWidth(dw::PageOrientation::Landscape), 128);
    EXPECT_EQ(dw::ThumbnailFileHeight(dw::PageOrientation::Landscape), 96);
    EXPECT_EQ(dw::ThumbnailFileWidth(dw::PageOrientation::Portrait), 96);
    EXPECT_EQ(dw::ThumbnailFileHeight(dw::PageOrientation::Portrait), 128);
}

// Both sides must be positive and the width at most 65500; the pixel count is limited too, since
// 10000 x 15000 (150 million) passes but 15000 x 15000 (225 million) does not.
TEST(PageGeometry, BitmapLimits) {
    EXPECT_TRUE(dw::BitmapSizeAllowed(1, 1));
    EXPECT_TRUE(dw::BitmapSizeAllowed(65500, 2000));
    EXPECT_TRUE(dw::BitmapSizeAllowed(10000, 15000));
    EXPECT_FALSE(dw::BitmapSizeAllowed(0, 480));
    EXPECT_FALSE(dw::BitmapSizeAllowed(640, -480));
    EXPECT_FALSE(dw::BitmapSizeAllowed(65501, 1));
    EXPECT_FALSE(dw::BitmapSizeAllowed(15000, 15000));  // 225 million pixels
}

// Defaults items on loading.
class DefaultsTest : public testing::Test {
  protected:
    // Writes the given Defaults items into a calendar file in the fixture folder, then loads it
    // with the export settings, date controls and a printer callback as targets; it returns false
    // if either the write or the load fails.
    bool load(const QString& defaults) {
        dw::DefaultsTargets targets;
        targets.exportSettings = &exportSettings;
        targets.dateControls = &controls;
        // Records the Orientation parameter of each Printer item passed in, so a test can count
        // and check what reached the printer.
        targets.applyPrinter = [this](const dw::DocNode& item) {
            printerItems << dw::ItemParameterValue(item, u"Orientation");
        };
        const QString file = fixture.path(QStringLiteral("defaults.dw2"));
        return dw::test::writeBytes(file, dw::test::CalendarText(defaults, QString())) &&
               dw::LoadCalendarWithDefaults(fixture.session, file, fixture.sink, targets, today);
    }

    dw::test::PageFixture fixture;
    // The "today" passed to loading is deliberately far from the controls' starting date, so a
    // DateSet result shows which date each of its parts came from.
    const dw::DaySerial today = dw::EncodeDate(2031, 7, 20);
    dw::ExportSettings exportSettings;
    dw::DateControls controls{dw::EncodeDate(2024, 3, 15)};
    QStringList printerItems;
};

TEST_F(DefaultsTest, ExportImageSetsTheExportGeometry) {
    ASSERT_TRUE(load(dw::test::ExportImageItem("800", "600", "5", "6", "7", "8", "0.0.255")));
    EXPECT_EQ(exportSettings.geometry, (PageGeometry{800, 600, 5, 6, 7, 8}));
    EXPECT_EQ(exportSettings.imageColor, dw::RGBColor(0, 0, 255));
}

TEST_F(DefaultsTest, ExportImageTakesOnlyWholeNumbersAndNoVariables) {
    // Each field is read on its own: "abc", "12.5", "[Margin]", "" and "4x" give 0, while "-3" is
    // kept, because loading does not apply the dialog's negative check; an empty colour gives
    // kNoColor.
    ASSERT_TRUE(load(dw::test::ExportImageItem("abc", "12.5", "[Margin]", "", "-3", "4x", "")));
    EXPECT_EQ(exportSettings.geometry, (PageGeometry{0, 0, 0, 0, -3, 0}));
    EXPECT_EQ(exportSettings.imageColor, dw::kNoColor);
}

// Items are applied in file order, so the second ExportImage item overwrites every field of the
// first.
TEST_F(DefaultsTest, TheLaterOfTwoItemsWins) {
    ASSERT_TRUE(load(dw::test::ExportImageItem("800", "600", "5", "5", "5", "5", "1.2.3") +
                     dw::test::ExportImageItem("300", "200", "0", "0", "0", "0", "4.5.6")));
    EXPECT_EQ(exportSettings.geometry, (PageGeometry{300, 200, 0, 0, 0, 0}));
    EXPECT_EQ(exportSettings.imageColor, dw::RGBColor(4, 5, 6));
}

TEST_F(DefaultsTest, DateSetMovesTheDateBar) {
    ASSERT_TRUE(
        load(QStringLiteral("<DateSet><Year>PC clock</Year><Month>No change</Month>"
                            "<Day>1</Day><Remark></Remark></DateSet>")));
    // "PC clock" takes the year 2031 from today, "No change" keeps March from the controls, and
    // Day 1 gives 1 March 2031.
    EXPECT_EQ(controls.current(), dw::CurrentDate::fromSerial(dw::EncodeDate(2031, 3, 1)));
}

TEST_F(DefaultsTest, PrinterItemsGoToThePrinterAndInformationIsNotApplied) {
    ASSERT_TRUE(load(QStringLiteral(
        "<Information><Category>Monthly</Category><Author>A</Author><Remark></Remark></Information>"
        "<Printer><PrinterName>No change</PrinterName><PaperSize>No change</PaperSize>"
        "<PaperSource>No change</PaperSource><Orientation>Portrait</Orientation>"
        "<Remark></Remark></Printer>")));
    EXPECT_EQ(printerItems, QStringList{QStringLiteral("Portrait")});
    // The Information item changes neither the export settings nor the date bar.
    EXPECT_EQ(exportSettings, dw::ExportSettings{});
    EXPECT_EQ(controls.current(), dw::CurrentDate::fromSerial(dw::EncodeDate(2024, 3, 15)));
}

TEST_F(DefaultsTest, AFailedLoadAppliesNothing) {
    // Only exportSettings is set as a target, so the test checks it is left untouched when the
    // file does not exist and that the failure is reported to the sink.
    dw::DefaultsTargets targets;
    targets.exportSettings = &exportSettings;
    EXPECT_FALSE(dw::LoadCalendarWithDefaults(fixture.session,
                                              fixture.path(QStringLiteral("missing.dw2")),
                                              fixture.sink, targets, today));
    EXPECT_EQ(exportSettings, dw::ExportSettings{});
    EXPECT_FALSE(fixture.sink.messages.empty());
}

// The page date after each page of a multi-page run.
TEST(PageDates, MovesOnByYearsMonthsOrDays) {
    struct Case {
        const char* name;
        dw::YMD start;
        dw::DateUnit unit;
        int step;
        int pages;
        std::vector<dw::YMD> expected;
    };
    // Monthly and yearly steps keep the day but cut it to the target month's length, and the cut
    // day carries on: 31 January 2025 goes to 28 February, then 28 March rather than 31. Steps
    // past the year 9999 stop at 31 December 9999.
    const Case cases[] = {
        {"twelve months from 15 January",
         {2025, 1, 15},
         dw::DateUnit::Month,
         1,
         12,
         {{2025, 1, 15},
          {2025, 2, 15},
          {2025, 3, 15},
          {2025, 4, 15},
          {2025, 5, 15},
          {2025, 6, 15},
          {2025, 7, 15},
          {2025, 8, 15},
          {2025, 9, 15},
          {2025, 10, 15},
          {2025, 11, 15},
          {2025, 12, 15}}},
        {"31 January monthly",
         {2024, 1, 31},
         dw::DateUnit::Month,
         1,
         3,
         {{2024, 1, 31}, {2024, 2, 29}, {2024, 3, 29}}},
        {"a lowered day stays lowered",
         {2025, 1, 31},
         dw::DateUnit::Month,
         1,
         3,
         {{2025, 1, 31}, {2025, 2, 28}, {2025, 3, 28}}},
        {"29 February yearly",
         {2024, 2, 29},
         dw::DateUnit::Year,
         1,
         2,
         {{2024, 2, 29}, {2025, 2, 28}}},
        {"quarters over the year end",
         {2024, 11, 30},
         dw::DateUnit::Month,
         3,
         3,
         {{2024, 11, 30}, {2025, 2, 28}, {2025, 5, 28}}},
        {"weeks as seven days",
         {2024, 12, 25},
         dw::DateUnit::Day,
         7,
         3,
         {{2024, 12, 25}, {2025, 1, 1}, {2025, 1, 8}}},
        {"held at the end of year 9999",
         {9999, 11, 15},
         dw::DateUnit::Month,
         99999,
         2,
         {{9999, 11, 15}, {9999, 12, 31}}},
        {"and in days",
         {9999, 12, 30},
         dw::DateUnit::Day,
         99999,
         2,
         {{9999, 12, 30}, {9999, 12, 31}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dw::CurrentDate date =
            dw::CurrentDate::fromSerial(dw::EncodeDate(c.start.year, c.start.month, c.start.day));
        // The expected list must hold at least `pages` entries; the page date is checked before
        // each move, so the last move is never checked.
        for (int page = 0; page < c.pages; ++page) {
            EXPECT_EQ((dw::YMD{date.year, date.month, date.day}), c.expected[page]) << page;
            // The serial date must stay in step with the year, month and day after every move.
            EXPECT_EQ(date.date, dw::EncodeDate(date.year, date.month, date.day));
            date = dw::MovePageDateOn(date, c.unit, c.step);
        }
    }
}

// Unit names match regardless of case; "week" is not a unit, so weeks are given as seven days.
TEST(PageDates, UnitNames) {
    EXPECT_EQ(dw::DateUnitFromName(QStringLiteral("Year")), dw::DateUnit::Year);
    EXPECT_EQ(dw::DateUnitFromName(QStringLiteral("month")), dw::DateUnit::Month);
    EXPECT_EQ(dw::DateUnitFromName(QStringLiteral("DAY")), dw::DateUnit::Day);
    EXPECT_FALSE(dw::DateUnitFromName(QStringLiteral("week")).has_value());
}

}  // namespace
