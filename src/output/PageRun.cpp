/*
 * Builds a script environment from a calendar session and page services, then draws pages into
 * 24-bit bitmaps. A full page takes its drawing area from its geometry; the preview box can also
 * get a dotted margin frame. Both paths share one bitmap maker, which refuses sizes
 * BitmapSizeAllowed rejects and can reuse a spare. They also share one runner, which starts the
 * script with the given item brush colour and picture detail.
 */
#include "output/PageRun.h"

#include <QFileInfo>
#include <QPainter>

#include "document/CalendarSession.h"
#include "events/EventCache.h"
#include "output/PreviewLayout.h"
#include "render/RenderTarget.h"
#include "script/ScriptRun.h"

namespace dw {

ScriptEnvironment PageEnvironment(CalendarSession& session, const PageServices& services,
                                  CurrentDate date) {
    ScriptEnvironment env{session.document,  session.users,  session.locals, session.labels,
                          services.settings, services.names, date,           services.events,
                          services.sink};
    env.renderers = services.renderers;
    // An unsaved session (empty path) leaves the environment's own folder value, and the event
    // cache is given that same value either way.
    if (!session.path.isEmpty()) env.calendarFolder = QFileInfo(session.path).absolutePath();
    services.events.setCalendarFolder(env.calendarFolder);
    return env;
}

namespace {

// A 24-bit bitmap filled with `background` (none counts as white): `spare`
// when it has the size, else a new one; null when no bitmap of that size
// can be made.
QImage NewPageBitmap(int width, int height, ColorValue background, QImage spare = {}) {
    if (!BitmapSizeAllowed(width, height)) return {};
    // The spare is reused only when both its size and its format match; otherwise a new bitmap is
    // allocated, and it is null when the memory cannot be had.
    QImage bitmap = spare.size() == QSize(width, height) && spare.format() == QImage::Format_RGB32
                        ? std::move(spare)
                        : QImage(width, height, QImage::Format_RGB32);
    if (bitmap.isNull()) return {};
    bitmap.fill(background == kNoColor ? QColor(Qt::white) : ToQColor(background));
    return bitmap;
}

void RunOnBitmap(const ScriptEnvironment& env, QImage& bitmap, const DrawingArea& area,
                 ColorValue itemBrushColor, PictureDetail detail) {
    // A copy, so that the brush colour set for this run leaves the caller's environment unchanged.
    ScriptEnvironment run = env;
    run.itemBrushColor = itemBrushColor;
    RenderTarget target(&bitmap);
    target.setPicturesAtDrawnSize(detail == PictureDetail::DrawnSize);
    RunScript(run, &target, area);
    target.end();
}

}  // namespace

PictureDetail ExportPictureDetail(const PageGeometry& page) {
    // Computed in 64 bits. For example, 2000 x 2000 is exactly 4,000,000 and still draws at the
    // drawn size, while 2001 x 2000 draws Full.
    return std::int64_t{page.width} * page.height <= kSmallExportPixels ? PictureDetail::DrawnSize
                                                                        : PictureDetail::Full;
}

QImage RenderPageBitmap(const ScriptEnvironment& env, const PageGeometry& page,
                        ColorValue background, ColorValue itemBrushColor, QImage spare,
                        PictureDetail detail) {
    QImage bitmap = NewPageBitmap(page.width, page.height, background, std::move(spare));
    if (!bitmap.isNull()) RunOnBitmap(env, bitmap, BitmapDrawingArea(page), itemBrushColor, detail);
    return bitmap;
}

QImage RenderPreviewBitmap(const ScriptEnvironment& env, const PreviewBox& box,
                           ColorValue background, bool showMargins) {
    QImage bitmap = NewPageBitmap(box.width, box.height, background);
    if (bitmap.isNull()) return bitmap;
    const DrawingArea area = PreviewDrawingArea(box);
    if (showMargins) {
        // A dotted frame from (L - 1, T - 1) to (width - R + 1, height - B + 1),
        // the far corner exclusive: it runs one pixel outside the drawing area.
        QPainter p(&bitmap);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(area.left - 1, area.top - 1, area.width + 2, area.height + 2);
    }
    // The preview's items start with the background as their brush colour, or white when there is
    // no background.
    RunOnBitmap(env, bitmap, area, background == kNoColor ? RGBColor(255, 255, 255) : background,
                PictureDetail::DrawnSize);
    return bitmap;
}

}  // namespace dw
