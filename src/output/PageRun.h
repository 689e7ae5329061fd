#pragma once

#include <QImage>

#include "output/PageGeometry.h"
#include "script/ScriptContext.h"

namespace dw {

class CalendarSession;

// What drawing a page needs besides the calendar and its tables. The owner
// (the main window, a command) keeps these alive while pages are drawn.
struct PageServices {
    const AppSettings& settings;
    const NameTables& names;
    EventCache& events;
    MessageSink& sink;
    const RendererRegistry* renderers = nullptr;  // none: nothing is drawn
};

// The environment of a run over `session`'s calendar for `date`.
ScriptEnvironment PageEnvironment(CalendarSession& session, const PageServices& services,
                                  CurrentDate date);

// Whether a page's pictures keep every pixel of their files (printing,
// exports for print) or come at the size they are drawn (the preview,
// thumbnails, small exports), which decodes a camera's JPEG many times
// faster.
enum class PictureDetail { Full, DrawnSize };

// Export pages of at most this many pixels (screen and web sizes) draw their
// pictures at the drawn size; larger ones, made for print, keep every pixel.
constexpr std::int64_t kSmallExportPixels = 4'000'000;
PictureDetail ExportPictureDetail(const PageGeometry& page);

// Draws one page into a new 24-bit bitmap (Format_RGB32) of the page's size:
// filled with `background` (none counts as white), then the script run on it
// with the page's drawing area. `itemBrushColor` is the brush colour each
// item starts with. A null image, with nothing run, when the page is no
// bitmap size the program makes (BitmapSizeAllowed) or the memory cannot be
// had. Script errors are reported by the run and leave what was drawn.
// `spare`, a bitmap of an earlier page of the same size that nothing else
// shares, is drawn over instead of a new one: a run of large pages then
// does not ask the system for fresh memory for every page. `detail` tells
// how the pictures are decoded.
QImage RenderPageBitmap(const ScriptEnvironment& env, const PageGeometry& page,
                        ColorValue background, ColorValue itemBrushColor, QImage spare = {},
                        PictureDetail detail = PictureDetail::Full);

// Draws the preview page: a bitmap of the box's size filled with
// `background` (none counts as white), with the dotted margin frame one
// pixel outside the drawing area when `showMargins` is set, then the script
// run on it with the box's drawing area, its pictures at the drawn size.
// Null when the box is empty or too large for a bitmap.
struct PreviewBox;
QImage RenderPreviewBitmap(const ScriptEnvironment& env, const PreviewBox& box,
                           ColorValue background, bool showMargins);

}  // namespace dw
