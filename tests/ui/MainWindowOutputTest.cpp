// Printing, export and the page settings from the main window: through the
// windows to the PDF destination, the CUPS test queue and image files.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "FakePrinter.h"
#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "WidgetTesting.h"
#include "core/MessageSink.h"
#include "document/ItemParameters.h"
#include "print/QtPrinter.h"
#include "ui/app/DesktopProgram.h"
#include "ui/common/CommonDialogs.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/OutputCommands.h"
#include "ui/mainwindow/PreviewArea.h"
#include "ui/output/ExportDialog.h"
#include "ui/output/PrintStatusWindow.h"
#include "ui/output/PrinterSettingsDialog.h"

namespace dw {
namespace {

// Called at the end of open() and before reading the geometry status label, so checks see the
// window after test::SettlePreviews has run.
void Settle() {
    test::SettlePreviews();
}

// Answers the next modal dialog once it is up.
void WhenModal(const std::function<void(QDialog*)>& answer) {
    // The zero-delay timer only fires once an event loop runs, which here is the loop of the
    // dialog that the next triggered action opens. So WhenModal must be called before that
    // trigger, and the assert fails if no modal dialog is up by then.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
    });
}

// Finds a descendant by object name. A missing one is reported with its name through EXPECT, so
// the test goes on, and the null pointer is still returned.
template <typename T>
T* Child(QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Runs pdfinfo and reads its "Pages:" line. mid(6) drops those six characters, so "Pages:
// 6" gives 6. Without such a line, for example when pdfinfo fails, it returns 0 and a page-count
// check fails instead of throwing.
int PdfPages(const QString& file) {
    const auto run = test::RunProgram(QStringLiteral("pdfinfo"), {file});
    for (const QString& line : run.out.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    return 0;
}

// Looks for pdfinfo on the executable search path, so tests that count pages can skip when it is
// absent.
bool HavePdfInfo() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// A main window on a printer of the test's choosing, with recorded messages
// and scripted file dialogs; the status window does not pause.
class OutputWindow : public ::testing::Test {
  protected:
    // Builds a fresh window with default settings whose folders point into the temporary dir,
    // which is why proposed file names land there.
    void open(std::unique_ptr<PrinterDevice> printer) {
        ASSERT_TRUE(dir.isValid());
        prefs = AppSettings::defaults();
        ApplyFolderDefaults(prefs, settings, dir.path() + QStringLiteral("/"));
        window = std::make_unique<MainWindow>(
            MainWindowContext{prefs, settings, names, sink, dialogs, {}, dir.path() + "/"},
            std::move(printer));
        window->show();
        // An empty name opens the window without loading a file, so the calendar is untitled and
        // outputs are proposed as "calendar".
        window->openAtStart(QString());
        // A page that shows its date.
        DocNode* script = FindSection(window->session().document, kScriptSection);
        // The text item's caption expands to the page's day. Printing must leave the window's own
        // date at 15 afterwards, which several tests check.
        window->editor().insertItem(
            *script, 0, QStringLiteral("Text"),
            {{false, ParamKind::Text, QStringLiteral("Caption"), QStringLiteral("[$current_day]")},
             {false, ParamKind::Text, QStringLiteral("Height"), QStringLiteral("10")}},
            QStringLiteral("Add Text"));
        // A fixed date keeps the dated file names such as "calendar 2025-01-15.png" the same on
        // every run.
        window->dateControls().setDate(2025, 1, 15);
        // With both pauses at zero, jobs run through without waiting between sheets or at the end.
        window->output().statusWindow()->sheetPause = 0;
        window->output().statusWindow()->endPause = 0;
        Settle();
        // Messages produced while opening are dropped, so each test checks only messages from its
        // own steps.
        sink.clear();
    }
    // The default printer is the PDF-file destination. Tests needing another printer reset the
    // window and call open() again.
    void SetUp() override { open(QtPrinter::pdfFile(QString())); }

    // Prints through the print range dialog: `pages` pages a day apart.
    void printPages(int pages, int copies = 1) {
        // Answers the print range dialog with a day step between pages, then presses OK. The
        // answer is queued before the Print action that opens the dialog.
        WhenModal([pages, copies](QDialog* range) {
            EXPECT_EQ(range->windowTitle(), "Print Calendar");
            Child<QSpinBox>(range, "PagesEdit")->setValue(pages);
            Child<QSpinBox>(range, "CopiesEdit")->setValue(copies);
            Child<QRadioButton>(range, "DayBtn")->setChecked(true);
            Child<QPushButton>(range, "OkBtn")->click();
        });
        window->action(MainAction::Print)->trigger();
    }

    // Members are destroyed in reverse order, so window goes first, before the settings, sink,
    // dialogs and folder that were passed into its context.
    QTemporaryDir dir;
    AppSettings prefs;
    MainWindowSettings settings;
    NameTables names;
    RecordingMessageSink sink;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

TEST_F(OutputWindow, PrintsARangeIntoAPdfFile) {
    if (!HavePdfInfo()) DW_SKIP_OR_FAIL_IN_CI("pdfinfo (poppler-utils) is missing");
    window->setPreviewMode(PreviewMode::ExportFile);
    QStringList statuses;
    QObject::connect(window->output().statusWindow(), &PrintStatusWindow::sheetShown,
                     [&](const QString& text) { statuses << text; });
    const QString pdf = dir.filePath("year.pdf");
    dialogs.files.push_back(pdf);
    // Three pages times two copies gives six sheets. Index 3, the fourth sheet, is page 1 of copy
    // 2, so each copy is printed as a whole set of pages.
    printPages(3, 2);
    // Print switched the preview to the printer.
    EXPECT_EQ(window->preview()->mode(), PreviewMode::Printer);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].filter, "PDF files (*.pdf)|*.pdf");
    // An untitled calendar is proposed as calendar.pdf in the folder that open() set up.
    EXPECT_EQ(dialogs.asked[0].start, dir.filePath("calendar.pdf"));
    EXPECT_EQ(PdfPages(pdf), 6);
    EXPECT_EQ(statuses.size(), 6);
    EXPECT_EQ(statuses.value(3), "PDF - A4 - Portrait  [Page 1 of 3, copy 2 of 2]");
    EXPECT_FALSE(window->output().statusWindow()->isVisible());
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join('\n').toStdString();
    // The page date is what it was.
    EXPECT_EQ(window->dateControls().current().day, 15);

    // Cancel in the range dialog prints nothing.
    WhenModal([](QDialog* range) { Child<QPushButton>(range, "CancelBtn")->click(); });
    // No further file dialog is asked for, so cancelling at the range dialog stops before any
    // output is chosen.
    window->action(MainAction::Print)->trigger();
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

TEST_F(OutputWindow, CancelInTheMiddleOfATwentyPageJob) {
    const QString pdf = dir.filePath("cancelled.pdf");
    dialogs.files.push_back(pdf);
    PrintStatusWindow* status = window->output().statusWindow();
    // A nonzero pause gives the Cancel click, made from the sheetShown handler, room to take
    // effect mid-job.
    status->sheetPause = 5;
    int shown = 0;
    QObject::connect(status, &PrintStatusWindow::sheetShown, [&] {
        if (++shown == 10) Child<QPushButton>(status, "CancelBtn")->click();
    });
    printPages(20);
    // Exactly ten sheets means no sheet was shown after the cancel.
    EXPECT_EQ(shown, 10);
    EXPECT_TRUE(status->cancelled());
    EXPECT_FALSE(status->isVisible());
    // Nothing was written, not even in part; no error either.
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(QDir(dir.path()).entryList({"*.part"}, QDir::Files), QStringList());
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join('\n').toStdString();
    EXPECT_EQ(window->dateControls().current().day, 15);

    // The next job runs in full.
    status->sheetPause = 0;
    dialogs.files.push_back(pdf);
    printPages(2);
    EXPECT_TRUE(QFile::exists(pdf));
    // The page count is only checked where pdfinfo exists; the existence check above runs
    // everywhere.
    if (HavePdfInfo()) {
        EXPECT_EQ(PdfPages(pdf), 2);
    }
}

TEST_F(OutputWindow, AFileThatCannotBeWrittenSaysSo) {
    // The subfolder does not exist, so writing fails and exactly one error message names the path.
    dialogs.files.push_back(dir.filePath("missing/x.pdf"));
    printPages(1);
    EXPECT_EQ(sink.texts(), QStringList{"Error printing to " + dir.filePath("missing/x.pdf")});
}

TEST_F(OutputWindow, PrinterSettingsFromTheSetupMenu) {
    window->setPreviewMode(PreviewMode::ExportFile);
    WhenModal([this](QDialog* settings) {
        EXPECT_EQ(settings->windowTitle(), "Printer Settings");
        // Checked while the dialog is still open: opening printer settings has already switched
        // the preview from ExportFile to Printer.
        EXPECT_EQ(window->preview()->mode(), PreviewMode::Printer);
        Child<QPushButton>(settings, "OkBtn")->click();
    });
    window->action(MainAction::SetupPrinter)->trigger();
    EXPECT_FALSE(window->output().printerSettings()->isVisible());

    // Setup in the settings: landscape Letter; the main window follows.
    WhenModal([](QDialog* settings) {
        // Queued from inside the settings dialog's answer, so it fires in the loop of the page
        // setup dialog that SetupBtn opens. It closes the setup first and then the settings.
        WhenModal([settings](QDialog* setup) {
            Child<QComboBox>(setup, "PaperCombo")->setCurrentText("Letter");
            Child<QRadioButton>(setup, "LandscapeBtn")->setChecked(true);
            Child<QPushButton>(setup, "OkBtn")->click();
            Child<QPushButton>(settings, "OkBtn")->click();
        });
        Child<QPushButton>(settings, "SetupBtn")->click();
    });
    window->action(MainAction::SetupPrinter)->trigger();
    EXPECT_TRUE(window->action(MainAction::Landscape)->isChecked());
    EXPECT_EQ(window->printerGeometry().page.width, 3300);  // 11 inches at 300 dpi
    Settle();
    EXPECT_EQ(window->findChild<QLabel*>("GeometryStatus")->text(), "PDF - Letter - Landscape");
}

TEST_F(OutputWindow, ExportImageSettingsFromTheSetupMenu) {
    struct Case {
        const char* name;
        bool ok;
        int width;
    };
    // The Cancel case relies on running second: its expected 1000 is what the first case stored,
    // not the 50 it types.
    for (const Case c :
         {Case{"Ok takes the values", true, 1000}, Case{"Cancel keeps them", false, 1000}}) {
        SCOPED_TRACE(c.name);
        WhenModal([ok = c.ok](QDialog* form) {
            EXPECT_EQ(form->windowTitle(), "Export Image Settings");
            EXPECT_FALSE(Child<QLineEdit>(form, "RemarkEdit")->isVisible());
            Child<QLineEdit>(form, "WidthEdit")->setText(ok ? "1000" : "50");
            Child<QLineEdit>(form, "BottomMarginEdit")->setText("");
            Child<QPushButton>(form, ok ? "OkBtn" : "CancelBtn")->click();
        });
        window->action(MainAction::SetupExport)->trigger();
        EXPECT_EQ(window->preview()->mode(), PreviewMode::ExportFile);
        // The export form leaves the preview in ExportFile mode, unlike the printer settings.
        EXPECT_EQ(window->exportSettings().geometry, (PageGeometry{c.width, 480, 10, 10, 10, 0}));
    }
}

TEST_F(OutputWindow, ExportsAThumbnailSizedPng) {
    WhenModal([](QDialog* form) {
        EXPECT_EQ(form->windowTitle(), "Export to image file");
        Child<QRadioButton>(form, "pngBtn")->setChecked(true);
        Child<QRadioButton>(form, "ThumbnailBtn")->setChecked(true);
        Child<QSpinBox>(form, "ThumbWidthEdit")->setValue(320);
        Child<QPushButton>(form, "OkBtn")->click();
    });
    // No extension is typed, yet the image ends up as page.png, matching the png default suffix
    // asked for.
    dialogs.files.push_back(dir.filePath("page"));  // typed without extension
    window->action(MainAction::Export)->trigger();
    EXPECT_EQ(window->preview()->mode(), PreviewMode::ExportFile);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Save calendar image to file");
    EXPECT_EQ(dialogs.asked[0].filter, "PNG images (*.png)|*.png");
    EXPECT_EQ(dialogs.asked[0].defaultSuffix, "png");
    // Named after the calendar (untitled here) and the page's date.
    EXPECT_EQ(dialogs.asked[0].start, QDir(prefs.ifolder).filePath("calendar 2025-01-15.png"));
    const QString file = dir.filePath("page.png");
    // The thumbnail keeps the requested width of 320 and is 240 high.
    EXPECT_EQ(QImageReader(file).size(), QSize(320, 240));
    EXPECT_EQ(sink.texts(), QStringList{"320 x 240 image saved to " + file});
    // A successful export records the folder it wrote to as the last image folder.
    EXPECT_EQ(settings.lastImageDir, dir.path() + "/");

    // Cancelled at the file dialog: nothing.
    sink.clear();
    // Nothing is queued for the file dialog this time, so the export stops there without a
    // message.
    WhenModal([](QDialog* form) { Child<QPushButton>(form, "OkBtn")->click(); });
    window->action(MainAction::Export)->trigger();
    EXPECT_TRUE(sink.messages.empty());
}

// The PDF file and the exported image are proposed under the calendar's
// name, with the date for a single page, in the folder used last.
TEST_F(OutputWindow, OutputsAreNamedAfterTheCalendar) {
    // Saving under a name makes outputs propose "wall" instead of "calendar".
    dialogs.files.push_back(dir.filePath("wall.dw2"));
    sink.answers = {MsgButton::No};  // no thumbnail
    ASSERT_TRUE(window->fileSaveAs());
    QTemporaryDir pdfs;
    dialogs.asked.clear();
    dialogs.files.push_back(pdfs.filePath("first.pdf"));
    printPages(2);
    dialogs.files.push_back(pdfs.filePath("second.pdf"));
    printPages(1);
    ASSERT_EQ(dialogs.asked.size(), 2u);
    // A two-page job proposes the plain calendar name in the calendar's own folder.
    EXPECT_EQ(dialogs.asked[0].start, dir.filePath("wall.pdf"));
    // A single page adds its date, and the folder follows the previous PDF into pdfs.
    EXPECT_EQ(dialogs.asked[1].start, pdfs.filePath("wall 2025-01-15.pdf"));

    // The image folder is set by hand so the export proposes its name there.
    settings.lastImageDir = pdfs.path() + "/";
    WhenModal([](QDialog* form) {
        Child<QRadioButton>(form, "jpgBtn")->setChecked(true);
        Child<QPushButton>(form, "OkBtn")->click();
    });
    // An empty name stands for a cancelled file dialog; the proposed name is still recorded in
    // asked.
    dialogs.files.push_back(QString());  // cancelled
    window->action(MainAction::Export)->trigger();
    ASSERT_EQ(dialogs.asked.size(), 3u);
    EXPECT_EQ(dialogs.asked[2].start, pdfs.filePath("wall 2025-01-15.jpg"));
}

// The print range dialog offers the PDF file beside the printers; choosing
// it there prints to a PDF file without the printer setup.
TEST_F(OutputWindow, ThePrintRangeOffersThePdfPrinter) {
    // The old window is destroyed before a new one is opened on the same fixture members.
    window.reset();
    open(std::make_unique<PrinterChoice>(std::make_unique<test::FakePrinter>(test::TwoQueues()),
                                         QtPrinter::pdfFile({})));
    ASSERT_EQ(window->printer().printerName(), "Office");
    const QString pdf = dir.filePath("chosen.pdf");
    dialogs.files.push_back(pdf);
    QString header;
    WhenModal([&](QDialog* range) {
        auto* printers = Child<QComboBox>(range, "PrinterCombo");
        EXPECT_EQ(printers->currentText(), "Office");
        const int at = printers->findText(PdfPrinterName());
        ASSERT_GE(at, 0);
        printers->setCurrentIndex(at);
        // setCurrentIndex does not emit activated, which Qt sends only on user choice, so it is
        // emitted by hand to make the dialog switch printers.
        Q_EMIT printers->activated(at);
        // The header is read before OK while the dialog still exists; it must start with the PDF
        // printer's name.
        header = range->findChild<QLabel*>("HeaderPanel")->text();
        Child<QPushButton>(range, "OkBtn")->click();
    });
    window->action(MainAction::Print)->trigger();
    // The choice made in the range dialog stays as the window's printer after the job.
    EXPECT_EQ(window->printer().printerName(), PdfPrinterName());
    EXPECT_TRUE(header.startsWith(PdfPrinterName() + " - ")) << header.toStdString();
    EXPECT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join('\n').toStdString();
}

// Through the CUPS queue that scripts/cups-setup.sh adds; its driver writes
// each job as a PDF file.
TEST_F(OutputWindow, PrintsThroughTheCupsTestQueue) {
    const QString queue = QStringLiteral("DatewrightPDF");
    auto choice =
        std::make_unique<PrinterChoice>(std::make_unique<QtPrinter>(), QtPrinter::pdfFile({}));
    // Skipped, or failed in CI, unless the queue added by the setup script is known to the
    // printing system and pdfinfo is present.
    if (!choice->printerNames().contains(queue) || !HavePdfInfo())
        DW_SKIP_OR_FAIL_IN_CI("no CUPS queue " << queue.toStdString() << " or no pdfinfo here");
    // The queue is selected before open(), so the window starts on it.
    ASSERT_TRUE(choice->selectPrinter(queue));
    window.reset();
    open(std::move(choice));
    ASSERT_EQ(window->printer().printerName(), queue);
    // One second is taken off so a file stamped within the same second as the start still counts.
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
    printPages(3);
    EXPECT_TRUE(dialogs.asked.empty());  // a queue needs no file
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join('\n').toStdString();

    QString written;
    // Polls for up to 60000 ms until a matching file appears. The wait's own result is discarded
    // because written is checked right after.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            for (const QString& folder :
                 {QDir::homePath() + "/PDF", QStringLiteral("/var/spool/cups-pdf/ANONYMOUS")}) {
                QDirIterator it(folder, {"Datewright*.pdf"}, QDir::Files);
                while (it.hasNext()) {
                    const QFileInfo f(it.next());
                    // Only files newer than the start and with three pages count, so PDFs left by
                    // earlier jobs in these folders are ignored.
                    if (f.lastModified() >= started && PdfPages(f.filePath()) == 3)
                        written = f.filePath();
                }
            }
            return !written.isEmpty();
        },
        60000));
    ASSERT_FALSE(written.isEmpty()) << "the queue wrote no 3-page PDF within 60 seconds";
    // Removed so the next run does not depend on this job's file.
    QFile::remove(written);
}

}  // namespace
}  // namespace dw
