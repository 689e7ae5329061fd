/*
 * Draws the calendar's page on the fixed thumbnail page, shrinks it to the thumbnail file's size
 * and writes it as a JPEG named after the calendar file. CreateThumbnail checks the path, renders
 * through RenderThumbnail and reports through env.sink or `savedNotice`. Every failure after the
 * untitled check ends in one error message. ThumbnailMaker wraps CreateThumbnail in a session
 * callback that builds a new page environment each time it runs.
 */
#include "output/Thumbnail.h"

#include <QCoreApplication>

#include "core/FileAccess.h"
#include "core/MessageSink.h"
#include "document/CalendarSession.h"
#include "output/ImageWriters.h"
#include "output/Resample.h"

namespace dw {

namespace {

// The JPEG quality handed to WriteImageFile in ImageWriteOptions.
constexpr int kThumbnailQuality = 90;

}  // namespace

QImage RenderThumbnail(const ScriptEnvironment& env, PageOrientation orientation) {
    const QImage page =
        RenderPageBitmap(env, ThumbnailPageGeometry(orientation), RGBColor(255, 255, 255),
                         env.itemBrushColor, {}, PictureDetail::DrawnSize);
    // A page that could not be drawn gives a null image, which CreateThumbnail reports as "The
    // page could not be drawn."
    if (page.isNull()) return {};
    // No error text is asked for, so a failed resample also shows up only as a null image.
    return ResampleLanczos3(page, ThumbnailFileWidth(orientation),
                            ThumbnailFileHeight(orientation));
}

bool CreateThumbnail(const ScriptEnvironment& env, const QString& calendarPath,
                     PageOrientation orientation, const std::function<void()>& beforeWriting,
                     const std::function<void(const QString&)>& savedNotice) {
    // An untitled calendar gets an information message, not an error, and nothing is drawn or
    // written.
    if (calendarPath.isEmpty()) {
        env.sink.information(QCoreApplication::translate(
            "Output", "Current calendar is untitled. Select File/Save before creating thumbnail."));
        return false;
    }
    const QString file = ThumbnailPathFor(calendarPath);
    // A calendar saved with the thumbnail's extension would be overwritten
    // by its own thumbnail.
    QString problem =
        SameFile(file, calendarPath)
            ? QCoreApplication::translate("Output", "It is the calendar file %1 itself.")
                  .arg(calendarPath)
            : OutputFileProblem(file);
    // The page is rendered only when the target file passed both checks.
    if (problem.isEmpty()) {
        const QImage thumbnail = RenderThumbnail(env, orientation);
        const ImageWriteOptions options{ImageFileFormat::Jpg, kThumbnailQuality, false};
        // `beforeWriting` runs only when there is a picture to write, so a caller is never told of
        // a write that does not happen.
        if (!thumbnail.isNull() && beforeWriting) beforeWriting();
        // WriteImageFile may fill `problem` on failure; when it leaves it empty, a generic reason
        // is used so that the check below still reports the failure.
        if (thumbnail.isNull())
            problem = QCoreApplication::translate("Output", "The page could not be drawn.");
        else if (WriteImageFile(file, thumbnail, options, &problem))
            problem.clear();
        else if (problem.isEmpty())
            problem = QCoreApplication::translate("Output", "The thumbnail could not be written.");
    }
    if (!problem.isEmpty()) {
        env.sink.errorWithDetail(
            QCoreApplication::translate("Output", "Error creating thumbnail: %1").arg(file),
            problem);
        return false;
    }
    const QString saved =
        QCoreApplication::translate("Output", "Thumbnail image saved to %1").arg(file);
    // The success sentence goes to exactly one place, the callback or the sink.
    if (savedNotice)
        savedNotice(saved);
    else
        env.sink.information(saved);
    return true;
}

std::function<void(CalendarSession&)> ThumbnailMaker(
    PageServices services, std::function<CurrentDate()> pageDate,
    std::function<PageOrientation()> orientation, std::function<void(const QString&)> savedNotice) {
    // The getters are captured by value and called on each run, so the date and orientation are
    // those in force when the thumbnail is made, not when the callback was made.
    return [services, pageDate = std::move(pageDate), orientation = std::move(orientation),
            savedNotice = std::move(savedNotice)](CalendarSession& session) {
        const ScriptEnvironment env = PageEnvironment(session, services, pageDate());
        // The result is dropped; success and failure are already reported through the sink or
        // `savedNotice`.
        CreateThumbnail(env, session.path, orientation(), {}, savedNotice);
    };
}

}  // namespace dw
