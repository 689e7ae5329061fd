#include "PageRun.h"

#include "CalendarSession.h"
#include "RenderTarget.h"
#include "ScriptRun.h"

namespace dw {

ScriptEnvironment PageEnvironment(CalendarSession& session, const PageServices& services,
                                  CurrentDate date) {
    ScriptEnvironment env{session.document,  session.users,  session.locals, session.labels,
                          services.settings, services.names, date,           services.events,
                          services.sink};
    env.renderers = services.renderers;
    return env;
}

QImage RenderPageBitmap(const ScriptEnvironment& env, const PageGeometry& page,
                        ColorValue background, ColorValue itemBrushColor) {
    if (!BitmapSizeAllowed(page.width, page.height)) return {};
    QImage bitmap(page.width, page.height, QImage::Format_RGB32);
    if (bitmap.isNull()) return {};
    bitmap.fill(background == kNoColor
                    ? QColor(Qt::white)
                    : QColor(ColorRed(background), ColorGreen(background), ColorBlue(background)));
    ScriptEnvironment run = env;
    run.itemBrushColor = itemBrushColor;
    {
        RenderTarget target(&bitmap);
        RunScript(run, &target, BitmapDrawingArea(page));
        target.end();
    }
    return bitmap;
}

}  // namespace dw
