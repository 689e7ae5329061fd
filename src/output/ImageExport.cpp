/*
 * Turns a drawn page into an exported image file and answers the export dialog's questions:
 * proposed file names, colour depths per format, thumbnail sides and file filters. An export
 * checks the size and file with ExportPageProblem before drawing, draws with RenderPageBitmap,
 * then EncodeExportFile resamples, reduces the depth and encodes; WriteFileAtomically writes the
 * bytes and ReportExport says how it went. Depth names and bit counts come from per-format static
 * tables read by index, and an index outside the table falls back to its first entry.
 */
#include "output/ImageExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/FileAccess.h"
#include "core/MessageSink.h"
#include "output/ColorReduction.h"
#include "output/PageRun.h"
#include "output/Resample.h"

namespace dw {

QString ProposedOutputFile(const QString& folder, const QString& calendarPath,
                           const CurrentDate* singlePage, const QString& extension) {
    // completeBaseName drops only the last suffix: "a.b.dwc" gives "a.b".
    QString name = QFileInfo(calendarPath).completeBaseName();
    if (name.isEmpty()) name = QStringLiteral("calendar");
    // Zero-padded date: year 2025, month 3, day 1 gives " 2025-03-01".
    if (singlePage)
        name += QStringLiteral(" %1-%2-%3")
                    .arg(singlePage->year, 4, 10, QLatin1Char('0'))
                    .arg(singlePage->month, 2, 10, QLatin1Char('0'))
                    .arg(singlePage->day, 2, 10, QLatin1Char('0'));
    return QDir(folder).filePath(name + QLatin1Char('.') + extension);
}

namespace {

// What one depth writes: its bits per pixel and whether jpg encodes it as grey.
struct DepthEntry {
    int bits;
    bool grayscale;
};

// A format's depth list: the names the dialog shows and what each writes.
struct DepthList {
    QStringList names;
    std::vector<DepthEntry> entries;
};

// Function-local statics, built once on first use; names and entries are parallel, so a dialog
// index picks both.
const DepthList& Depths(ImageFileFormat format) {
    // The names are the export dialog's choices (translated where shown, in
    // the context "Output") and the words datewright-cli accepts.
    //: A colour depth of exported images: full colour.
    static const char* const kTrue = QT_TRANSLATE_NOOP("Output", "true");
    //: A colour depth of exported images: black and white. "&&" shows as one "&".
    static const char* const kBlackWhite = QT_TRANSLATE_NOOP("Output", "b&&w");
    //: A colour depth of exported images: shades of grey.
    static const char* const kGrayscale = QT_TRANSLATE_NOOP("Output", "grayscale");
    // The list for bmp, png and any other format reaching the default branch.
    static const DepthList full{{QLatin1String(kTrue), QStringLiteral("256"), QStringLiteral("16"),
                                 QLatin1String(kBlackWhite)},
                                {{24, false}, {8, false}, {4, false}, {1, false}}};
    // Gif offers no 24-bit entry, since it stores only indexed colour.
    static const DepthList gif{
        {QStringLiteral("256"), QStringLiteral("16"), QLatin1String(kBlackWhite)},
        {{8, false}, {4, false}, {1, false}}};
    // Jpg grayscale stays 24 bits here; only the encoder's grayscale flag differs.
    static const DepthList jpg{{QLatin1String(kTrue), QLatin1String(kGrayscale)},
                               {{24, false}, {24, true}}};
    switch (format) {
        case ImageFileFormat::Gif:
            return gif;
        case ImageFileFormat::Jpg:
            return jpg;
        default:
            return full;
    }
}

const DepthEntry& Depth(ImageFileFormat format, int depthIndex) {
    const auto& entries = Depths(format).entries;
    // An out-of-range index takes the first entry: gif with index 5 or -1 gives 8 bits.
    return depthIndex >= 0 && std::size_t(depthIndex) < entries.size() ? entries[depthIndex]
                                                                       : entries.front();
}

}  // namespace

const QStringList& ColorDepthNames(ImageFileFormat format) {
    return Depths(format).names;
}

int ExportBitsPerPixel(ImageFileFormat format, int depthIndex) {
    return Depth(format, depthIndex).bits;
}

bool ExportGrayscale(ImageFileFormat format, int depthIndex) {
    return Depth(format, depthIndex).grayscale;
}

int ThumbnailProposal(std::int32_t imageSide) {
    // 1234 gives 123; 5 gives 0, raised to 1; 500000 gives 50000, lowered to 32000.
    return std::clamp(imageSide / 10, 1, kMaxThumbnailSide);
}

int KeepAspectSide(int typed, std::int32_t typedImageSide, std::int32_t otherImageSide) {
    if (typedImageSide <= 0) return typed;
    // Computed in 64 bits so the product cannot overflow: typed 640, other side 600, typed side
    // 800 gives 480.
    const std::int64_t side = std::int64_t{typed} * otherImageSide / typedImageSide;
    return static_cast<int>(std::clamp<std::int64_t>(side, 1, kMaxThumbnailSide));
}

QString ExportFileFilter(ImageFileFormat format) {
    const QString name = ImageFormatName(format);
    //: A file dialog filter: %1 is the format's name, %2 its extension. Keep the pattern in
    //: parentheses unchanged.
    return QCoreApplication::translate("Output", "%1 images (*.%2)").arg(name.toUpper(), name) +
           QStringLiteral("|*.") + name;
}

QString WithFormatExtension(const QString& fileName, ImageFileFormat format) {
    // Any existing suffix is kept, even one not matching the format: "x.jpg" stays "x.jpg" for
    // png.
    if (!QFileInfo(fileName).suffix().isEmpty()) return fileName;
    return fileName + QLatin1Char('.') + ImageFormatName(format);
}

EncodedExport EncodeExportFile(const QImage& page, const ExportRequest& request) {
    EncodedExport out;
    QImage bitmap = page;
    if (request.thumbnail) {
        // A null result means the resampling could not be done.
        bitmap = ResampleLanczos3(page, request.thumbnailWidth, request.thumbnailHeight);
        if (bitmap.isNull()) {
            out.problem = BitmapSizeProblem(request.thumbnailWidth, request.thumbnailHeight);
            // The size limit's reason when there is one, otherwise a general resampling message.
            if (out.problem.isEmpty())
                out.problem = QCoreApplication::translate(
                                  "Output", "The page cannot be resampled to %1 x %2 pixels.")
                                  .arg(request.thumbnailWidth)
                                  .arg(request.thumbnailHeight);
            return out;
        }
    }
    const int bits = ExportBitsPerPixel(request.format, request.depthIndex);
    // Only 8, 4 and 1 bits are reduced; jpg grayscale keeps its 24 bits and is made grey by the
    // encoder.
    if (bits < 24) bitmap = ReduceColorDepth(bitmap, bits);
    const ImageWriteOptions options{request.format, request.quality,
                                    ExportGrayscale(request.format, request.depthIndex)};
    // On failure out.size stays empty, which callers read as the failure signal.
    if (!EncodeImage(bitmap, options, out.bytes, &out.problem)) return out;
    // The size actually encoded, which is the thumbnail's when resampled.
    out.size = bitmap.size();
    return out;
}

bool WriteExportFile(const QImage& page, const ExportRequest& request, const QString& file,
                     QSize* written, QString* problem) {
    EncodedExport encoded = EncodeExportFile(page, request);
    // Either an encoding failure or a failed write gives false, with the problem from whichever
    // step failed.
    if (encoded.size.isEmpty() || !WriteFileAtomically(file, encoded.bytes, &encoded.problem)) {
        if (problem) *problem = encoded.problem;
        return false;
    }
    if (written) *written = encoded.size;
    return true;
}

QString ExportPageProblem(const PageGeometry& geometry, const QString& file) {
    const QString problem = BitmapSizeProblem(geometry.width, geometry.height);
    // The size is checked first; the file is looked at only for a valid size.
    return problem.isEmpty() ? OutputFileProblem(file) : problem;
}

QString PageMemoryProblem(const PageGeometry& geometry) {
    return QCoreApplication::translate("Output", "There is not enough memory for the %1 x %2 page.")
        .arg(geometry.width)
        .arg(geometry.height);
}

void ReportExport(MessageSink& sink, const QString& file, QSize written, const QString& problem) {
    // An empty size counts as an error even when no problem text was given.
    if (!problem.isEmpty() || written.isEmpty()) {
        sink.errorWithDetail(
            QCoreApplication::translate("Output", "Error saving image to %1").arg(file), problem);
        return;
    }
    sink.information(
        QCoreApplication::translate("Output", "%1 x %2 image saved to %3")
            .arg(QString::number(written.width()), QString::number(written.height()), file));
}

bool ExportPage(const ScriptEnvironment& env, const ExportSettings& settings,
                const ExportRequest& request, const QString& file,
                const ExportWriteRunner& runWrite) {
    // The export page's items start with its background colour as brush,
    // as they do in the preview of the export page.
    const PageGeometry& geometry = settings.geometry;
    QString problem = ExportPageProblem(geometry, file);
    QSize written;
    if (problem.isEmpty()) {
        // An empty image is passed, so the renderer allocates a fresh bitmap.
        const QImage page =
            RenderPageBitmap(env, geometry, settings.imageColor, settings.imageColor, {},
                             ExportPictureDetail(geometry));
        // A null bitmap is reported as lack of memory.
        if (page.isNull()) {
            problem = PageMemoryProblem(geometry);
        } else {
            // The writing may run off the window's thread (runWrite).
            const auto write = [&] {
                // Captures locals by reference, so runWrite must run it before returning; its
                // boolean result is not read, the outcome comes from written and problem.
                return WriteExportFile(page, request, file, &written, &problem);
            };
            if (runWrite) {
                runWrite(write);
            } else {
                write();
            }
        }
    }
    // Exactly one message per export, whether it succeeded or failed at any step.
    ReportExport(env.sink, file, written, problem);
    // Success needs both no problem and a written size.
    return problem.isEmpty() && !written.isEmpty();
}

}  // namespace dw
