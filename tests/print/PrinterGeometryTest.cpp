// Printer geometry, margin rules, capability lists and the Printer item,
// on a fake printer.
#include <gtest/gtest.h>

#include "FakePrinter.h"
#include "OutputFixture.h"
#include "output/Defaults.h"

namespace {

using dw::MarginSide;
using dw::PageOrientation;
using dw::test::FakePrinter;
using dw::test::Metrics;

// Metrics takes the page size and then the unprintable strips, so balancing sets every margin to
// the largest strip, max(50, 60, 70, 80) = 80. Without balancing, each margin is its own strip.
// Either way the min fields keep the four strips unchanged.
TEST(PrinterGeometryTest, MarginsAreTheMinimumsOrTheirLargestWhenBalanced) {
    // Unprintable strips left 50, right 60, top 70, bottom 80.
    const dw::PrinterMetrics m = Metrics(850, 1100, 50, 60, 70, 80);
    struct Case {
        bool balance;
        dw::PageGeometry page;
    };
    for (const Case& c :
         {Case{true, {850, 1100, 80, 80, 80, 80}}, Case{false, {850, 1100, 50, 60, 70, 80}}}) {
        SCOPED_TRACE(c.balance ? "balanced" : "not balanced");
        const dw::PrinterGeometry g = dw::PrinterGeometryFromMetrics(m, c.balance);
        EXPECT_EQ(g.page, c.page);
        EXPECT_EQ(g.minLeft, 50);
        EXPECT_EQ(g.minRight, 60);
        EXPECT_EQ(g.minTop, 70);
        EXPECT_EQ(g.minBottom, 80);
    }
}

// Each case starts from fresh unbalanced geometry whose minimums are 50, 60, 70 and 80. Text below
// the side's minimum ("10", "79"), negative text or non-numeric text returns the message and
// leaves that margin at its minimum. Text equal to or above the minimum ("50", "300") is taken and
// returns an empty string.
TEST(PrinterGeometryTest, MarginFieldsKeepTheirSidesMinimum) {
    struct Case {
        MarginSide side;
        QString text;
        int margin;
        QString message;
    };
    const std::vector<Case> cases{
        {MarginSide::Left, "10", 50, "Minimum left margin for current paper is 50"},
        {MarginSide::Right, "abc", 60, "Minimum right margin for current paper is 60"},
        {MarginSide::Top, "-5", 70, "Minimum top margin for current paper is 70"},
        {MarginSide::Bottom, "79", 80, "Minimum bottom margin for current paper is 80"},
        {MarginSide::Left, "50", 50, ""},
        {MarginSide::Bottom, "300", 300, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        dw::PrinterGeometry g =
            dw::PrinterGeometryFromMetrics(Metrics(850, 1100, 50, 60, 70, 80), false);
        EXPECT_EQ(dw::SetPrinterMargin(g, c.side, c.text), c.message);
        // The array is read at int(c.side), which assumes MarginSide counts Left, Right, Top and
        // Bottom as 0 to 3 in that order.
        const int margins[] = {g.page.left, g.page.right, g.page.top, g.page.bottom};
        EXPECT_EQ(margins[int(c.side)], c.margin);
    }
}

// The geometry fields run width, height, left, right, top, bottom. 100 - 50 - 50 = 0 across, 100 -
// 60 - 40 = 0 down, and 90 + 20 runs past the height, so all three are refused. Margins of 49 and
// 50 leave 1 pixel each way, which is accepted with an empty string.
TEST(PrinterGeometryTest, OkNeedsADrawingAreaOfAtLeastOnePixel) {
    const QString refused = "Drawing width and height must be greater than 0 pixels";
    EXPECT_EQ(dw::CheckPrinterSettings({100, 100, 50, 50, 0, 0}), refused);
    EXPECT_EQ(dw::CheckPrinterSettings({100, 100, 0, 0, 60, 40}), refused);
    EXPECT_EQ(dw::CheckPrinterSettings({100, 100, 0, 0, 90, 20}), refused);
    EXPECT_EQ(dw::CheckPrinterSettings({100, 100, 49, 50, 49, 50}), QString());
}

// The left edge is margin 80 minus offset 50 = 30, and the top edge is 80 - 70 = 10. The width is
// 850 - 80 - 80 - 1 = 689.
TEST(PrinterGeometryTest, DrawingAreaStartsAtTheMarginsLessTheOffsets) {
    const dw::DrawingArea area = dw::PrinterDrawingArea({850, 1100, 80, 80, 80, 80}, 50, 70);
    EXPECT_EQ(area.left, 30);
    EXPECT_EQ(area.top, 10);
    EXPECT_EQ(area.width, 850 - 160 - 1);
    EXPECT_EQ(area.height, 1100 - 160 - 1);
    // Extreme margins from a design never overflow.
    const dw::DrawingArea wild =
        dw::PrinterDrawingArea({INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN, 0, 0}, INT32_MAX, 0);
    // INT32_MIN - INT32_MAX would overflow in 32 bits, and so would INT32_MAX less two INT32_MIN
    // margins. The results stop at INT32_MIN and INT32_MAX instead.
    EXPECT_EQ(wild.left, INT32_MIN);
    EXPECT_EQ(wild.width, INT32_MAX);
}

// With balancing off, the page margins are the minimums the printer reports after rotation, on a
// page of 1100 by 850. The header text joins printer, paper and orientation with " - ".
TEST(PrinterGeometryTest, LandscapeSwapsThePageAndTakesTheNewMinimums) {
    FakePrinter printer = dw::test::TwoQueues();
    dw::PrinterGeometry g;
    printer.setOrientation(PageOrientation::Landscape);
    dw::update_printer_geometry(printer, false, g);
    EXPECT_EQ(g.page, (dw::PageGeometry{1100, 850, 70, 80, 50, 60}));
    EXPECT_EQ(dw::PrinterHeaderText(printer), "Office - Letter - Landscape");
}

// Matching is on the whole name and is case-sensitive, so "a4" and "Manual" fail and leave the
// current choice alone. A paper the printer does not list is named "?".
TEST(PrinterCapabilityTest, PapersAndBinsAreSelectedByExactName) {
    FakePrinter printer = dw::test::TwoQueues();
    EXPECT_EQ(printer.paper_names(), QStringList({"Letter", "A4"}));
    EXPECT_EQ(printer.bin_names(), QStringList({"Upper Tray", "Manual Feed"}));
    EXPECT_EQ(printer.current_paper_name(), "Letter");
    EXPECT_FALSE(printer.select_paper("a4"));
    EXPECT_EQ(printer.current_paper_name(), "Letter");
    EXPECT_TRUE(printer.select_paper("A4"));
    EXPECT_EQ(printer.current_paper_name(), "A4");
    EXPECT_FALSE(printer.select_bin("Manual"));
    EXPECT_TRUE(printer.select_bin("Manual Feed"));
    EXPECT_EQ(printer.currentBin(), "Manual Feed");
    printer.selectUnlistedPaper();
    EXPECT_EQ(printer.current_paper_name(), "?");
}

// Photo is selected first, yet an unknown name ends with Office selected. The fallback is to the
// default printer, not to the earlier choice.
TEST(PrinterCapabilityTest, UnknownPrinterNamesLeaveTheDefaultSelected) {
    FakePrinter printer = dw::test::TwoQueues();
    printer.selectPrinter("Photo");
    dw::SelectPrinterByName(printer, "Nowhere");
    EXPECT_EQ(printer.printerName(), "Office");
    dw::SelectPrinterByName(printer, "Photo");
    EXPECT_EQ(printer.printerName(), "Photo");
}

// A calendar's Printer item applied while loading, as the program does.
TEST(PrinterCapabilityTest, PrinterItemSelectsPrinterPaperBinAndOrientation) {
    // Builds one Printer element. Several can be joined to test that items are applied in order.
    const auto item = [](const QString& printer, const QString& paper, const QString& bin,
                         const QString& orientation) {
        return QStringLiteral(
                   "<Printer><PrinterName>%1</PrinterName><PaperSize>%2</PaperSize>"
                   "<PaperSource>%3</PaperSource><Orientation>%4</Orientation>"
                   "<Remark></Remark></Printer>")
            .arg(printer, paper, bin, orientation);
    };
    struct Case {
        const char* name;
        QString items;
        QString header;
        QString bin;
        int left;  // balanced margin
    };
    // Every case starts with Photo selected. Photo has neither A4 nor Upper Tray, so its paper
    // stays 10x15 and its bin stays empty. "No change" keeps Photo but still applies the
    // orientation. A printer that is not installed falls back to Office with the rest applied. Of
    // two items, the later one wins.
    const std::vector<Case> cases{
        {"all named", item("Office", "A4", "Manual Feed", "Landscape"), "Office - A4 - Landscape",
         "Manual Feed", 40},
        {"defaults", item("Office", "Default", "Default", "Default"), "Office - Letter - Portrait",
         "", 80},
        {"printer not installed", item("Gone", "A4", "Default", "Default"),
         "Office - A4 - Portrait", "", 40},
        {"unknown paper and bin", item("Photo", "A4", "Upper Tray", "Portrait"),
         "Photo - 10x15 - Portrait", "", 0},
        {"no change keeps the printer", item("No change", "No change", "No change", "Landscape"),
         "Photo - 10x15 - Landscape", "", 0},
        {"the later item wins",
         item("Office", "A4", "Default", "Default") +
             item("Office", "Letter", "Default", "Default"),
         "Office - Letter - Portrait", "", 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dw::test::PageFixture fixture;
        ASSERT_TRUE(fixture.load(dw::test::CalendarText(c.items, {})));
        FakePrinter printer = dw::test::TwoQueues();
        printer.selectPrinter("Photo");
        dw::PrinterGeometry geometry;
        dw::DefaultsTargets targets;
        // ApplyDefaults passes each Printer node to this callback. The preset is applied with
        // balancing on, which is why left is the balanced margin: 80 on Letter, 40 on A4 and 0 on
        // Photo.
        targets.applyPrinter = [&](const dw::DocNode& node) {
            dw::ApplyPrinterPreset(dw::ReadPrinterPreset(node), printer, true, geometry);
        };
        dw::ApplyDefaults(fixture.session.document, targets, dw::EncodeDate(2025, 1, 1));
        EXPECT_EQ(dw::PrinterHeaderText(printer), c.header);
        EXPECT_EQ(printer.currentBin(), c.bin);
        EXPECT_EQ(geometry.page.left, c.left);
        // The geometry left by the preset must match what the printer's final metrics give, so it
        // has to be updated after the paper and orientation change.
        EXPECT_EQ(geometry.page, dw::PrinterGeometryFromMetrics(printer.metrics(), true).page);
    }
}

}  // namespace

TEST(PrinterSettingsTexts, LengthsInDotsInchesAndCentimetres) {
    struct Case {
        std::int64_t dots;
        int dpi;
        const char *in, *cm;
    };
    // For example, 600 dots at 300 dpi is 2 inches and 2 × 2.54 = 5.08 cm. 2480 / 300 = 8.2667
    // rounds to 8.27, and 35 / 72 = 0.486 rounds to 0.49. Negative lengths keep their sign, and a
    // resolution of 0 gives zeros rather than a division by zero.
    const Case cases[] = {
        {600, 300, "2.00", "5.08"},   {2480, 300, "8.27", "21.00"},
        {35, 72, "0.49", "1.23"},     {0, 300, "0.00", "0.00"},
        {-30, 300, "-0.10", "-0.25"}, {100, 0, "0.00", "0.00"},  // no resolution reported
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dots);
        const dw::PrinterLengthTexts t = dw::PrinterLength(c.dots, c.dpi);
        EXPECT_EQ(t.dots, QString::number(c.dots));
        EXPECT_EQ(t.inches, c.in);
        EXPECT_EQ(t.centimetres, c.cm);
    }
}

TEST(PrinterCapabilityTest, DefaultDialogListsLeaveTheSelectionAsItWas) {
    dw::test::FakePrinter printer = dw::test::TwoQueues();
    ASSERT_TRUE(printer.select_paper("A4"));
    printer.setOrientation(dw::PageOrientation::Landscape);
    // The printer list leads with "No change", then the installed queues.
    EXPECT_EQ(dw::PrinterDefaultPrinters(printer), QStringList({"No change", "Office", "Photo"}));

    // Listing a printer's choices visits it, but the earlier printer, paper and orientation are
    // selected again afterwards, as the header check shows.
    const dw::PrinterDefaultLists photo = dw::PrinterDefaultChoices(printer, "Photo");
    EXPECT_EQ(photo.papers, QStringList({"Default", "10x15"}));
    EXPECT_EQ(photo.sources, QStringList({"Default"}));
    EXPECT_EQ(photo.orientations, QStringList({"Default", "Portrait", "Landscape"}));
    // Office, A4 and landscape are selected again.
    EXPECT_EQ(dw::PrinterHeaderText(printer), "Office - A4 - Landscape");

    const dw::PrinterDefaultLists office = dw::PrinterDefaultChoices(printer, "Office");
    EXPECT_EQ(office.papers, QStringList({"Default", "Letter", "A4"}));
    EXPECT_EQ(office.sources, QStringList({"Default", "Upper Tray", "Manual Feed"}));
    EXPECT_EQ(dw::PrinterHeaderText(printer), "Office - A4 - Landscape");

    // For "No change" or an unknown name, the paper and source lists hold only "No change".
    // Orientations list "No change" in place of "Default".
    for (const char* entry : {"No change", "Gone"}) {
        SCOPED_TRACE(entry);
        const dw::PrinterDefaultLists none = dw::PrinterDefaultChoices(printer, entry);
        EXPECT_EQ(none.papers, QStringList({"No change"}));
        EXPECT_EQ(none.sources, QStringList({"No change"}));
        EXPECT_EQ(none.orientations, QStringList({"No change", "Portrait", "Landscape"}));
    }
}
