/*
 * Draws a value's preview into an image through a RenderTarget. It fills the panel colour and, for
 * a non-empty text, sets up text colour, pen, solid brush and a font made from the panel's QFont.
 * Colour values then get a swatch, font names are redrawn in their own face, and origin values get
 * a small frame with a mark. The text is written last at the x each case chose, centred vertically
 * by the extent last measured.
 */
#include "ui/parameters/ValuePreview.h"

#include <QFontMetrics>

#include "render/RenderTarget.h"
#include "ui/common/FormParts.h"

namespace dw {

namespace {

constexpr int kSwatchWidth = 75;
constexpr int kSwatchHeight = 15;
constexpr int kSwatchTextOffset = 85;
constexpr int kFrameWidth = 25;
constexpr int kFrameHeight = 15;
constexpr int kFrameTextOffset = 35;
constexpr int kMarkSize = 5;

// Only the family, the bold flag and a height of ascent plus descent carry over; leading, italic
// and point size are dropped.
FontSpec PanelFontSpec(const QFont& font) {
    const QFontMetrics metrics(font);
    FontSpec spec;
    spec.face = font.family();
    spec.height = metrics.ascent() + metrics.descent();
    spec.style.bold = font.bold();
    return spec;
}

}  // namespace

void DrawValuePreview(QImage& image, ParamKind kind, const QString& text,
                      const PreviewPanelLook& look) {
    const int width = image.width();
    const int height = image.height();
    RenderTarget target(&image);
    target.fillRect(0, 0, width, height, look.panelColor);
    if (text.isEmpty()) return;

    target.setTextColor(look.textColor);
    target.setBackgroundColor(look.panelColor);
    target.setTransparentBackground(false);
    target.setPen(look.textColor, 1, PenStyle::Solid);
    target.setBrushStyle(BrushStyle::Solid);
    target.setFont(PanelFontSpec(look.font));
    TextExtent extent = target.textExtent(text);
    // Plain centring, e.g. width 200 and text 60 wide gives x = 70.
    int x = (width - extent.width) / 2;
    QString shown = text;

    switch (kind) {
        case ParamKind::Color: {
            // Swatch and text are centred as one block: width 200, text 60 gives left = (200 -
            // 145) / 2 = 27, swatch 27..102, text at 112.
            const int left = (width - (extent.width + kSwatchTextOffset)) / 2;
            const int top = (height - kSwatchHeight) / 2;
            // Only the low 24 bits of the converted colour reach the brush.
            target.setBrushColor(TextToColor(text) & 0xffffff);
            target.rectangle(left, top, left + kSwatchWidth, top + kSwatchHeight);
            x = left + kSwatchTextOffset;
            break;
        }
        case ParamKind::FontName: {
            // A face that is not installed shows the one drawn in its place.
            FontSpec font;
            font.face = text;
            // An image of height 0 still gets a font height of 1.
            font.height = std::max(1, height);
            target.setFont(font);
            shown = FontShownAs(text);
            // Measured again because both the font and the string changed, and the final vertical
            // centring uses this extent's height.
            extent = target.textExtent(shown);
            x = (width - extent.width) / 2;
            break;
        }
        case ParamKind::Origin: {
            const int left = (width - (extent.width + kFrameTextOffset)) / 2;
            const int top = (height - kFrameHeight) / 2;
            target.setBrushColor(look.panelColor);
            target.rectangle(left, top, left + kFrameWidth, top + kFrameHeight);
            // Origin names are read row by row in rows of three: index 5 is column 2, row 1, so
            // the mark sits at left + 20, top + 5, inside the 25 x 15 frame.
            const int origin = static_cast<int>(OriginNames().indexOf(text));
            if (origin >= 0) {
                const int markLeft = left + (origin % 3) * 10;
                const int markTop = top + (origin / 3) * 5;
                target.fillRect(markLeft, markTop, markLeft + kMarkSize, markTop + kMarkSize, 0);
            }
            x = left + kFrameTextOffset;
            break;
        }
        default:
            break;
    }
    // Vertical centring: height 15 and text 13 high gives y = 1.
    target.textOut(x, (height - extent.height) / 2, shown);
}

}  // namespace dw
