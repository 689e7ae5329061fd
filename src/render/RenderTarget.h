#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Values.h"

class QPaintDevice;

namespace dw {

// Device coordinates in target pixels. Renderers compute positions from
// percentages of the drawing area in 64 bits, so sums such as x + w + 1 never
// overflow; the target clips whatever it is given to a range far beyond any
// page before it reaches the painter.
using Coord = std::int64_t;

// Coordinates are clipped to +-kCoordLimit pixels; pens and fonts are bounded
// too. Nothing a design can ask for reaches the painter beyond these.
constexpr Coord kCoordLimit = Coord{1} << 24;
constexpr int kMaxPenWidth = 16384;
constexpr int kMaxFontCellHeight = 16384;

enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear };

// A logical font as a renderer asks for it.
struct FontSpec {
    QString face = QStringLiteral("Arial");
    // The cell height in pixels: ascent plus descent, internal leading
    // included (not the em size). 0 counts as 1; a negative height asks
    // for that em size instead, as device contexts do.
    int height = 1;
    // The average character width in pixels; 0 keeps the face's natural
    // width, anything else stretches the glyphs against it.
    int charWidth = 0;
    FontStyle style;
    // Turn of the text, counter-clockwise, in tenths of a degree, about the
    // top-left corner of the first character cell.
    std::int64_t escapement = 0;
};

struct TextExtent {
    int width = 0;   // advance of the text along its baseline, unturned
    int height = 0;  // the font's cell height
};

// One drawing surface for one page: a QPainter over an export or thumbnail
// bitmap, the preview or a printer page, with the drawing state of a device
// context (pen, brush, font, text colour, background mode) and the pixel
// rules the design formats were made for:
//  - shapes and lines are not antialiased (text may be);
//  - rectangles and ellipses are given by two corners, right and bottom
//    exclusive: rectangle(0, 0, 10, 10) with a 1-pixel pen outlines pixels
//    0..9 in both directions;
//  - an outline pen wider than 1 pixel is centred on that outline;
//  - a figure drawn with a clear pen is filled one pixel less to the right
//    and bottom (0..8 above);
//  - a line leaves out its end pixel;
//  - text at (x, y) has the top-left corner of its first character cell
//    there and turns counter-clockwise about that point.
// Colours are ColorValue (red in the low byte); kNoColor is none.
//
// Bitmaps are QImage::Format_RGB32 (24-bit colour, the unused byte 0xff);
// other formats are converted when drawn.
class RenderTarget {
  public:
    // Draws on `device`, which must outlive the target. On a printer
    // (`isPrinter`) bitmaps are handed over as plain 24-bit pixel data for
    // the device to stretch, and callers drawing event icons flatten them
    // instead of leaving transparent pixels out.
    explicit RenderTarget(QPaintDevice* device, bool isPrinter = false);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    bool isPrinter() const { return isPrinter_; }
    QPaintDevice* device() const { return device_; }
    // The painter, for callers that need more than this layer offers. The
    // target sets pen, brush, font and render hints itself before each of
    // its own drawing calls.
    QPainter& painter() { return painter_; }
    // Ends painting on the device (e.g. before an export bitmap is written).
    // Nothing may be drawn afterwards.
    void end();
    // Back to the drawing state of a new target (pen, brush, font, text
    // colour, background), keeping the device, the text-as-outlines choice
    // and the fonts resolved so far: each sheet of a print job starts from
    // the state an exported page starts from.
    void resetState();

    // Pen: outlines of figures and lines.
    void setPen(ColorValue color, int width, PenStyle style);
    void setPenColor(ColorValue color) { state_.penColor = color; }
    void setPenWidth(int width);  // below 1 counts as 1
    void setPenStyle(PenStyle style) { state_.penStyle = style; }
    ColorValue penColor() const { return state_.penColor; }
    int penWidth() const { return state_.penWidth; }
    PenStyle penStyle() const { return state_.penStyle; }

    // Brush: the inside of figures.
    void setBrushColor(ColorValue color) { state_.brushColor = color; }
    void setBrushStyle(BrushStyle style) { state_.brushStyle = style; }
    ColorValue brushColor() const { return state_.brushColor; }
    BrushStyle brushStyle() const { return state_.brushStyle; }

    // Font and text colour. Text is drawn with a transparent background
    // unless the background mode is set opaque, which fills the text's cells
    // with the background colour first.
    void setFont(const FontSpec& font);
    const FontSpec& font() const { return state_.font; }
    void setTextColor(ColorValue color) { state_.textColor = color; }
    ColorValue textColor() const { return state_.textColor; }
    void setTransparentBackground(bool transparent) { state_.transparentBackground = transparent; }
    bool transparentBackground() const { return state_.transparentBackground; }
    void setBackgroundColor(ColorValue color) { state_.backgroundColor = color; }
    // Draws text as filled glyph outlines instead of with the font (the
    // printer's "TrueType fonts as graphics" choice).
    void setTextAsOutlines(bool outlines) { textAsOutlines_ = outlines; }
    bool textAsOutlines() const { return textAsOutlines_; }
    // Pictures may come at the size they are drawn instead of with every
    // pixel of their files (the preview, thumbnails, small exports); off
    // for printing and full-size exports.
    void setPicturesAtDrawnSize(bool drawnSize) { picturesAtDrawnSize_ = drawnSize; }
    bool picturesAtDrawnSize() const { return picturesAtDrawnSize_; }
    ColorValue backgroundColor() const { return state_.backgroundColor; }

    // The unturned extent of `text` in the current font.
    TextExtent textExtent(const QString& text);
    // The face's ascent in the current font, for callers placing baselines.
    int fontAscent();
    // Draws `text` in the text colour with the top-left of its first
    // character cell at (x, y), turned by the font's escapement.
    void textOut(Coord x, Coord y, const QString& text);
    // The same, drawing only inside left..right-1, top..bottom-1.
    void textOutClipped(Coord x, Coord y, Coord left, Coord top, Coord right, Coord bottom,
                        const QString& text);

    // Sets one pixel.
    void setPixel(Coord x, Coord y, ColorValue color);
    // A line from (x1, y1) towards (x2, y2) in the current pen, without the
    // end pixel. Pens wider than 1 pixel have round ends.
    void line(Coord x1, Coord y1, Coord x2, Coord y2);
    // Figures outlined with the pen and filled with the brush, by two
    // corners with the right and bottom one exclusive.
    void rectangle(Coord left, Coord top, Coord right, Coord bottom);
    // Rounded corners: quarters of an ellipse cornerWidth x cornerHeight.
    void roundRect(Coord left, Coord top, Coord right, Coord bottom, Coord cornerWidth,
                   Coord cornerHeight);
    void ellipse(Coord left, Coord top, Coord right, Coord bottom);
    // Fills left..right-1, top..bottom-1 with `color`; pen and brush stay.
    void fillRect(Coord left, Coord top, Coord right, Coord bottom, ColorValue color);

    // The whole `bitmap` stretched into left..right-1, top..bottom-1
    // (nearest pixel, no smoothing). On a printer the pixels are handed over
    // as 24-bit data.
    void drawBitmap(Coord left, Coord top, Coord right, Coord bottom, const QImage& bitmap);
    // The same, leaving out every pixel whose colour is `transparent`.
    void drawBitmapTransparent(Coord left, Coord top, Coord right, Coord bottom,
                               const QImage& bitmap, ColorValue transparent);

  private:
    struct ResolvedFont {
        QFont font;
        int ascent = 0;
        int cellHeight = 0;
        // Widths measured in this font: a page measures the same day numbers,
        // names and characters over and over. Bounded, see textExtent.
        QHash<QString, int> widths;
        // Advances of single characters, for long texts measured by adding
        // them up: those of the Basic Multilingual Plane in a table made on
        // the first long text (-1 until measured), the others by code.
        std::vector<int> planeAdvances;
        QHash<char32_t, int> advances;
    };
    const ResolvedFont& resolvedFont();
    int pixelSizeForCell(const QFont& font, int cell);
    void applyPen(QPainter& p) const;
    void applyBrush(QPainter& p) const;
    void drawText(Coord x, Coord y, const QString& text);
    int characterAdvance(ResolvedFont& f, QStringView character);
    // The last long text measured, kept while it is drawn (a page draws one
    // text of a variable in many items): its width and, every few thousand
    // characters, where along it a character begins.
    struct LongText {
        QString text;
        const ResolvedFont* font = nullptr;
        qint64 width = 0;
        std::vector<std::pair<qsizetype, qint64>> marks;  // (index, advance before it)
    };
    const LongText& measureLongText(ResolvedFont& f, const QString& text);
    LongText longText_;
    void thinLine(Coord x1, Coord y1, Coord x2, Coord y2);
    void fillEllipse(Coord left, Coord top, Coord right, Coord bottom);

    QPaintDevice* device_;
    bool isPrinter_;
    QPainter painter_;

    // The drawing state a new target starts with; resetState() returns to it.
    struct DrawingState {
        ColorValue penColor = 0;
        int penWidth = 1;
        PenStyle penStyle = PenStyle::Solid;
        ColorValue brushColor = RGBColor(255, 255, 255);
        BrushStyle brushStyle = BrushStyle::Solid;
        FontSpec font;
        ColorValue textColor = 0;
        bool transparentBackground = false;
        ColorValue backgroundColor = RGBColor(255, 255, 255);
    };
    DrawingState state_;
    bool textAsOutlines_ = false;
    bool picturesAtDrawnSize_ = false;

    // The font of the current FontSpec, built on first use and kept by its
    // description, since a page switches between a few fonts again and again.
    ResolvedFont* resolved_ = nullptr;
    QHash<QString, std::shared_ptr<ResolvedFont>> fonts_;
    // Pixel sizes found for (face, style, cell height), and natural average
    // widths for (face, style, pixel size): a page asks for the same fonts
    // over and over.
    QHash<QString, int> pixelSizes_;
    QHash<QString, int> naturalWidths_;
};

// The QColor of a colour value (none gives black).
QColor ToQColor(ColorValue color);

}  // namespace dw
