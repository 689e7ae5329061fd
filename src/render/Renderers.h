#pragma once

#include "script/ScriptContext.h"

namespace dw {

class ImageCache;
class RenderTarget;
class ScriptRun;

// Registers the renderers of "Text", "Line", "Rectangle", "Ellipse" and
// "Image" and the item state reset into `registry`. Pictures go through
// `images`, which must outlive the registry; the default image folder is the
// run's preferences' `ifolder`. Renderers keep nothing between items except
// what the image cache holds.
void RegisterDrawingRenderers(RendererRegistry& registry, ImageCache& images);

// Puts the target back to the state every item starts from: transparent
// background, `brushColor` with a clear brush, a black solid pen 1 pixel
// wide. Font and text colour stay as the previous item left them.
void ResetItemState(RenderTarget& target, ColorValue brushColor);

// The font size of a Text item: the cell height (at least 1) and the
// character width in pixels for `height` and `charWidth` percent turned by
// `angle` degrees. Horizontal text takes its height from the area's height,
// vertical text from its width, slanted text lies in between; character
// widths the other way round.
struct TextFontSize {
    std::int64_t cellHeight = 1;
    std::int64_t charWidth = 0;
};
TextFontSize TextFontSizeForAngle(const DrawingArea& area, double height, double charWidth,
                                  std::int64_t angle);

// The renderers themselves: each reads the current item's parameters from
// `run` and draws on `target`, in percent of `area`.
void RenderText(ScriptRun& run, RenderTarget& target, const DrawingArea& area);
void RenderLine(ScriptRun& run, RenderTarget& target, const DrawingArea& area);
void RenderRectangle(ScriptRun& run, RenderTarget& target, const DrawingArea& area);
void RenderEllipse(ScriptRun& run, RenderTarget& target, const DrawingArea& area);
// Reports "Error loading bitmap: " + File through run.fail when the picture
// cannot be loaded, which stops the run.
void RenderImage(ScriptRun& run, RenderTarget& target, const DrawingArea& area, ImageCache& images);

}  // namespace dw
