#pragma once

#include <QObject>
#include <QString>

#include "output/PageGeometry.h"
#include "output/PreviewLayout.h"

class QWidget;

namespace dw {

class CommonDialogs;
class ExportDialog;
class MessageSink;
class PageContext;
class PrintStatusWindow;
class PrinterDevice;
class PrinterSettingsDialog;
struct AppSettings;
struct MainWindowSettings;
struct PrinterGeometry;
struct ScriptEnvironment;

// Whose preview geometry the output commands switch to before they show a
// printer's or an export image's settings.
class PreviewModeControl {
  public:
    virtual ~PreviewModeControl() = default;
    virtual PreviewMode previewMode() const = 0;
    virtual void setPreviewMode(PreviewMode mode) = 0;
    // The environment the page is drawn in now.
    virtual ScriptEnvironment pageEnvironment() = 0;
};

// What printing and export work with.
struct OutputContext {
    QWidget* window;  // the parent of the dialogs
    AppSettings& prefs;
    MainWindowSettings& settings;  // LastImageDir
    MessageSink& sink;
    CommonDialogs& dialogs;
    PrinterDevice& printer;
    PrinterGeometry& printerGeometry;
    PageContext& page;  // the export image and the calendar
    PreviewModeControl& preview;
    QString documentsFolder;  // where the first PDF file is proposed
};

// Print, Export, the printer and export image settings and the thumbnail
// of the open calendar, with the long-lived windows they show: the printer
// settings, the export dialog and the print status.
class OutputCommands : public QObject {
    Q_OBJECT
  public:
    explicit OutputCommands(OutputContext context, QObject* parent = nullptr);

    void print();
    void exportImage();
    void setupPrinter();
    void setupExportImage();
    void updateThumbnail();

    PrinterSettingsDialog* printerSettings() const { return printerSettings_; }
    PrintStatusWindow* statusWindow() const { return status_; }
    ExportDialog* exportDialog() const { return exportDialog_; }

  Q_SIGNALS:
    // The printer or its settings changed (orientation among them).
    void printerChanged();
    // The export image's size, margins or colour changed.
    void exportImageChanged();

  private:
    OutputContext ctx_;
    PrinterSettingsDialog* printerSettings_;
    PrintStatusWindow* status_;
    ExportDialog* exportDialog_;
    // The file the PDF destination wrote last.
    QString lastPdfFile_;
};

}  // namespace dw
