// Print runs: the order of sheets, the page dates and a whole run on a fake
// printer.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "FakePrinter.h"
#include "OutputFixture.h"
#include "TestSupport.h"
#include "output/PrintRun.h"

namespace {

using dw::CurrentDate;
using dw::DateUnit;
using dw::EncodeDate;

// Wraps EncodeDate's serial in a CurrentDate, so sheet dates compare by value.
CurrentDate Date(int y, int m, int d) {
    return CurrentDate::fromSerial(EncodeDate(y, m, d));
}

// One sheet as WalkPrintJob reports it, with the page date as it stood when the sheet was
// reported; the defaulted == lets whole records be compared.
struct Sheet {
    int page;
    int copy;
    bool last;
    CurrentDate date;
    bool operator==(const Sheet&) const = default;
};

// Collects every sheet and always answers true, so the walk runs to its end; date is passed by
// reference because the walk moves it, and the lambda reads its current value for each sheet.
std::vector<Sheet> Walk(const dw::PrintRequest& request, CurrentDate& date) {
    std::vector<Sheet> sheets;
    dw::WalkPrintJob(request, date, [&](const dw::PrintSheet& s) {
        sheets.push_back({s.page, s.copy, s.last, date});
        return true;
    });
    return sheets;
}

TEST(PrintJobTest, SheetsComeInCollatedOrUncollatedOrder) {
    struct Case {
        const char* name;
        dw::PrintRequest request;
        std::vector<std::pair<int, int>> sheets;  // page, copy
    };
    // Each request reads: pages, date unit, step, copies, collate.
    const std::vector<Case> cases{
        {"collated",
         {3, DateUnit::Month, 1, 2, true},
         {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}},
        {"not collated",
         {3, DateUnit::Month, 1, 2, false},
         {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}},
        {"one page, one copy", {1, DateUnit::Month, 1, 1, true}, {{1, 1}}},
        {"one page, copies collated", {1, DateUnit::Day, 1, 3, true}, {{1, 1}, {1, 2}, {1, 3}}},
        {"one page, copies not collated",
         {1, DateUnit::Day, 1, 3, false},
         {{1, 1}, {1, 2}, {1, 3}}},
        {"counts below 1 count 1", {0, DateUnit::Day, -4, -1, false}, {{1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentDate date = Date(2025, 1, 15);
        const std::vector<Sheet> sheets = Walk(c.request, date);
        ASSERT_EQ(sheets.size(), c.sheets.size());
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            EXPECT_EQ(sheets[i].page, c.sheets[i].first) << i;
            EXPECT_EQ(sheets[i].copy, c.sheets[i].second) << i;
            // last is true only on the final sheet of the job.
            EXPECT_EQ(sheets[i].last, i + 1 == sheets.size()) << i;
        }
    }
}

TEST(PrintJobTest, PageDatesMoveOnAndComeBackAfterTheJob) {
    struct Case {
        const char* name;
        CurrentDate start;
        dw::PrintRequest request;
        std::vector<CurrentDate> dates;
    };
    std::vector<CurrentDate> year2025;
    for (int m = 1; m <= 12; ++m) year2025.push_back(Date(2025, m, 15));
    // Jan 31 → Feb 29 → Mar 29 keeps the lowered day; leap day plus one year is 2025-02-28; steps
    // of two days cross from Dec 30 to Jan 1 and Jan 3.
    const std::vector<Case> cases{
        {"a year of months", Date(2025, 1, 15), {12, DateUnit::Month, 1, 1, true}, year2025},
        {"the last day is lowered and stays",
         Date(2024, 1, 31),
         {3, DateUnit::Month, 1, 1, true},
         {Date(2024, 1, 31), Date(2024, 2, 29), Date(2024, 3, 29)}},
        {"leap day by years",
         Date(2024, 2, 29),
         {2, DateUnit::Year, 1, 1, true},
         {Date(2024, 2, 29), Date(2025, 2, 28)}},
        {"days across a year end",
         Date(2024, 12, 30),
         {3, DateUnit::Day, 2, 1, true},
         {Date(2024, 12, 30), Date(2025, 1, 1), Date(2025, 1, 3)}},
        {"every pass starts again",
         Date(2025, 3, 1),
         {2, DateUnit::Month, 1, 2, true},
         {Date(2025, 3, 1), Date(2025, 4, 1), Date(2025, 3, 1), Date(2025, 4, 1)}},
        {"copies in a row share their date",
         Date(2025, 3, 1),
         {2, DateUnit::Year, 1, 2, false},
         {Date(2025, 3, 1), Date(2025, 3, 1), Date(2026, 3, 1), Date(2026, 3, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentDate date = c.start;
        const std::vector<Sheet> sheets = Walk(c.request, date);
        std::vector<CurrentDate> dates;
        for (const Sheet& s : sheets) dates.push_back(s.date);
        EXPECT_EQ(dates, c.dates);
        // Whatever the request, the walk hands date back as it started.
        EXPECT_EQ(date, c.start);
    }
}

TEST(PrintJobTest, StoppingTheWalkRestoresTheDate) {
    CurrentDate date = Date(2025, 1, 15);
    int seen = 0;
    // The callback answers true for calls 1 to 4 and false on the fifth, so a job of 99999 × 99999
    // sheets ends after five.
    dw::WalkPrintJob({99999, DateUnit::Day, 1, 99999, true}, date,
                     [&](const dw::PrintSheet&) { return ++seen < 5; });
    EXPECT_EQ(seen, 5);
    EXPECT_EQ(date, Date(2025, 1, 15));
}

// A page that prints a full-size box, so each sheet's drawing area shows.
class FakePrintTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fixture.load(dw::test::CalendarText(
            {}, dw::test::FilledBox(0, 0, 100, 100, QStringLiteral("0.0.0")))));
    }
    dw::test::PageFixture fixture;
    // Built from TwoQueues; its defaults give the Office queue on Letter.
    dw::test::FakePrinter printer = dw::test::TwoQueues();
};

TEST_F(FakePrintTest, OneDocumentWithOneSheetPerPageAndCopy) {
    dw::PrinterGeometry geometry;
    dw::update_printer_geometry(printer, true, geometry);
    // Set here only; with it the printer records outlines, and the next test, which leaves it
    // unset, expects none.
    fixture.settings.ttgraphics = true;
    CurrentDate date = Date(2025, 1, 15);
    QStringList statuses;
    ASSERT_EQ(dw::PrintCalendar(fixture.environment(date), printer, geometry.page,
                                {3, DateUnit::Month, 1, 2, false}, date,
                                [&](const QString& s) {
                                    statuses << s;
                                    return true;
                                }),
              dw::PrintOutcome::Printed);
    EXPECT_EQ(printer.jobTitle, "Datewright");
    EXPECT_TRUE(printer.outlines);
    EXPECT_TRUE(printer.ended);
    // 3 pages × 2 copies = 6 sheets, in uncollated order as the statuses show.
    EXPECT_EQ(printer.sheets, 6);  // no blank sheet after the last
    EXPECT_EQ(statuses, QStringList({"Office - Letter - Portrait  [Page 1 of 3, copy 1 of 2]",
                                     "Office - Letter - Portrait  [Page 1 of 3, copy 2 of 2]",
                                     "Office - Letter - Portrait  [Page 2 of 3, copy 1 of 2]",
                                     "Office - Letter - Portrait  [Page 2 of 3, copy 2 of 2]",
                                     "Office - Letter - Portrait  [Page 3 of 3, copy 1 of 2]",
                                     "Office - Letter - Portrait  [Page 3 of 3, copy 2 of 2]"}));
    EXPECT_EQ(date, Date(2025, 1, 15));
    EXPECT_TRUE(fixture.sink.messages.empty());
}

TEST_F(FakePrintTest, TheBoxFillsTheMarginsOnThePrintableRegion) {
    // Letter: offsets 50, 70; balanced margins 80. The device's origin is
    // the printable corner, so the area starts at (30, 10).
    dw::PrinterGeometry geometry;
    dw::update_printer_geometry(printer, true, geometry);
    CurrentDate date = Date(2025, 1, 15);
    ASSERT_EQ(dw::PrintCalendar(fixture.environment(date), printer, geometry.page, {}, date, {}),
              dw::PrintOutcome::Printed);
    const QImage& s = printer.sheet;
    // Area origin is (80 − 50, 80 − 70) = (30, 10), and its size is 850 − 160 = 690 by 1100 − 160
    // = 940, so the last pixel is (719, 949).
    const int right = 30 + (850 - 160 - 1), bottom = 10 + (1100 - 160 - 1);
    EXPECT_EQ(s.pixelColor(29, 10), QColor(Qt::white));
    EXPECT_EQ(s.pixelColor(30, 10), QColor(Qt::black));
    EXPECT_EQ(s.pixelColor(30, 9), QColor(Qt::white));
    EXPECT_EQ(s.pixelColor(right, bottom), QColor(Qt::black));
    EXPECT_EQ(s.pixelColor(right + 1, bottom), QColor(Qt::white));
    // The sheet is 950 pixels high, ending exactly at the box's bottom row.
    EXPECT_EQ(s.height(), bottom + 1);  // the bottom margin is the unprintable strip
    EXPECT_FALSE(printer.outlines);
}

TEST_F(FakePrintTest, StoppingAbandonsTheWholeJob) {
    dw::PrinterGeometry geometry;
    dw::update_printer_geometry(printer, true, geometry);
    const CurrentDate start = Date(2025, 1, 15);
    // Stopping at the first sheet, the second, and at the twentieth, which is the last of the 20.
    for (const int stopBefore : {1, 2, 20}) {
        SCOPED_TRACE(stopBefore);
        // The same printer serves every round, so its flags are cleared first.
        printer.aborted = printer.ended = false;
        CurrentDate date = start;
        int asked = 0;
        const dw::PrintOutcome outcome = dw::PrintCalendar(
            fixture.environment(date), printer, geometry.page, {20, DateUnit::Day, 1, 1, true},
            date, [&](const QString&) { return ++asked < stopBefore; });
        EXPECT_EQ(outcome, dw::PrintOutcome::Stopped);
        EXPECT_EQ(asked, stopBefore);
        EXPECT_TRUE(printer.aborted);
        EXPECT_FALSE(printer.ended);
        // Even after 19 sheets went through, an aborted job keeps no printed sheet.
        EXPECT_TRUE(printer.printed.empty());
        EXPECT_EQ(date, start);
    }
}

// Each printed sheet starts from a fresh drawing state: two pages that
// differ print exactly as they export, whichever comes second.
TEST(PrintedPagesTest, EverySheetMatchesItsExport) {
    // The Photo queue has no unprintable strips, so a sheet is the page.
    dw::test::FakePrinter printer = dw::test::TwoQueues();
    // The Photo queue has no unprintable strip, which the check on page.left confirms.
    ASSERT_TRUE(printer.selectPrinter("Photo"));
    dw::PrinterGeometry geometry;
    dw::update_printer_geometry(printer, false, geometry);
    ASSERT_EQ(geometry.page.left, 0);

    // A month grid and a turned, shadowed caption whose font and colours
    // depend on the date: the first page leaves other state behind than the
    // second starts with.
    const QByteArray wall = dw::test::readBytes(dw::test::examplePath("monthly-wall.dw2"));
    // The month grid is cut from the example, from <MonthCal> through "</MonthCal>", whose 11
    // characters the + 11 takes in.
    const qsizetype from = wall.indexOf("<MonthCal>"), to = wall.indexOf("</MonthCal>");
    ASSERT_GT(from, 0);
    QString monthGrid = QString::fromLatin1(wall.mid(from, to + 11 - from));
    // Empties EventFiles, so the copied grid names no event files.
    monthGrid.replace(QRegularExpression("<EventFiles>[^<]*</EventFiles>"),
                      "<EventFiles></EventFiles>");
    const QString script =
        QStringLiteral(
            "<Text><Enabled>Yes</Enabled><Caption>[$current_month]</Caption>"
            "<Font>DejaVu Serif</Font><Height>8</Height><Left>10</Left><Top>5</Top>"
            "<Origin>Top Left</Origin><Color>200.0.0</Color><Angle>15</Angle>"
            "<CharWidth>0</CharWidth><Style>Bold</Style><ShadowColor>0.0.200</ShadowColor></"
            "Text>") +
        monthGrid;
    dw::test::PageFixture fixture;
    ASSERT_TRUE(fixture.load(dw::test::CalendarText({}, script)));
    for (const dw::DateUnit unit : {DateUnit::Month, DateUnit::Year}) {
        SCOPED_TRACE(unit == DateUnit::Month ? "months" : "years");
        CurrentDate date = Date(2024, 2, 10);
        printer.printed.clear();
        // Two collated pages, one unit apart, with no callback.
        ASSERT_EQ(dw::PrintCalendar(fixture.environment(date), printer, geometry.page,
                                    {2, unit, 1, 1, true}, date, {}),
                  dw::PrintOutcome::Printed);
        ASSERT_EQ(printer.printed.size(), 2u);
        // date is back at 2024-02-10 after the run, so MovePageDateOn gives the second page's
        // date.
        const CurrentDate dates[] = {Date(2024, 2, 10), dw::MovePageDateOn(date, unit, 1)};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            // The export draws with white passed in both colour arguments.
            const QImage exported =
                dw::RenderPageBitmap(fixture.environment(dates[i]), geometry.page,
                                     dw::RGBColor(255, 255, 255), dw::RGBColor(255, 255, 255));
            ASSERT_EQ(exported.size(), printer.printed[i].size());
            // The printed sheet is converted to Format_RGB32 before it is compared with its
            // export.
            EXPECT_EQ(printer.printed[i].convertToFormat(QImage::Format_RGB32), exported);
        }
    }
    // On failure, the sink's texts are joined into the failure message.
    EXPECT_TRUE(fixture.sink.messages.empty()) << fixture.sink.texts().join("\n").toStdString();
}

}  // namespace
