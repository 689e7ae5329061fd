// The simple drawing components: Text, Line, Rectangle, Ellipse and Image.
// Positions and sizes are percentages of the drawing area (AreaUnits); all
// arithmetic on pixels is 64-bit so no design value can overflow it.
#include "render/Renderers.h"

#include <QCoreApplication>
#include <cmath>
#include <numbers>

#include "render/ImageCache.h"
#include "render/RenderRoutines.h"
#include "render/RenderTarget.h"
#include "script/ScriptRun.h"

namespace dw {

namespace {

// Rounds to the nearest pixel, halves to even, within a range no page comes
// near (the target clips further).
Coord RoundToCoord(double v) {
    // Clamps before the cast so that converting to Coord is always defined, and NaN yields 0.
    // Under the default rounding mode, 2.5 gives 2 and 3.5 gives 4, while 1e20 is first cut to
    // 1e15.
    constexpr double kLimit = 1e15;
    if (std::isnan(v)) return 0;
    return static_cast<Coord>(std::nearbyint(std::clamp(v, -kLimit, kLimit)));
}

// The sign is kept because a negative FontSpec height asks for an em size. Only the magnitude is
// bounded to ±kMaxFontCellHeight: -20000 becomes -16384.
int ClampToFontSize(Coord v) {
    return static_cast<int>(std::clamp<Coord>(v, -kMaxFontCellHeight, kMaxFontCellHeight));
}

// The figure of a Rectangle or an Ellipse: box, pen and brush as the item
// asks; false when the item is switched off.
struct Figure {
    // (x, y) is the top-left corner after anchoring. w and h are spans, so callers draw through x
    // + w and y + h inclusive.
    Coord x = 0, y = 0, w = 0, h = 0;
};

// Reads the box and squares it if asked, then anchors it by Origin, so the anchor sees the final
// size. It always sets the pen width. The pen colour and the brush are only touched when their
// colours are given, so anything else stays as the item started.
Figure PrepareFigure(ScriptRun& run, RenderTarget& target, const DrawingArea& area,
                     QStringView squareName) {
    const AreaUnits units{area};
    Figure f;
    f.x = units.x(run.ParamNumber(u"Left", 0));
    f.y = units.y(run.ParamNumber(u"Top", 0));
    const QString origin = run.ParamText(u"Origin");
    f.w = units.px(run.ParamNumber(u"Width", 0));
    f.h = units.py(run.ParamNumber(u"Height", 0));
    // Both sides take the smaller one: Width 40 px and Height 30 px give a 30 x 30 box.
    if (run.ParamBoolean(squareName)) {
        if (f.h < f.w)
            f.w = f.h;
        else
            f.h = f.w;
    }
    const int pen = units.pen(run.ParamNumber(u"LineWidth", 0));
    const AnchoredPoint p = anchor(origin, f.x, f.y, f.w, f.h);
    f.x = p.x;
    f.y = p.y;
    const ColorValue lineColor = run.ParamColor(u"LineColor");
    const ColorValue fillColor = run.ParamColor(u"FillColor");
    target.setPenWidth(pen);
    // With no LineColor the pen is cleared. The target then fills the figure one pixel less to the
    // right and bottom, leaving the outline's pixels unpainted.
    if (lineColor == kNoColor)
        target.setPenStyle(PenStyle::Clear);
    else
        target.setPenColor(lineColor);
    // With no FillColor the brush style stays as the item began, which ResetItemState makes Clear,
    // so the figure is only outlined.
    if (fillColor != kNoColor) {
        target.setBrushColor(fillColor);
        target.setBrushStyle(BrushStyle::Solid);
    }
    return f;
}

}  // namespace

void ResetItemState(RenderTarget& target, ColorValue brushColor) {
    target.setTransparentBackground(true);
    target.setBrushColor(brushColor);
    target.setBrushStyle(BrushStyle::Clear);
    // Colour, width and style are set together, so a clear or wide pen left by the previous item
    // never carries over.
    target.setPen(RGBColor(0, 0, 0), 1, PenStyle::Solid);
}

// The angle is folded into 0..90: |angle| mod 180, mirrored above 90. So 0 and 180 are horizontal
// and 90 and 270 vertical. Example: angle 45 gives u = 0.5; in an 800 x 600 area, Height 5 gives
// (5·0.5·800 + 5·0.5·600) / 100 = 35 pixels.
TextFontSize TextFontSizeForAngle(const DrawingArea& area, double height, double charWidth,
                                  std::int64_t angle) {
    // The turn share u: 0 for horizontal text, 1 for vertical text.
    std::int64_t t = (angle < 0 ? -angle : angle) % 180;
    if (t > 90) t = 180 - t;
    const double u = static_cast<double>(t) / 90.0;
    const double aw = area.width, ah = area.height;
    TextFontSize size;
    size.cellHeight = RoundToCoord((height * u * aw + height * (1 - u) * ah) / 100.0);
    // Only zero is raised to 1. A negative result passes through and later asks for an em size
    // instead of a cell height.
    if (size.cellHeight == 0) size.cellHeight = 1;
    // Can be negative for a negative CharWidth. RenderText uses its magnitude.
    size.charWidth = RoundToCoord((charWidth * u * ah + charWidth * (1 - u) * aw) / 100.0);
    return size;
}

void RenderText(ScriptRun& run, RenderTarget& target, const DrawingArea& area) {
    const AreaUnits units{area};
    const QString caption = run.ParamText(u"Caption");
    const Coord x = units.x(run.ParamNumber(u"Left", 0));
    const Coord y = units.y(run.ParamNumber(u"Top", 0));
    const QString origin = run.ParamText(u"Origin");
    const double height = run.ParamNumber(u"Height", 0);
    const double charWidth = run.ParamNumber(u"CharWidth", 0);
    const std::int64_t angle = run.ParamInteger(u"Angle");
    const QString face = run.ParamText(u"Font");
    const ColorValue color = run.ParamColor(u"Color");
    const ColorValue shadow = run.ParamColor(u"ShadowColor");
    const FontStyle style = TextToFontStyle(run.ParamText(u"Style"));
    // Without a colour nothing is drawn, and the font is left untouched.
    if (color == kNoColor) return;

    const TextFontSize size = TextFontSizeForAngle(area, height, charWidth, angle);
    const Coord fh = size.cellHeight, cw = size.charWidth;

    FontSpec font;
    font.face = face;
    font.height = ClampToFontSize(fh);
    font.charWidth = ClampToFontSize(cw < 0 ? -cw : cw);
    font.style = style;
    // FontSpec wants tenths of a degree, so Angle 30 becomes 300.
    font.escapement = angle * 10;
    // Restored at the end, so a Text item leaves the font as it found it. The text colour stays as
    // it was last set.
    const FontSpec previous = target.font();
    target.setFont(font);

    // The extent is measured unturned. anchor() places the unturned top-left corner relative to
    // the origin point.
    const TextExtent extent = target.textExtent(caption);
    const AnchoredPoint anchored = anchor(origin, x, y, extent.width, extent.height);
    // The offset from the origin point to the anchored corner, in the text's own unturned frame.
    const double dx = static_cast<double>(anchored.x - x), dy = static_cast<double>(anchored.y - y);
    // The anchoring offset turns with the text, so the origin point stays at
    // (x, y) for every angle.
    const double theta = static_cast<double>(angle % 360) * std::numbers::pi / 180.0;
    const Coord tx =
        RoundToCoord(static_cast<double>(x) + std::cos(theta) * dx + std::sin(theta) * dy);
    const Coord ty =
        RoundToCoord(static_cast<double>(y) - std::sin(theta) * dx + std::cos(theta) * dy);

    if (shadow != kNoColor) {
        // The shadow offset is a twentieth of the cell height and at least 1: a 60-pixel cell
        // gives 3, and a negative (em-size) height gives 1. It is drawn first so the text covers
        // it.
        const Coord s = std::max<Coord>(fh / 20, 1);
        target.setTextColor(shadow);
        target.textOut(tx + s, ty + s, caption);
    }
    target.setTextColor(color);
    target.textOut(tx, ty, caption);
    target.setFont(previous);
}

// Sets no pen style of its own. The line is drawn in whatever style the item started with, which
// ResetItemState makes solid.
void RenderLine(ScriptRun& run, RenderTarget& target, const DrawingArea& area) {
    const AreaUnits units{area};
    const Coord x1 = units.x(run.ParamNumber(u"X1", 0));
    const Coord y1 = units.y(run.ParamNumber(u"Y1", 0));
    const Coord x2 = units.x(run.ParamNumber(u"X2", 0));
    const Coord y2 = units.y(run.ParamNumber(u"Y2", 0));
    const int pen = units.pen(run.ParamNumber(u"Width", 0));
    const ColorValue color = run.ParamColor(u"Color");
    if (color == kNoColor) return;
    target.setPenWidth(pen);
    target.setPenColor(color);
    target.line(x1, y1, x2, y2);
    // The line leaves out its end pixel; the component includes it.
    target.setPixel(x2, y2, color);
}

void RenderRectangle(ScriptRun& run, RenderTarget& target, const DrawingArea& area) {
    const AreaUnits units{area};
    const Figure f = PrepareFigure(run, target, area, u"Square");
    // The same value is used for both corner sizes, so the corners are circle quarters. It scales
    // with the area's width like every px value.
    const Coord r = units.px(run.ParamNumber(u"CornerRadius", 0));
    // Boxes include their last pixel: the figure's exclusive corner is one
    // beyond x + w, y + h.
    if (r <= 0)
        target.rectangle(f.x, f.y, f.x + f.w + 1, f.y + f.h + 1);
    else
        target.roundRect(f.x, f.y, f.x + f.w + 1, f.y + f.h + 1, r, r);
}

void RenderEllipse(ScriptRun& run, RenderTarget& target, const DrawingArea& area) {
    const Figure f = PrepareFigure(run, target, area, u"Circle");
    // The same inclusive convention as the rectangle. "Circle" squares the box first.
    target.ellipse(f.x, f.y, f.x + f.w + 1, f.y + f.h + 1);
}

void RenderImage(ScriptRun& run, RenderTarget& target, const DrawingArea& area,
                 ImageCache& images) {
    const QString file = run.ParamText(u"File");
    // A blank File draws nothing and reports no error.
    if (TrimBlanks(file).isEmpty()) return;
    // Fade is clamped to 0..100 before it reaches the cache.
    const int fade = std::clamp(run.ParamInteger(u"Fade"), 0, 100);
    const bool gray = run.ParamBoolean(u"Gray");
    const AreaUnits units{area};
    Coord x = units.x(run.ParamNumber(u"Left", 0));
    Coord y = units.y(run.ParamNumber(u"Top", 0));
    const QString origin = run.ParamText(u"Origin");
    const Coord boxW = units.px(run.ParamNumber(u"Width", 0));
    const Coord boxH = units.py(run.ParamNumber(u"Height", 0));
    const bool stretch = run.ParamBoolean(u"Stretch");
    const int frameWidth = units.pen(run.ParamNumber(u"FrameWidth", 0));
    const ColorValue frameColor = run.ParamColor(u"FrameColor");
    const ColorValue shadowColor = run.ParamColor(u"ShadowColor");

    // The picture's extent on the page: the box, or, keeping the picture's
    // proportions, filling the box along one axis.
    const auto extent = [&](QSize picture) -> std::pair<Coord, Coord> {
        Coord w = boxW, h = boxH;
        if (stretch) return {w, h};
        const Coord bw = picture.width(), bh = picture.height();
        const double pictureRatio = static_cast<double>(bw) / static_cast<double>(bh);
        const double boxRatio = h != 0  ? static_cast<double>(w) / static_cast<double>(h)
                                : w > 0 ? INFINITY
                                : w < 0 ? -INFINITY
                                        : NAN;
        if (pictureRatio > boxRatio)
            h = w * bh / bw;
        else
            w = h * bw / bh;
        return {w, h};
    };
    DrawnSizeFor drawnSize;
    // Only when the target allows pictures at drawn size does the cache get a callback to size
    // them. Otherwise none is passed.
    if (target.picturesAtDrawnSize())
        drawnSize = [&extent](QSize picture) {
            const auto [w, h] = extent(picture);
            // The bitmap is drawn over x .. x + w inclusive.
            const auto side = [](Coord c) {
                // The bitmap covers x..x + w inclusive, so a span of 99 needs 100 pixels. abs
                // handles spans that run backwards, and the cap keeps the side within int.
                return static_cast<int>(std::min<Coord>(std::abs(c) + 1, kCoordLimit));
            };
            return QSize(side(w), side(h));
        };
    // Resolved here, where the calendar's folder is known; the cache keeps
    // the resolved name as it is.
    const QString resolved =
        ResolveImageName(file, run.env().settings.ifolder, run.env().calendarFolder);
    const QImage* bitmap =
        images.load_image(resolved, gray, fade, run.env().settings.ifolder, drawnSize);
    // A failed load stops the run through run.fail. The cache's own problem text, such as memory,
    // is preferred over the generic message.
    if (!bitmap) {
        // Memory is named as the cause where it was one.
        run.fail(images.lastProblem().isEmpty()
                     ? QCoreApplication::translate("Render", "Error loading bitmap: %1").arg(file)
                     : images.lastProblem());
        return;
    }
    // Proportions come from the cache's lastPictureSize rather than from the bitmap, which may
    // have been made at the drawn size.
    auto [w, h] = extent(images.lastPictureSize());
    const AnchoredPoint p = anchor(origin, x, y, w, h);
    x = p.x;
    y = p.y;
    // Set before the shadow, so the shadow rectangle's outline is as wide as the frame.
    target.setPenWidth(frameWidth);

    if (shadowColor != kNoColor) {
        // The shadow offset is a hundredth of the area's height and at least 1: 600 pixels give 6.
        const Coord s = std::max(area.height / 100, 1);
        target.setPenColor(shadowColor);
        target.setBrushColor(shadowColor);
        target.setBrushStyle(BrushStyle::Solid);
        target.rectangle(x + s, y + s, x + w + s, y + h + s);
    }
    draw_bitmap(target, x, y, x + w + 1, y + h + 1, *bitmap);
    // Drawn after the bitmap with a clear brush, so the frame lies over the picture's edge without
    // covering it.
    if (frameColor != kNoColor) {
        target.setPenColor(frameColor);
        target.setBrushStyle(BrushStyle::Clear);
        target.rectangle(x, y, x + w + 1, y + h + 1);
    }
}

// Each renderer is stored under its item name. The Image entry captures `images` by reference,
// which is why the cache must outlive the registry.
void RegisterDrawingRenderers(RendererRegistry& registry, ImageCache& images) {
    registry.renderers[QStringLiteral("Text")] = RenderText;
    registry.renderers[QStringLiteral("Line")] = RenderLine;
    registry.renderers[QStringLiteral("Rectangle")] = RenderRectangle;
    registry.renderers[QStringLiteral("Ellipse")] = RenderEllipse;
    registry.renderers[QStringLiteral("Image")] = [&images](ScriptRun& run, RenderTarget& target,
                                                            const DrawingArea& area) {
        RenderImage(run, target, area, images);
    };
    registry.resetItemState = ResetItemState;
}

}  // namespace dw
