#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include "core/Values.h"
#include "document/ItemParameters.h"

namespace dw {

// The panel a value preview is drawn on: its colour, its text colour (also
// the outline of the colour swatch) and its font.
struct PreviewPanelLook {
    ColorValue panelColor = RGBColor(240, 240, 240);
    ColorValue textColor = 0;
    QFont font;
};

// Draws the preview of a value of `kind` whose shown text is `text` over
// the whole of `image`: the panel colour, and for a non-empty text, centred
// across the image,
//  - Color: a 75 x 15 swatch of the colour, outlined, the text 85 pixels
//    right of its left edge;
//  - FontName: the text in that font, as tall as the image;
//  - Origin: a 25 x 15 frame with a black 5 x 5 square where the origin
//    lies (none for a text that is no origin name), the text 35 pixels
//    right of its left edge;
//  - any other kind: the text alone;
// the text centred vertically. Halves are rounded toward zero.
void DrawValuePreview(QImage& image, ParamKind kind, const QString& text,
                      const PreviewPanelLook& look);

}  // namespace dw
