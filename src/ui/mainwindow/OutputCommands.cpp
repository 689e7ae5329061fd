/*
 * Runs Print, Export, the thumbnail and the printer and export image settings for the open
 * calendar. The constructor makes the printer settings, print status and export dialogs once,
 * parented to the window. Each command first switches the preview to the mode whose geometry it
 * works with: Printer for printing, ExportFile for export. Print and Export then show their
 * dialog, propose an output file and hand the page environment to the print or export run. Between
 * calls, lastPdfFile_ and settings.lastImageDir remember the last output folders, and changes are
 * announced through printerChanged and exportImageChanged.
 */
#include "ui/mainwindow/OutputCommands.h"

#include <QApplication>
#include <QDialog>

#include "core/MessageSink.h"
#include "core/SettingsStore.h"
#include "output/ImageExport.h"
#include "output/PageContext.h"
#include "output/PageRun.h"
#include "output/PrintRun.h"
#include "output/Printer.h"
#include "output/Thumbnail.h"
#include "ui/common/BackgroundWork.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/ParamEditing.h"
#include "ui/output/ExportDialog.h"
#include "ui/output/ExportImageSettingsDialog.h"
#include "ui/output/PrintRangeDialog.h"
#include "ui/output/PrintStatusWindow.h"
#include "ui/output/PrinterSettingsDialog.h"

namespace dw {

OutputCommands::OutputCommands(OutputContext context, QObject* parent)
    : QObject(parent),
      ctx_(std::move(context)),
      printerSettings_(new PrinterSettingsDialog(ctx_.printer, ctx_.printerGeometry, ctx_.prefs,
                                                 ctx_.sink, ctx_.window)),
      status_(new PrintStatusWindow(ctx_.window)),
      exportDialog_(new ExportDialog(ctx_.window)) {
    // Changes made in the printer settings dialog reach listeners as this object's own
    // printerChanged.
    connect(printerSettings_, &PrinterSettingsDialog::changed, this,
            &OutputCommands::printerChanged);
    // The export dialog's Setup button runs the export image settings, then shows the image size,
    // which they may have changed.
    connect(exportDialog_, &ExportDialog::setupRequested, this, [this] {
        setupExportImage();
        const PageGeometry& g = ctx_.page.exportSettings.geometry;
        exportDialog_->setImageSize(QSize(g.width, g.height));
    });
}

void OutputCommands::setupPrinter() {
    if (ctx_.preview.previewMode() == PreviewMode::ExportFile)
        ctx_.preview.setPreviewMode(PreviewMode::Printer);
    // The dialog is refreshed from the device before each showing, since the printer may have been
    // changed elsewhere, for example in the print range dialog.
    printerSettings_->refresh();
    printerSettings_->exec();
    // Emitted whether the dialog was accepted or cancelled.
    Q_EMIT printerChanged();
}

void OutputCommands::setupExportImage() {
    if (ctx_.preview.previewMode() == PreviewMode::Printer)
        ctx_.preview.setPreviewMode(PreviewMode::ExportFile);
    ExportImageSettingsDialog dialog(ctx_.dialogs, ctx_.sink, ctx_.window);
    dialog.setRemarkShown(false);
    dialog.setValues(ImageStatsOf(ctx_.page.exportSettings));
    // Accepting replaces the whole export settings; exportImageChanged is still emitted on cancel.
    if (dialog.exec() == QDialog::Accepted)
        ctx_.page.exportSettings = ExportSettingsOf(dialog.values());
    Q_EMIT exportImageChanged();
}

void OutputCommands::print() {
    if (ctx_.preview.previewMode() == PreviewMode::ExportFile)
        ctx_.preview.setPreviewMode(PreviewMode::Printer);
    PrintRangeDialog range(PrinterHeaderText(ctx_.printer), ctx_.window);
    range.setPrinters(ctx_.printer.printerNames(), ctx_.printer.printerName());
    // These connections refer to the stack dialog, which lives while exec runs inside this call.
    connect(&range, &PrintRangeDialog::setupRequested, this, [this, &range] {
        setupPrinter();
        range.setHeader(PrinterHeaderText(ctx_.printer));
        range.setPrinters(ctx_.printer.printerNames(), ctx_.printer.printerName());
    });
    // A printer chosen here is selected as the printer setup selects one.
    connect(&range, &PrintRangeDialog::printerChosen, this, [this, &range](const QString& name) {
        // Only a printer that differs from the current one and that selectPrinter accepts updates
        // the geometry. The header and list are refreshed either way, so a refused choice shows
        // the current printer again.
        if (name != ctx_.printer.printerName() && ctx_.printer.selectPrinter(name)) {
            update_printer_geometry(ctx_.printer, ctx_.prefs.balancemargins, ctx_.printerGeometry);
            printerSettings_->refresh();
            Q_EMIT printerChanged();
        }
        range.setHeader(PrinterHeaderText(ctx_.printer));
        range.setPrinters(ctx_.printer.printerNames(), ctx_.printer.printerName());
    });
    if (range.exec() != QDialog::Accepted) return;
    const PrintRequest request = range.request();
    // A printer that writes a file needs its file name before the run. Only a one-page request
    // passes the first date, so that the proposed name can carry it.
    if (ctx_.printer.writesFile()) {
        // The calendar's name, in the folder of the last PDF file.
        const CurrentDate first = ctx_.page.dateControls.current();
        const QString start = ProposedOutputFile(
            lastPdfFile_.isEmpty() ? ctx_.documentsFolder : FolderOfFile(lastPdfFile_),
            ctx_.page.session.path, request.pages == 1 ? &first : nullptr, QStringLiteral("pdf"));
        const QString file = ctx_.dialogs.saveFile(
            ctx_.window,
            {tr("Print to PDF file"), start,
             //: Translate only the description; keep the patterns and the | separator unchanged.
             tr("PDF files (*.pdf)|*.pdf"), QStringLiteral("pdf")});
        // A cancelled file dialog ends printing before the status window appears.
        if (file.isEmpty()) return;
        lastPdfFile_ = file;
        ctx_.printer.setOutputFile(file);
    }
    CurrentDate pageDate = ctx_.page.dateControls.current();
    // The status window spans the whole run. Each sheet's text goes to it through the callback,
    // and its answer is returned to PrintCalendar.
    status_->start(PrinterHeaderText(ctx_.printer));
    const PrintOutcome outcome = PrintCalendar(
        ctx_.preview.pageEnvironment(), ctx_.printer, ctx_.printerGeometry.page, request, pageDate,
        [this](const QString& text) { return status_->sheet(text); });
    status_->finish();
    // The message names the PDF file when writing a file, else the printer.
    if (outcome == PrintOutcome::Failed)
        //: %1 is the PDF file or the printer's name.
        ctx_.sink.error(
            tr("Error printing to %1")
                .arg(ctx_.printer.writesFile() ? lastPdfFile_ : ctx_.printer.printerName()));
}

void OutputCommands::exportImage() {
    if (ctx_.preview.previewMode() == PreviewMode::Printer)
        ctx_.preview.setPreviewMode(PreviewMode::ExportFile);
    const PageGeometry& g = ctx_.page.exportSettings.geometry;
    exportDialog_->setImageSize(QSize(g.width, g.height));
    if (exportDialog_->exec() != QDialog::Accepted) return;
    const ExportRequest request = exportDialog_->request();
    const QString format = ImageFormatName(request.format);
    // The calendar's name and the page's date, in the last image folder.
    const CurrentDate page = ctx_.page.dateControls.current();
    // Unlike printing, the page's date is always offered for the proposed name; the folder is the
    // last image folder, else Documents.
    QString file = ctx_.dialogs.saveFile(
        ctx_.window,
        {tr("Save calendar image to file"),
         ProposedOutputFile(ctx_.settings.lastImageDir.isEmpty() ? ctx_.documentsFolder
                                                                 : ctx_.settings.lastImageDir,
                            ctx_.page.session.path, &page, format),
         ExportFileFilter(request.format), format});
    if (file.isEmpty()) return;
    // The folder is remembered as chosen, before the format's extension is applied and whatever
    // the export's outcome.
    ctx_.settings.lastImageDir = FolderOfFile(file);
    file = WithFormatExtension(file, request.format);
    // The wait cursor covers the export, whose file writing runs through RunInBackground with a
    // progress text.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ExportPage(ctx_.preview.pageEnvironment(), ctx_.page.exportSettings, request, file,
               [this](const std::function<bool()>& write) {
                   return RunInBackground(ctx_.window, tr("Writing the image..."), write);
               });
    QApplication::restoreOverrideCursor();
}

void OutputCommands::updateThumbnail() {
    // The thumbnail is drawn from the current page environment, named after the calendar's path,
    // in the printer's orientation.
    CreateThumbnail(ctx_.preview.pageEnvironment(), ctx_.page.session.path,
                    ctx_.printer.orientation());
}

}  // namespace dw
