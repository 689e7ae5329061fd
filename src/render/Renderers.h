#pragma once

#include "ScriptContext.h"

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
