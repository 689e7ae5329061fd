// The printer settings, export image settings, Printer default, print
// range, status and export windows: what they check and say, and what they
// hand to the engine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include "FakePrinter.h"
#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "core/MessageSink.h"
#include "ui/common/CommonDialogs.h"
#include "ui/output/ExportDialog.h"
#include "ui/output/ExportImageSettingsDialog.h"
#include "ui/output/PrintRangeDialog.h"
#include "ui/output/PrintStatusWindow.h"
#include "ui/output/PrinterDefaultDialog.h"
#include "ui/output/PrinterSettingsDialog.h"

namespace dw {
namespace {

// Looks up a descendant by its object name. If it is missing, the test gets a non-fatal failure
// that carries the name, and null comes back. Callers that go on to use the result must therefore
// expect null after such a failure.
template <typename T = QWidget>
T* Child(QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// The null check lets a missing button fail only through the expectation in Child, so the rest of
// the test still runs.
void Click(QWidget* parent, const char* name) {
    if (auto* button = Child<QPushButton>(parent, name)) button->click();
}

// Types `text` into a line edit and leaves it with Enter.
void Enter(QLineEdit* edit, const QString& text) {
    // Selecting everything before inserting makes the text replace whatever the field held, as
    // typing over it would. Both signals are emitted, so the dialog sees a finished edit whichever
    // one it reacts to.
    edit->setFocus();
    edit->selectAll();
    edit->insert(text);
    Q_EMIT edit->returnPressed();
    Q_EMIT edit->editingFinished();
}

// Answers the next modal dialog once it is up.
void WhenModal(const std::function<void(QDialog*)>& answer) {
    // A zero-delay single shot runs only once control is back in an event loop. When the caller
    // then clicks a button that opens a modal dialog, that is the dialog's own loop. So this must
    // be called before that click, and the answer has to close the dialog or the click never
    // returns. The ASSERT only leaves the lambda, not the test.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
    });
}

// Printer settings over the fake "Office" queue: Letter, minimum margins
// 50, 60, 70, 80 at 100 dpi.
class PrinterSettingsTest : public ::testing::Test {
  protected:
    // The geometry is worked out from the printer and the balance setting before the dialog is
    // built. The dialog is then given the printer, geometry, prefs and sink, and the tests read
    // geometry and prefs afterwards to see what the dialog wrote into them.
    void SetUp() override {
        prefs = AppSettings::defaults();
        update_printer_geometry(printer, prefs.balancemargins, geometry);
        form = std::make_unique<PrinterSettingsDialog>(printer, geometry, prefs, sink);
        QObject::connect(form.get(), &PrinterSettingsDialog::changed, [this] { ++changes; });
        form->show();
    }
    QString cell(const char* name) { return Child<QLabel>(form.get(), name)->text(); }
    QLineEdit* margin(const char* name) { return Child<QLineEdit>(form.get(), name); }

    test::FakePrinter printer = test::TwoQueues();
    PrinterGeometry geometry;
    AppSettings prefs;
    RecordingMessageSink sink;
    // Declared after the objects the dialog is given, so it is destroyed before them.
    std::unique_ptr<PrinterSettingsDialog> form;
    int changes = 0;
};

// Letter at 100 dpi is 8.5 by 11 inches, so 850 by 1100 dots, and 8.5 × 2.54 gives 21.59 cm.
// Balanced margins take the largest minimum, 80 dots or 0.80 inch, on every side. That leaves a
// drawing area of 850 − 160 = 690 by 1100 − 160 = 940 dots, and 9.40 inches is 23.88 cm.
TEST_F(PrinterSettingsTest, ShowsThePaperInDotsInchesAndCentimetres) {
    EXPECT_EQ(form->windowTitle(), "Printer Settings");
    EXPECT_EQ(cell("HeaderPanel"), "Office - Letter - Portrait");
    EXPECT_EQ(cell("DpiX"), "100");
    EXPECT_EQ(cell("PaperWidthDots"), "850");
    EXPECT_EQ(cell("PaperWidthInches"), "8.50");
    EXPECT_EQ(cell("PaperWidthCm"), "21.59");
    EXPECT_EQ(cell("PaperHeightInches"), "11.00");
    // Balanced: the largest minimum on every side, the fields read-only.
    EXPECT_TRUE(Child<QCheckBox>(form.get(), "BalanceCheck")->isChecked());
    EXPECT_EQ(margin("LeftMarginEdit")->text(), "80");
    EXPECT_EQ(cell("TopMarginInches"), "0.80");
    EXPECT_TRUE(margin("LeftMarginEdit")->isReadOnly());
    EXPECT_EQ(cell("DrawWidthDots"), "690");
    EXPECT_EQ(cell("DrawHeightCm"), "23.88");
}

// Turning balancing off gives each side back its own minimum, 50 on the left and 80 at the bottom,
// and clears prefs.balancemargins. In the cases, a value below the minimum, unreadable text or an
// empty field puts the side back to its minimum and posts an Information message. Values at or
// above the minimum are kept. Every entry raises changed, even a refused one.
TEST_F(PrinterSettingsTest, MarginFieldsKeepEachSidesMinimum) {
    Child<QCheckBox>(form.get(), "BalanceCheck")->setChecked(false);
    EXPECT_FALSE(prefs.balancemargins);
    EXPECT_EQ(geometry.page.left, 50);
    EXPECT_EQ(geometry.page.bottom, 80);
    EXPECT_FALSE(margin("LeftMarginEdit")->isReadOnly());
    struct Case {
        const char* field;
        const char* typed;
        int left, right, top, bottom;
        const char* message;
    };
    const Case cases[] = {
        {"LeftMarginEdit", "10", 50, 60, 70, 80, "Minimum left margin for current paper is 50"},
        {"LeftMarginEdit", "120", 120, 60, 70, 80, nullptr},
        {"RightMarginEdit", "abc", 120, 60, 70, 80, "Minimum right margin for current paper is 60"},
        {"TopMarginEdit", "", 120, 60, 70, 80, "Minimum top margin for current paper is 70"},
        {"BottomMarginEdit", "300", 120, 60, 70, 300, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        sink.clear();
        const int before = changes;
        Enter(margin(c.field), QString::fromLatin1(c.typed));
        // PageGeometry is compared as width, height, then the left, right, top and bottom margins.
        EXPECT_EQ(geometry.page, (PageGeometry{850, 1100, c.left, c.right, c.top, c.bottom}));
        EXPECT_EQ(sink.texts(), c.message ? QStringList{c.message} : QStringList{});
        if (c.message) {
            EXPECT_EQ(sink.messages[0].kind, MsgKind::Information);
        }
        EXPECT_GT(changes, before);
    }
    // After the cases the margins are 120, 60, 70 and 300. That gives 850 − 120 − 60 = 670 dots
    // across and 1100 − 70 − 300 = 730 down.
    EXPECT_EQ(cell("DrawWidthDots"), QString::number(850 - 120 - 60));
    EXPECT_EQ(cell("DrawHeightDots"), QString::number(1100 - 70 - 300));

    // Balancing again replaces the hand-made margins.
    Child<QCheckBox>(form.get(), "BalanceCheck")->setChecked(true);
    // All four sides go to the largest minimum, 80.
    EXPECT_EQ(geometry.page, (PageGeometry{850, 1100, 80, 80, 80, 80}));
}

// A left margin of 800 leaves 850 − 800 − 60 = −10 dots across. Ok then posts an Error and the
// dialog stays open, yet the 800 stays in the geometry.
TEST_F(PrinterSettingsTest, OkRefusesAnEmptyDrawingAreaAndKeepsTheValues) {
    Child<QCheckBox>(form.get(), "BalanceCheck")->setChecked(false);
    Enter(margin("LeftMarginEdit"), "800");
    sink.clear();
    Click(form.get(), "OkBtn");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(sink.texts(), QStringList{"Drawing width and height must be greater than 0 pixels"});
    EXPECT_EQ(sink.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(geometry.page.left, 800);
    // Leaving another way keeps what was entered.
    form->reject();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(geometry.page.left, 800);
    // The field still acts while the dialog is hidden. With 100 the width is 850 − 100 − 60 = 690,
    // which is above 0, so the next Ok closes the dialog.
    Enter(margin("LeftMarginEdit"), "100");
    form->show();
    Click(form.get(), "OkBtn");
    EXPECT_FALSE(form->isVisible());
}

// Choosing another printer refills the paper list: two papers for Office, only 10x15 for Photo.
// After Ok, the header names the new printer, paper and orientation, and the page width becomes
// 600 dots.
TEST_F(PrinterSettingsTest, SetupChoosesPrinterPaperAndOrientation) {
    WhenModal([](QDialog* setup) {
        EXPECT_EQ(setup->windowTitle(), "Printer Setup");
        auto* printers = Child<QComboBox>(setup, "PrinterCombo");
        EXPECT_EQ(printers->currentText(), "Office");
        auto* papers = Child<QComboBox>(setup, "PaperCombo");
        EXPECT_EQ(papers->count(), 2);
        printers->setCurrentText("Photo");
        EXPECT_EQ(papers->count(), 1);
        EXPECT_EQ(papers->currentText(), "10x15");
        Child<QRadioButton>(setup, "LandscapeBtn")->setChecked(true);
        Click(setup, "OkBtn");
    });
    Click(form.get(), "SetupBtn");
    EXPECT_EQ(cell("HeaderPanel"), "Photo - 10x15 - Landscape");
    EXPECT_EQ(geometry.page.width, 600);
    EXPECT_GT(changes, 0);

    // Cancel changes nothing.
    WhenModal([](QDialog* setup) {
        Child<QComboBox>(setup, "PrinterCombo")->setCurrentText("Office");
        Click(setup, "CancelBtn");
    });
    Click(form.get(), "SetupBtn");
    // The printer only changes on Ok. Cancel keeps Photo even though the combo was moved to
    // Office.
    EXPECT_EQ(printer.printerName(), "Photo");
}

// The values are, in order, width, height, left, right, top and bottom margins, colour and remark.
// The drawing size is width − left − right and height − top − bottom, and each must lie from 10 to
// 32000. For example, 100 − 45 − 45 = 10 passes and 100 − 46 − 46 = 8 fails. An empty or
// unreadable field counts as 0: an empty height gives 0 − 20, which fails, while "ten" and "x"
// still leave 630 by 470, which passes.
TEST(ImageStatsFormTest, OkChecksTheValues) {
    struct Case {
        const char* name;
        ExportImageSettingsValues typed;
        const char* message;  // null: accepted
    };
    const Case cases[] = {
        {"drawing width 10", {"100", "100", "45", "45", "0", "0", "", ""}, nullptr},
        {"drawing width 8",
         {"100", "100", "46", "46", "0", "0", "", ""},
         "Drawing width and height must be from 10 to 32000 pixels"},
        {"negative margin",
         {"640", "480", "-1", "10", "10", "10", "", ""},
         "Negative values not allowed"},
        {"empty fields count 0",
         {"640", "", "10", "10", "10", "10", "", ""},
         "Drawing width and height must be from 10 to 32000 pixels"},
        {"unreadable fields count 0", {"640", "480", "ten", "10", "x", "10", "", ""}, nullptr},
        {"too wide",
         {"40000", "480", "0", "0", "0", "0", "", ""},
         "Drawing width and height must be from 10 to 32000 pixels"},
    };
    ScriptedDialogs dialogs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessageSink sink;
        ExportImageSettingsDialog form(dialogs, sink);
        form.setValues(c.typed);
        form.show();
        Click(&form, "OkBtn");
        EXPECT_EQ(sink.texts(), c.message ? QStringList{c.message} : QStringList{});
        // A refused Ok never accepts the dialog, so its result stays 0 and it stays visible.
        EXPECT_EQ(form.result(), c.message ? 0 : int(QDialog::Accepted));
        EXPECT_EQ(form.isVisible(), c.message != nullptr);
    }
    // Empty fields become "0" on Ok.
    RecordingMessageSink sink;
    ExportImageSettingsDialog form(dialogs, sink);
    form.setValues({"640", "", "10", "10", "10", "10", "", ""});
    form.show();
    Click(&form, "OkBtn");
    // The empty height is written back as "0" even though this Ok is refused, because it leaves a
    // negative drawing height.
    EXPECT_EQ(form.values().height, "0");
}

TEST(ImageStatsFormTest, DrawingSizeColourAndRemark) {
    ScriptedDialogs dialogs;
    RecordingMessageSink sink;
    ExportImageSettingsDialog form(dialogs, sink);
    EXPECT_EQ(form.windowTitle(), "Export Image Settings");
    form.setValues({"640", "480", "10", "10", "10", "10", "255.255.255", "kept"});
    form.setRemarkShown(false);
    form.show();
    // 640 − 10 − 10 = 620. The labels follow setText straight away: a right margin of 30 gives 640
    // − 10 − 30 = 600, and the unreadable top counts as 0, so 480 − 0 − 10 = 470.
    EXPECT_EQ(Child<QLabel>(&form, "DrawWidthLabel")->text(), "620");
    Child<QLineEdit>(&form, "RightMarginEdit")->setText("30");
    Child<QLineEdit>(&form, "TopMarginEdit")->setText("oops");
    EXPECT_EQ(Child<QLabel>(&form, "DrawWidthLabel")->text(), "600");
    EXPECT_EQ(Child<QLabel>(&form, "DrawHeightLabel")->text(), "470");
    EXPECT_FALSE(Child<QLineEdit>(&form, "RemarkEdit")->isVisible());

    auto* panel = Child<QLabel>(&form, "ColorPanel");
    EXPECT_EQ(panel->text(), "255.255.255");
    // Each colour-button click takes the next queued answer from the scripted dialogs. The chosen
    // colour is shown as red.green.blue, and on dark navy the panel's text turns white.
    dialogs.colors.push_back(QColor(0, 0, 128));
    Click(&form, "ColorBtn");
    EXPECT_EQ(panel->text(), "0.0.128");
    EXPECT_EQ(panel->palette().color(QPalette::WindowText), QColor(Qt::white));
    dialogs.colors.push_back(std::nullopt);  // cancelled: stays
    Click(&form, "ColorBtn");
    EXPECT_EQ(form.values().color, "0.0.128");
    EXPECT_EQ(form.values().remark, "kept");
}

// Positions follow the field order: 1 is width through 6 bottom margin, 7 the colour button and 8
// the remark, while 0 means the Ok button. The form is made the active window before its focus
// widget is read.
TEST(ImageStatsFormTest, FocusFollowsTheParameterPosition) {
    ScriptedDialogs dialogs;
    RecordingMessageSink sink;
    const std::pair<int, const char*> cases[] = {{0, "OkBtn"},           {1, "WidthEdit"},
                                                 {4, "RightMarginEdit"}, {6, "BottomMarginEdit"},
                                                 {7, "ColorBtn"},        {8, "RemarkEdit"}};
    for (const auto& [position, name] : cases) {
        SCOPED_TRACE(name);
        ExportImageSettingsDialog form(dialogs, sink);
        form.setFocusPosition(position);
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_EQ(form.focusWidget(), form.findChild<QWidget*>(name));
    }
}

// The form only builds a preset and leaves the printer alone, as the unchanged header shows. Until
// a printer is picked, the first item of every list is "No change". Once an installed printer is
// chosen, its papers and sources are listed after "Default". Each refill puts the current index
// back to 0.
TEST(LoadPrinterFormTest, ListsFollowThePrinterAndLeaveItSelected) {
    test::FakePrinter printer = test::TwoQueues();
    printer.setOrientation(PageOrientation::Landscape);
    PrinterDefaultDialog form(printer);
    EXPECT_EQ(form.windowTitle(), "Default Printer Settings");
    auto* printers = Child<QComboBox>(&form, "PrinterCombo");
    auto items = [&](const char* name) {
        auto* box = Child<QComboBox>(&form, name);
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        EXPECT_EQ(box->currentIndex(), 0);
        return texts;
    };
    EXPECT_EQ(printers->currentText(), "No change");
    EXPECT_EQ(items("PaperCombo"), QStringList{"No change"});
    EXPECT_EQ(items("OrientationCombo"), QStringList({"No change", "Portrait", "Landscape"}));
    printers->setCurrentText("Photo");
    EXPECT_EQ(items("PaperCombo"), QStringList({"Default", "10x15"}));
    EXPECT_EQ(items("SourceCombo"), QStringList{"Default"});
    EXPECT_EQ(items("OrientationCombo"), QStringList({"Default", "Portrait", "Landscape"}));
    EXPECT_EQ(PrinterHeaderText(printer), "Office - Letter - Landscape");

    // setValues selects the named printer first, so its papers and sources exist before they are
    // chosen.
    form.setValues({"Office", "A4", "Manual Feed", "Portrait"}, "my remark");
    const PrinterPreset chosen = form.preset();
    EXPECT_EQ(chosen.printerName, "Office");
    EXPECT_EQ(chosen.paperSize, "A4");
    EXPECT_EQ(chosen.paperSource, "Manual Feed");
    EXPECT_EQ(chosen.orientation, "Portrait");
    EXPECT_EQ(form.remark(), "my remark");
    // A printer that is not installed leaves the lists as they are.
    form.setValues({"Gone", "A5", "", "Landscape"}, "");
    EXPECT_EQ(form.preset().printerName, "Office");
    EXPECT_EQ(form.preset().paperSize, "A4");
}

// Positions 0 and 1 both focus the printer list, and -1, which is out of range, falls back to it
// too.
TEST(LoadPrinterFormTest, FocusFollowsTheParameterPosition) {
    test::FakePrinter printer = test::TwoQueues();
    const std::pair<int, const char*> cases[] = {
        {0, "PrinterCombo"},     {1, "PrinterCombo"}, {2, "PaperCombo"}, {3, "SourceCombo"},
        {4, "OrientationCombo"}, {5, "RemarkEdit"},   {6, "OkBtn"},      {-1, "PrinterCombo"}};
    for (const auto& [position, name] : cases) {
        SCOPED_TRACE(position);
        PrinterDefaultDialog form(printer);
        form.setFocusPosition(position);
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_EQ(form.focusWidget(), form.findChild<QWidget*>(name));
    }
}

// All three spin boxes run from 1 to 99999 and start at 1, with Month as the unit. Across the
// cases, the increment group is enabled only when there is more than one page. Collate is enabled
// only when there is more than one page and more than one copy.
TEST(PrintRangeFormTest, FieldsEnableAndMakeTheRequest) {
    PrintRangeDialog form(QStringLiteral("PDF - A4 - Portrait"));
    EXPECT_EQ(form.windowTitle(), "Print Calendar");
    EXPECT_EQ(Child<QLabel>(&form, "HeaderPanel")->text(), "PDF - A4 - Portrait");
    auto* pages = Child<QSpinBox>(&form, "PagesEdit");
    auto* copies = Child<QSpinBox>(&form, "CopiesEdit");
    auto* increment = Child<QGroupBox>(&form, "IncrementGroup");
    auto* collate = Child<QCheckBox>(&form, "CollateCheck");
    for (QSpinBox* spin : {pages, copies, Child<QSpinBox>(&form, "StepEdit")}) {
        EXPECT_EQ(spin->minimum(), 1);
        EXPECT_EQ(spin->maximum(), 99999);
        EXPECT_EQ(spin->value(), 1);
    }
    EXPECT_TRUE(Child<QRadioButton>(&form, "MonthBtn")->isChecked());
    struct Case {
        int pages, copies;
        bool increment, collate;
    };
    for (const Case& c : {Case{1, 1, false, false}, Case{2, 1, true, false},
                          Case{1, 3, false, false}, Case{12, 2, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.pages << " pages, " << c.copies << " copies");
        pages->setValue(c.pages);
        copies->setValue(c.copies);
        EXPECT_EQ(increment->isEnabled(), c.increment);
        EXPECT_EQ(collate->isEnabled(), c.collate);
    }
    Child<QRadioButton>(&form, "DayBtn")->setChecked(true);
    Child<QSpinBox>(&form, "StepEdit")->setValue(7);
    collate->setChecked(false);
    const PrintRequest r = form.request();
    EXPECT_EQ(r.pages, 12);
    EXPECT_EQ(r.unit, DateUnit::Day);
    EXPECT_EQ(r.step, 7);
    EXPECT_EQ(r.copies, 2);
    EXPECT_FALSE(r.collate);
    // A checked box counts even while disabled.
    collate->setChecked(true);
    copies->setValue(1);
    EXPECT_TRUE(form.request().collate);

    // The form only emits setupRequested. Whoever answers it sets the new header text.
    QObject::connect(&form, &PrintRangeDialog::setupRequested,
                     [&form] { form.setHeader(QStringLiteral("Photo - 10x15 - Landscape")); });
    Click(&form, "SetupBtn");
    EXPECT_EQ(Child<QLabel>(&form, "HeaderPanel")->text(), "Photo - 10x15 - Landscape");
}

// sheet shows a status text, waits sheetPause while still handling events, and returns false once
// the job is cancelled. That is why the 10-delay single shot can click Cancel during the 60000
// wait. Without a close button, Cancel is the only way to stop the job.
TEST(StatusFormTest, CancelStopsTheNextSheet) {
    PrintStatusWindow status;
    status.sheetPause = 5;
    status.endPause = 5;
    EXPECT_EQ(status.windowTitle(), "Printing...");
    EXPECT_FALSE(status.windowFlags() & Qt::WindowCloseButtonHint);
    status.start("Office - A4 - Portrait");
    EXPECT_TRUE(status.isVisible());
    EXPECT_TRUE(status.sheet("Office - A4 - Portrait  [Page 1, Copy 1]"));
    EXPECT_EQ(status.text(), "Office - A4 - Portrait  [Page 1, Copy 1]");
    // Cancel while a sheet's status shows: the wait ends and the job stops.
    status.sheetPause = 60000;
    QTimer::singleShot(10, [&] { Click(&status, "CancelBtn"); });
    EXPECT_FALSE(status.sheet("Office - A4 - Portrait  [Page 2, Copy 1]"));
    EXPECT_TRUE(status.cancelled());
    // After a cancel, every later sheet returns false until start begins a new job.
    EXPECT_FALSE(status.sheet("later"));
    status.finish();
    EXPECT_FALSE(status.isVisible());
    // A new job starts afresh.
    status.sheetPause = 0;
    status.start("again");
    EXPECT_TRUE(status.sheet("again  [Page 1, Copy 1]"));
    status.finish();
}

// Each format lists its own depths, and "&&" is the escaped ampersand in a button text. Picking a
// format puts the depth choice back to the first item, and only JPEG enables quality. For GIF, the
// second depth, 16, gives 4 bits per pixel.
TEST(ImageSaveFormTest, FormatsDepthsQualityAndThumbnailSize) {
    ExportDialog form;
    QSize image(640, 480);
    form.setImageSize(image);
    EXPECT_EQ(form.windowTitle(), "Export to image file");
    form.show();
    auto depths = [&] {
        QStringList texts;
        for (auto* b : Child<QGroupBox>(&form, "DepthGroup")->findChildren<QRadioButton*>())
            texts << b->text();
        return texts;
    };
    struct Case {
        const char* format;
        QStringList depths;
        bool quality;
    };
    const Case cases[] = {{"gifBtn", {"256", "16", "b&&w"}, false},
                          {"jpgBtn", {"true", "grayscale"}, true},
                          {"pngBtn", {"true", "256", "16", "b&&w"}, false},
                          {"bmpBtn", {"true", "256", "16", "b&&w"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        Child<QRadioButton>(&form, c.format)->setChecked(true);
        EXPECT_EQ(depths(), c.depths);
        EXPECT_EQ(form.request().depthIndex, 0);
        EXPECT_EQ(Child<QGroupBox>(&form, "QualityGroup")->isEnabled(), c.quality);
    }
    Child<QRadioButton>(&form, "gifBtn")->setChecked(true);
    Child<QRadioButton>(&form, "Depth1Btn")->setChecked(true);
    EXPECT_EQ(form.request().format, ImageFileFormat::Gif);
    EXPECT_EQ(ExportBitsPerPixel(form.request().format, form.request().depthIndex), 4);
    EXPECT_EQ(Child<QSpinBox>(&form, "QualityEdit")->value(), 100);

    // The thumbnail: a tenth of the image, its group only for Thumbnail.
    auto* width = Child<QSpinBox>(&form, "ThumbWidthEdit");
    auto* height = Child<QSpinBox>(&form, "ThumbHeightEdit");
    EXPECT_EQ(width->value(), 64);
    EXPECT_EQ(height->value(), 48);
    EXPECT_FALSE(Child<QGroupBox>(&form, "ThumbnailGroup")->isEnabled());
    Child<QRadioButton>(&form, "ThumbnailBtn")->setChecked(true);
    EXPECT_TRUE(Child<QGroupBox>(&form, "ThumbnailGroup")->isEnabled());
    width->setValue(320);
    EXPECT_EQ(height->value(), 240);
    height->setValue(120);
    EXPECT_EQ(width->value(), 160);
    auto* keep = Child<QCheckBox>(&form, "KeepAspectCheck");
    keep->setChecked(false);
    width->setValue(500);
    EXPECT_EQ(height->value(), 120);
    // Checking the box again takes the width as given, so 500 × 480 / 640 = 375.
    keep->setChecked(true);  // the height follows the width again
    EXPECT_EQ(height->value(), 375);
    const ExportRequest r = form.request();
    EXPECT_TRUE(r.thumbnail);
    EXPECT_EQ(r.thumbnailWidth, 500);
    EXPECT_EQ(r.thumbnailHeight, 375);

    // Set full size: the export settings, then a new proposal.
    int setups = 0;
    // Full size asks for the export settings. Here a new size of 1000 × 800 comes back, and the
    // proposal becomes a tenth of it, 100 × 80.
    QObject::connect(&form, &ExportDialog::setupRequested, [&] {
        ++setups;
        form.setImageSize(QSize(1000, 800));
    });
    Click(&form, "FullSizeBtn");
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(width->value(), 100);
    EXPECT_EQ(height->value(), 80);
    // Choices stay between showings; the size is proposed anew.
    form.hide();
    // Format and depth stay from the last showing, but a new image size gives a fresh tenth, 30 ×
    // 20.
    form.setImageSize(QSize(300, 200));
    form.show();
    EXPECT_EQ(form.request().format, ImageFileFormat::Gif);
    EXPECT_EQ(width->value(), 30);
    EXPECT_EQ(height->value(), 20);
}

}  // namespace
}  // namespace dw
