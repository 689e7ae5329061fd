// Printing into PDF files and through a CUPS queue, read back with
// poppler's pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QThread>

#include "OutputFixture.h"
#include "TestSupport.h"
#include "output/PrintRun.h"
#include "print/QtPrinter.h"

namespace {

using dw::CurrentDate;
using dw::DateUnit;

// Wraps dw::EncodeDate's serial in a CurrentDate, so tests can compare dates by value with the
// date a print run hands back.
CurrentDate Date(int y, int m, int d) {
    return CurrentDate::fromSerial(dw::EncodeDate(y, m, d));
}

// True only when findExecutable locates both pdfinfo and pdftotext on the PATH, the two programs
// the readback helpers below run.
bool HavePoppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// Expands to a bare if statement, so it must stand as a statement of its own at the start of a
// test, before any PDF is read back; what happens when a tool is missing is left to
// DW_SKIP_OR_FAIL_IN_CI.
#define REQUIRE_POPPLER()                                     \
    if (!HavePoppler())                                       \
    DW_SKIP_OR_FAIL_IN_CI(                                    \
        "pdfinfo and pdftotext (poppler-utils) are missing; " \
        "scripts/setup.sh installs them")

// The two pdfinfo fields the tests check; when pdfinfo prints no such line, pages stays 0 and
// pageSize stays empty.
struct PdfInfo {
    int pages = 0;
    QString pageSize;  // "595.276 x 841.89 pts (A4)" and the like
};

// Scans pdfinfo's output line by line: mid(6) drops the six characters of "Pages:" and mid(10)
// drops the ten of "Page size:", so "Pages:          12" gives 12; toInt yields 0 for anything
// that is not a number.
PdfInfo ReadPdfInfo(const QString& file) {
    const auto run = dw::test::RunProgram(QStringLiteral("pdfinfo"), {file});
    PdfInfo info;
    for (const QString& line : run.out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:"))) info.pages = line.mid(6).trimmed().toInt();
        if (line.startsWith(QLatin1String("Page size:"))) info.pageSize = line.mid(10).trimmed();
    }
    return info;
}

// The text of each page.
QStringList PageTexts(const QString& file) {
    // With "-" as the output name, pdftotext writes to standard output; -layout keeps items on one
    // line in their left-to-right order.
    const auto run = dw::test::RunProgram(QStringLiteral("pdftotext"),
                                          {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // pdftotext ends every page with a form feed, so "A\fB\f" splits into "A", "B" and a trailing
    // empty piece, which the next step drops.
    QStringList pages = run.out.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    // simplified collapses the spacing -layout adds, so "2024     1     31" becomes "2024 1 31",
    // the form the expected texts use.
    for (QString& p : pages) p = p.simplified();
    return pages;
}

// A page that writes its date as "Y M D".
QString DateText() {
    // Three Text items with the captions [$current_year], [$current_month] and [$current_day], all
    // at Top 10, so they read as one line.
    QString items;
    const QStringList parts{"year", "month", "day"};
    // i indexes parts; Left is 10 + 20 * i, which gives 10, 30 and 50, keeping the year, month and
    // day in that order from left to right.
    for (int i = 0; i < 3; ++i)
        items +=
            QStringLiteral(
                "<Text><Enabled>Yes</Enabled><Caption>[$current_%1]</Caption><Font>Arial</Font>"
                "<Height>3</Height><Left>%2</Left><Top>10</Top><Origin>Top Left</Origin>"
                "<Color>0.0.0</Color><Angle>0</Angle><CharWidth>0</CharWidth><Style></Style>"
                "<ShadowColor></ShadowColor></Text>")
                .arg(parts[i])
                .arg(10 + 20 * i);
    return items;
}

// Each test prints a calendar whose only page content is DateText, so every PDF page's text is its
// date.
class PdfPrintTest : public testing::Test {
  protected:
    // The ASSERT ends the test at once if the calendar does not load.
    void SetUp() override { ASSERT_TRUE(fixture.load(dw::test::CalendarText({}, DateText()))); }
    // Prints `request` from `date` into `name`; answers its path.
    QString print(const QString& name, const dw::PrintRequest& request, CurrentDate date,
                  const QString& paper = QStringLiteral("A4"),
                  dw::PageOrientation orientation = dw::PageOrientation::Portrait) {
        // The PDF lands at fixture.path(name); the tests read it back from there.
        const QString file = fixture.path(name);
        auto printer = dw::QtPrinter::pdfFile(file);
        // EXPECT rather than ASSERT, so an unknown paper is reported but the job still runs.
        EXPECT_TRUE(printer->select_paper(paper));
        printer->setOrientation(orientation);
        dw::PrinterGeometry geometry;
        dw::update_printer_geometry(*printer, true, geometry);
        // The PDF destination reports 300 dpi; the metrics test relies on this for its A4 pixel
        // sizes.
        EXPECT_EQ(geometry.dpiX, 300);
        // PrintCalendar receives date by reference and moves it page by page; the run must hand it
        // back unchanged, which the check below compares against this copy.
        const CurrentDate before = date;
        // The empty last argument means no status callback, so nothing can stop the job.
        EXPECT_EQ(dw::PrintCalendar(fixture.environment(date), *printer, geometry.page, request,
                                    date, {}),
                  dw::PrintOutcome::Printed);
        EXPECT_EQ(date, before);
        return file;
    }
    dw::test::PageFixture fixture;
};

// Paper list, default paper, bins and page metrics of a PDF destination, checked without writing a
// file.
TEST_F(PdfPrintTest, PdfDestinationOffersTheStandardPapers) {
    auto printer = dw::QtPrinter::pdfFile(fixture.path("x.pdf"));
    EXPECT_TRUE(printer->paper_names().contains("A4"));
    EXPECT_TRUE(printer->paper_names().contains("Letter"));
    EXPECT_EQ(printer->current_paper_name(), "A4");
    // Postcard is not among the offered papers, so select_paper refuses it.
    EXPECT_FALSE(printer->select_paper("Postcard"));
    EXPECT_TRUE(printer->bin_names().isEmpty());
    const dw::PrinterMetrics a4 = printer->metrics();
    // 210 mm / 25.4 × 300 ≈ 2480.3 and 297 mm / 25.4 × 300 ≈ 3507.9, hence the tolerance of 1.
    EXPECT_NEAR(a4.physicalWidth, 2480, 1);  // 210 x 297 mm at 300 dpi
    EXPECT_NEAR(a4.physicalHeight, 3508, 1);
    // A PDF page has no unprintable strip: there is no offset and the printable width equals the
    // physical width.
    EXPECT_EQ(a4.offsetX, 0);
    EXPECT_EQ(a4.printableWidth, a4.physicalWidth);
    printer->setOrientation(dw::PageOrientation::Landscape);
    // Landscape swaps the sides, so the new width is the A4 height.
    EXPECT_EQ(printer->metrics().physicalWidth, a4.physicalHeight);
    // The header reads destination, paper and orientation, joined by " - ".
    EXPECT_EQ(dw::PrinterHeaderText(*printer), "PDF - A4 - Landscape");
}

// Three monthly pages in two copies: collated repeats the run 1 2 3 1 2 3, while uncollated keeps
// copies together, 1 1 2 2 3 3.
TEST_F(PdfPrintTest, CollatedAndUncollatedPagesInPrintOrder) {
    REQUIRE_POPPLER();
    struct Case {
        bool collate;
        QStringList texts;
    };
    // Starting on 2024-01-31, one month on is lowered to the leap day 2024-02-29, and the lowered
    // day stays, giving 2024-03-29 rather than 03-31.
    const QString a = "2024 1 31", b = "2024 2 29", c = "2024 3 29";
    for (const Case& k : {Case{true, {a, b, c, a, b, c}}, Case{false, {a, a, b, b, c, c}}}) {
        SCOPED_TRACE(k.collate ? "collated" : "not collated");
        const QString file = print(k.collate ? "collated.pdf" : "uncollated.pdf",
                                   {3, DateUnit::Month, 1, 2, k.collate}, Date(2024, 1, 31));
        const PdfInfo info = ReadPdfInfo(file);
        // 3 pages × 2 copies = 6 sheets in one PDF.
        EXPECT_EQ(info.pages, 6);
        EXPECT_TRUE(info.pageSize.contains("(A4)")) << info.pageSize.toStdString();
        EXPECT_EQ(PageTexts(file), k.texts);
    }
}

TEST_F(PdfPrintTest, OnePageIsOneSheetOnTheChosenPaper) {
    REQUIRE_POPPLER();
    // The empty request prints one page; Letter is 612 × 792 pt, so in landscape pdfinfo reports
    // "792 x 612".
    const QString file = print("one.pdf", {}, Date(2025, 7, 4), QStringLiteral("Letter"),
                               dw::PageOrientation::Landscape);
    const PdfInfo info = ReadPdfInfo(file);
    EXPECT_EQ(info.pages, 1);
    EXPECT_TRUE(info.pageSize.startsWith("792 x 612")) << info.pageSize.toStdString();
    EXPECT_EQ(PageTexts(file), QStringList({"2025 7 4"}));
}

// Nothing is read back, so poppler is not needed: the job fails, the date is restored, and
// problem() names the missing folder.
TEST_F(PdfPrintTest, UnwritableFileFailsTheJob) {
    auto printer = dw::QtPrinter::pdfFile(fixture.path("no/such/folder/x.pdf"));
    dw::PrinterGeometry geometry;
    dw::update_printer_geometry(*printer, true, geometry);
    CurrentDate date = Date(2025, 1, 1);
    EXPECT_EQ(dw::PrintCalendar(fixture.environment(date), *printer, geometry.page, {}, date, {}),
              dw::PrintOutcome::Failed);
    EXPECT_EQ(date, Date(2025, 1, 1));
    EXPECT_EQ(printer->problem(),
              "The folder " + fixture.path("no/such/folder") + " does not exist.");
}

// The callback answers true for the first ten sheets and false on the eleventh, so a 20-page job
// stops partway through.
TEST_F(PdfPrintTest, AStoppedJobLeavesTheFileAsItWas) {
    REQUIRE_POPPLER();
    // A complete earlier print stays; a stopped one writes nothing beside it.
    const QString file = print("kept.pdf", {}, Date(2025, 3, 1));
    const QByteArray before = dw::test::readBytes(file);
    auto printer = dw::QtPrinter::pdfFile(file);
    dw::PrinterGeometry geometry;
    dw::update_printer_geometry(*printer, true, geometry);
    CurrentDate date = Date(2025, 1, 1);
    int sheets = 0;
    EXPECT_EQ(dw::PrintCalendar(fixture.environment(date), *printer, geometry.page,
                                {20, DateUnit::Day, 1, 1, true}, date,
                                [&](const QString&) { return ++sheets <= 10; }),
              dw::PrintOutcome::Stopped);
    // The stopped job leaves the earlier PDF byte for byte as it was.
    EXPECT_EQ(dw::test::readBytes(file), before);
    // No file matching *.part is left behind in the fixture's folder.
    EXPECT_EQ(QDir(fixture.path({})).entryList({"*.part"}, QDir::Files), QStringList());
    EXPECT_EQ(PageTexts(file), QStringList({"2025 3 1"}));

    // Printing again replaces the file as a whole.
    printer->setOutputFile(file);
    // date is still 2025-01-01 after the stopped job, so two daily pages show 2025-01-01 and
    // 2025-01-02, and the older page is gone.
    EXPECT_EQ(dw::PrintCalendar(fixture.environment(date), *printer, geometry.page,
                                {2, DateUnit::Day, 1, 1, true}, date, {}),
              dw::PrintOutcome::Printed);
    EXPECT_EQ(PageTexts(file), QStringList({"2025 1 1", "2025 1 2"}));
}

// datewright-cli print and printers, run as the built program.
class CliPrintTest : public testing::Test {
  protected:
    // Runs the built command-line program at DW_CLI_PATH with args.
    dw::test::ProgramRun cli(const QStringList& args) {
        return dw::test::RunProgram(QStringLiteral(DW_CLI_PATH), args);
    }
    // Writes cal.dw2 into the temporary folder, with defaults as the calendar's default items and
    // DateText as its page; a Printer item can go in defaults.
    QString calendar(const QString& defaults) {
        const QString file = dir.filePath("cal.dw2");
        EXPECT_TRUE(dw::test::writeBytes(file, dw::test::CalendarText(defaults, DateText())));
        return file;
    }
    // A fresh temporary folder for each test.
    QTemporaryDir dir;
};

TEST_F(CliPrintTest, PrintsAYearOfMonthsIntoOnePdf) {
    REQUIRE_POPPLER();
    const QString out = dir.filePath("year.pdf");
    // No --step is passed; per the expected texts, the twelve pages go a month apart from
    // 2025-01-15.
    const auto run = cli({"print", calendar({}), "--pdf", out, "--date", "2025-01-15", "--pages",
                          "12", "--paper", "Letter"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QStringList expected, statuses;
    for (int m = 1; m <= 12; ++m) {
        expected << QStringLiteral("2025 %1 15").arg(m);
        statuses << QStringLiteral("PDF - Letter - Portrait  [Page %1 of 12, copy 1 of 1]").arg(m);
    }
    // One status line per sheet goes to standard error; the filter keeps only the lines that
    // contain "[Page ".
    EXPECT_EQ(run.err.split('\n').filter("[Page "), statuses);
    EXPECT_EQ(ReadPdfInfo(out).pages, 12);
    EXPECT_TRUE(ReadPdfInfo(out).pageSize.startsWith("612 x 792"));
    EXPECT_EQ(PageTexts(out), expected);
}

// The calendar's Printer item chooses A5 landscape, and command-line options override only what
// they name.
TEST_F(CliPrintTest, TheCalendarsPrinterItemAppliesAndOptionsOverrideIt) {
    REQUIRE_POPPLER();
    const QString item = QStringLiteral(
        "<Printer><PrinterName>No change</PrinterName><PaperSize>A5</PaperSize>"
        "<PaperSource>No change</PaperSource><Orientation>Landscape</Orientation>"
        "<Remark></Remark></Printer>");
    const QString cal = calendar(item);
    const QString fromItem = dir.filePath("item.pdf"), overridden = dir.filePath("over.pdf");
    ASSERT_EQ(cli({"print", cal, "--pdf", fromItem}).status, 0);
    EXPECT_TRUE(ReadPdfInfo(fromItem).pageSize.contains("(A5)"));
    // A5 is about 420 × 595 pt, so in landscape the width, reported first, starts with 595.
    EXPECT_TRUE(ReadPdfInfo(fromItem).pageSize.startsWith("595")) << "landscape A5";
    // --orientation overrides the item, while A5 still comes from it; 2 pages × 2 uncollated
    // copies gives the 4 sheets checked below.
    const auto run = cli({"print", cal, "--pdf", overridden, "--orientation", "portrait",
                          "--copies", "2", "--no-collate", "--pages", "2", "--step", "year"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(ReadPdfInfo(overridden).pageSize.startsWith("420")) << "portrait A5";
    EXPECT_EQ(ReadPdfInfo(overridden).pages, 4);
    EXPECT_TRUE(run.err.contains("PDF - A5 - Portrait  [Page 2 of 2, copy 2 of 2]"));
}

// Every bad request exits with status 1 and explains itself on standard error.
TEST_F(CliPrintTest, RefusesBadRequestsWithAMessage) {
    const QString cal = calendar({});
    const QString out = dir.filePath("x.pdf");
    struct Case {
        QStringList args;
        QString message;
    };
    // The missing-calendar case expects "", which any error text contains, so that case checks
    // only the exit status.
    const std::vector<Case> cases{
        {{"print", cal}, "needs either --printer NAME or --pdf OUT.pdf"},
        {{"print", cal, "--pdf", out, "--printer", "P"}, "needs either"},
        {{"print", cal, "--pdf", out, "--pages", "0"}, "--pages takes 1 ... 99999"},
        {{"print", cal, "--pdf", out, "--copies", "100000"}, "--copies takes 1 ... 99999"},
        {{"print", cal, "--pdf", out, "--step", "week"}, "--step takes year, month or day"},
        {{"print", cal, "--pdf", out, "--collate", "--no-collate"}, "exclude each other"},
        {{"print", cal, "--pdf", out, "--orientation", "up"}, "portrait or landscape"},
        {{"print", cal, "--pdf", out, "--paper", "Postcard"}, "offers no paper \"Postcard\""},
        {{"print", cal, "--printer", "No Such Printer"}, "no printer named \"No Such Printer\""},
        {{"print", dir.filePath("missing.dw2"), "--pdf", out}, ""},
        {{"print", cal, "--pdf", out, "--date", "0000-06-15"},
         "--date takes a date from 0001-01-01 to 9999-12-31 written YYYY-MM-DD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const auto run = cli(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
    // None of the refused runs creates the PDF.
    EXPECT_FALSE(QFileInfo::exists(out));
}

// The PDF is written beside its target and renamed over it at the end: a
// job that cannot start leaves what was there, the calendar is never its
// own output, a link stays a link, and only the program's own message is
// printed for a folder that does not exist.
TEST_F(CliPrintTest, PdfFilesAreReplacedOnlyByAFinishedJob) {
    // The first run names the calendar itself as the PDF: it is refused, and the calendar's bytes
    // are unchanged.
    const QString cal = calendar({});
    const QByteArray calendarBytes = dw::test::readBytes(cal);
    auto run = cli({"print", cal, "--pdf", cal});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "print: the PDF file " + cal + " is the calendar " + cal +
                           " itself; nothing written\n");
    EXPECT_EQ(dw::test::readBytes(cal), calendarBytes);

    const QString nowhere = dir.filePath("no/such/year.pdf");
    run = cli({"print", cal, "--pdf", nowhere});
    EXPECT_EQ(run.status, 1);
    // The whole of standard error is compared, so no other message may appear beside the program's
    // own two lines.
    EXPECT_EQ(run.err, "print: cannot write \"" + nowhere + "\"\nThe folder " +
                           dir.filePath("no/such") + " does not exist.\n");

    // year.pdf holds text that is not a PDF, and link.pdf is a symbolic link to it.
    const QString old = dir.filePath("year.pdf");
    ASSERT_TRUE(dw::test::writeBytes(old, "the old file"));
    ASSERT_TRUE(QFile::link(old, dir.filePath("link.pdf")));
    run = cli({"print", cal, "--pdf", dir.filePath("link.pdf"), "--date", "2025-01-15"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // After printing through the link, link.pdf is still a link and its target now starts with the
    // %PDF- header.
    EXPECT_TRUE(QFileInfo(dir.filePath("link.pdf")).isSymLink());
    EXPECT_TRUE(dw::test::readBytes(old).startsWith("%PDF-"));
    // The listing includes hidden and system files, so a leftover job file would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
              (QStringList{"cal.dw2", "link.pdf", "year.pdf"}));
}

// The job file is new and uniquely named: a file or a symbolic link named
// OUT.part is neither consumed nor written through, and a job that fails
// leaves no file of its own behind.
TEST_F(CliPrintTest, TheJobFileIsNewAndUniquelyNamed) {
    // OUT.part is a symbolic link to victim.txt, so any job that opened that name would write into
    // victim.txt.
    const QString cal = calendar({});
    const QString out = dir.filePath("year.pdf");
    const QString victim = dir.filePath("victim.txt");
    ASSERT_TRUE(dw::test::writeBytes(victim, "not a PDF"));
    ASSERT_TRUE(QFile::link(victim, out + ".part"));
    auto run = cli({"print", cal, "--pdf", out, "--date", "2025-01-15"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The finished PDF is a regular file, not a link, and victim.txt and the .part link are
    // untouched.
    EXPECT_TRUE(dw::test::readBytes(out).startsWith("%PDF-"));
    EXPECT_FALSE(QFileInfo(out).isSymLink());
    EXPECT_EQ(dw::test::readBytes(victim), "not a PDF");
    EXPECT_TRUE(QFileInfo(out + ".part").isSymLink());

    // A job that cannot finish (its calendar is missing) leaves nothing.
    const QStringList before =
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // A missing calendar fails the job, and the folder listing must come out the same as before
    // the run.
    run = cli({"print", dir.filePath("missing.dw2"), "--pdf", dir.filePath("new.pdf")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
              before);
}

TEST_F(CliPrintTest, PageRangesStopAtTheLastDate) {
    REQUIRE_POPPLER();
    const QString out = dir.filePath("end.pdf");
    // From 9999-11-30, a month on is 9999-12-30; the third page would fall past 9999-12-31, so
    // only two pages print.
    const auto run = cli({"print", calendar({}), "--pdf", out, "--date", "9999-11-30", "--pages",
                          "3", "--step", "month"});
    // Stopping at the last date still counts as success, with exit status 0 and a note on standard
    // error.
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(
        run.err.contains("print: the pages stop at the last date there is, 9999-12-31: 2 "
                         "of 3 pages printed\n"));
    EXPECT_EQ(PageTexts(out), (QStringList{"9999 11 30", "9999 12 30"}));
}

// The photo of the wall calendar, drawn on every page from one decoded
// picture, is one image object that all twelve pages of the year show.
TEST_F(CliPrintTest, AYearCarriesItsPhotoOnce) {
    // pdfimages is needed as well as pdfinfo and pdftotext; without it the test skips.
    REQUIRE_POPPLER();
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        GTEST_SKIP() << "pdfimages (poppler-utils) is missing";
    const QString out = dir.filePath("year.pdf");
    // The example names its picture and event files from its own folder,
    // found from any working folder.
    const auto run =
        dw::test::RunProgram(QStringLiteral(DW_CLI_PATH),
                             {"print", QStringLiteral(DW_EXAMPLES_DIR "/monthly-wall.dw2"), "--pdf",
                              out, "--date", "2025-01-01", "--pages", "12"},
                             dir.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    ASSERT_EQ(ReadPdfInfo(out).pages, 12);
    // pdfimages -list: two heading lines, then per use of an image its page,
    // number, type, size, colour, ..., and object number in the 11th column.
    const auto list = dw::test::RunProgram(QStringLiteral("pdfimages"), {"-list", out});
    ASSERT_EQ(list.status, 0);
    QStringList pages;
    QSet<QString> objects;
    // mid(2) skips the two heading lines; lines with fewer than 11 columns, such as the empty last
    // line, and rows whose type is not "image" are skipped.
    for (const QString& line : list.out.split('\n').mid(2)) {
        const QStringList columns = line.simplified().split(' ');
        if (columns.size() < 11 || columns[2] != QLatin1String("image")) continue;
        pages << columns[0];
        objects.insert(columns[10]);
    }
    // One use of an image on each of pages 1 to 12.
    EXPECT_EQ(pages, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    // Every use has the same object number, so the picture is stored once.
    EXPECT_EQ(objects.size(), 1) << list.out.toStdString();
}

TEST_F(CliPrintTest, HelpDescribesBothCommands) {
    // Each command's --help exits with 0 and prints its usage, starting with its own name, to
    // standard output.
    for (const char* command : {"print", "printers"}) {
        const auto run = cli({command, "--help"});
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: datewright-cli ") + command));
    }
}

// Printing through the CUPS queue that scripts/cups-setup.sh adds; its
// driver writes each job as a PDF file.
TEST_F(CliPrintTest, PrintsThroughACupsQueue) {
    REQUIRE_POPPLER();
    const QString queue = QStringLiteral("DatewrightPDF");
    const auto list = cli({"printers"});
    // The queue must head a line of the printers listing; "^" anchors the match at the start of a
    // line.
    if (list.status != 0 || !list.out.split('\n').filter(QRegularExpression("^" + queue)).size())
        DW_SKIP_OR_FAIL_IN_CI("no CUPS queue "
                              << queue.toStdString()
                              << " on this machine; scripts/cups-setup.sh adds one");
    // The folders the test searches for the driver's PDF.
    const QStringList folders{QDir::homePath() + "/PDF",
                              QStringLiteral("/var/spool/cups-pdf/ANONYMOUS")};
    // Going back one second lets a file stamped in the same second as the start still pass the
    // later >= check.
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);

    const auto run = cli({"print", calendar({}), "--printer", queue, "--date", "2025-01-15",
                          "--pages", "3", "--step", "month", "--paper", "A4"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // For a CUPS queue, the status line starts with the queue name where the PDF runs show "PDF".
    EXPECT_TRUE(run.err.contains(queue + " - A4 - Portrait  [Page 3 of 3, copy 1 of 1]"))
        << run.err.toStdString();

    // The driver writes the file some moments later; wait up to 60 seconds.
    QString written;
    // 60000 ms, which is 60 seconds.
    QDeadlineTimer deadline(60000);
    while (written.isEmpty() && !deadline.hasExpired()) {
        for (const QString& folder : folders) {
            QDirIterator it(folder, {"*.pdf"}, QDir::Files);
            while (it.hasNext()) {
                const QFileInfo f(it.next());
                // A candidate must start with Datewright, be modified since the start, and have
                // pages that pdfinfo can read, so a file still being written is tried again on the
                // next round.
                if (f.fileName().startsWith("Datewright") && f.lastModified() >= started &&
                    ReadPdfInfo(f.filePath()).pages > 0)
                    written = f.filePath();
            }
        }
        // Another process writes the file: nothing of ours to wait on.
        if (written.isEmpty()) QThread::msleep(200);
    }
    ASSERT_FALSE(written.isEmpty()) << "the queue wrote no PDF within 60 seconds";
    const PdfInfo info = ReadPdfInfo(written);
    EXPECT_EQ(info.pages, 3);
    // A4 is about 595 × 842 pt; the checks accept any such spelling of it.
    EXPECT_TRUE(info.pageSize.startsWith("595")) << info.pageSize.toStdString();
    EXPECT_TRUE(info.pageSize.contains("842")) << info.pageSize.toStdString();
    // Deletes the job's PDF from the driver's folder.
    QFile::remove(written);
}

}  // namespace
