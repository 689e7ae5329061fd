#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

#include "output/ImageWriters.h"
#include "output/PageGeometry.h"
#include "script/ScriptContext.h"

namespace dw {

// The file proposed for a calendar's output in `folder`:
// the calendar's file name without its extension ("calendar" for one never
// saved), then, when the output is one page, the page's date as
// year-month-day ("monthly-wall 2025-03-01.png"), then `extension` (without
// its dot).
QString ProposedOutputFile(const QString& folder, const QString& calendarPath,
                           const CurrentDate* singlePage, const QString& extension);

// One export as the export dialog asks for it.
struct ExportRequest {
    ImageFileFormat format = ImageFileFormat::Bmp;
    int depthIndex = 0;  // into ColorDepthNames(format)
    int quality = 100;   // jpg: 1 ... 100
    bool thumbnail = false;
    int thumbnailWidth = 64;  // 1 ... 32000
    int thumbnailHeight = 48;
};

// The colour depths a format offers, as the dialog lists them: "true",
// "256", "16", "b&&w" for bmp and png; "256", "16", "b&&w" for gif; "true",
// "grayscale" for jpg.
const QStringList& ColorDepthNames(ImageFileFormat format);
// Bits per pixel of a depth: 24, 8, 4 or 1 (jpg's "grayscale" is 24). An
// index outside the list counts as the list's first entry.
int ExportBitsPerPixel(ImageFileFormat format, int depthIndex);
// True for jpg's "grayscale".
bool ExportGrayscale(ImageFileFormat format, int depthIndex);

// The largest thumbnail side the export dialog takes.
constexpr int kMaxThumbnailSide = 32000;
// The export dialog's thumbnail proposal for an export image side: side div
// 10, at least 1.
int ThumbnailProposal(std::int32_t imageSide);
// "Keep aspect ratio": the other thumbnail side for a typed one, typed x
// otherImageSide div typedImageSide, held within 1 ... kMaxThumbnailSide;
// the typed value itself when the image side it follows is 0 or less.
int KeepAspectSide(int typed, std::int32_t typedImageSide, std::int32_t otherImageSide);

// The export dialog's file filter and default extension for a format, in
// the program's "Description|pattern" form: "BMP images (*.bmp)|*.bmp".
QString ExportFileFilter(ImageFileFormat format);

// A chosen file name without an extension gets "." and the format's name.
QString WithFormatExtension(const QString& fileName, ImageFileFormat format);

// A drawn page turned into the bytes of the file the request asks for:
// resampled to the thumbnail size when asked, reduced to the depth and
// encoded. `size` is the encoded image's size, empty when `problem` says why
// nothing could be encoded. Touches nothing but its arguments, so several
// pages may be encoded at once on different threads.
struct EncodedExport {
    QByteArray bytes;
    QSize size;
    QString problem;
};
EncodedExport EncodeExportFile(const QImage& page, const ExportRequest& request);

// Turns a drawn page into the file the request asks for: resampled to the
// thumbnail size when asked, reduced to the depth, written atomically. On
// success `written` (when given) is the written image's size, otherwise
// `problem` (when given) says why nothing was written.
bool WriteExportFile(const QImage& page, const ExportRequest& request, const QString& file,
                     QSize* written = nullptr, QString* problem = nullptr);

// Why the page of `geometry` cannot be exported to `file`, found before it
// is drawn: a geometry that is no bitmap size (zero, negative, beyond the
// limits) or a file that cannot be written (its folder missing, a folder in
// its place). Empty when nothing is in the way.
QString ExportPageProblem(const PageGeometry& geometry, const QString& file);
// The problem of a page whose bitmap could not be had.
QString PageMemoryProblem(const PageGeometry& geometry);
// Says how the export to `file` went: "<w> x <h> image saved to <file>"
// when `written` is the size written, else "Error saving image to <file>"
// with `problem` as detail.
void ReportExport(MessageSink& sink, const QString& file, QSize written, const QString& problem);

// The export run: draws the page of the export geometry on its background
// (each item's brush starting in the background colour), writes it and
// says so in env.sink: "<w> x <h> image saved to <file>" (the written size,
// a thumbnail's when resampled) or "Error saving image to <file>" with the
// reason as detail. A geometry that is no bitmap size (zero, negative,
// beyond the limits) and a file that cannot be written (its folder missing,
// a folder in its place) are refused before the page is drawn. Script errors
// are reported by the run; the file is still written with what was drawn.
// `runWrite`, when given, runs the writing step (resampling, depth
// reduction, encoding; it touches nothing but the drawn page and the file)
// and answers its result: the desktop program runs it off the window's
// thread while showing progress.
using ExportWriteRunner = std::function<bool(const std::function<bool()>& write)>;
bool ExportPage(const ScriptEnvironment& env, const ExportSettings& settings,
                const ExportRequest& request, const QString& file,
                const ExportWriteRunner& runWrite = {});

}  // namespace dw
