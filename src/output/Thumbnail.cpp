#include "Thumbnail.h"

#include "CalendarSession.h"
#include "ImageWriters.h"
#include "MessageSink.h"
#include "Resample.h"

namespace dw {

namespace {

constexpr int kThumbnailQuality = 90;

}  // namespace

QImage RenderThumbnail(const ScriptEnvironment& env, PageOrientation orientation) {
    const QImage page = RenderPageBitmap(env, ThumbnailPageGeometry(orientation),
                                         RGBColor(255, 255, 255), env.itemBrushColor);
    if (page.isNull()) return {};
    return ResampleLanczos3(page, ThumbnailFileWidth(orientation),
                            ThumbnailFileHeight(orientation));
}

bool CreateThumbnail(const ScriptEnvironment& env, const QString& calendarPath,
                     PageOrientation orientation) {
    if (calendarPath.isEmpty()) {
        env.sink.information(QStringLiteral(
            "Current calendar is untitled. Select File/Save before creating thumbnail."));
        return false;
    }
    const QString file = ThumbnailPathFor(calendarPath);
    const QImage thumbnail = RenderThumbnail(env, orientation);
    const ImageWriteOptions options{ImageFileFormat::Jpg, kThumbnailQuality, false};
    if (thumbnail.isNull() || !WriteImageFile(file, thumbnail, options)) {
        env.sink.error(QStringLiteral("Error creating thumbnail: ") + file);
        return false;
    }
    env.sink.information(QStringLiteral("Thumbnail image saved to ") + file);
    return true;
}

std::function<void(CalendarSession&)> ThumbnailMaker(PageServices services,
                                                     std::function<CurrentDate()> pageDate,
                                                     std::function<PageOrientation()> orientation) {
    return [services, pageDate = std::move(pageDate),
            orientation = std::move(orientation)](CalendarSession& session) {
        const ScriptEnvironment env = PageEnvironment(session, services, pageDate());
        CreateThumbnail(env, session.path, orientation());
    };
}

}  // namespace dw
