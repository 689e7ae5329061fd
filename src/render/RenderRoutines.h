#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

#include "core/Values.h"
#include "render/RenderTarget.h"
#include "script/ScriptContext.h"

namespace dw {

// Percent units of a design on a drawing area: positions and sizes are
// percentages of the area's width (horizontal) or height (vertical), rounded
// to the nearest pixel with halves to even.
struct AreaUnits {
    const DrawingArea& area;

    // round(v * area.width / 100), round(v * area.height / 100).
    Coord px(double v) const;
    Coord py(double v) const;
    // Positions: area.left + px(v), area.top + py(v).
    Coord x(double v) const { return area.left + px(v); }
    Coord y(double v) const { return area.top + py(v); }
    // A stroke width: px(v), at least 1.
    int pen(double v) const;
};

struct AnchoredPoint {
    Coord x = 0;
    Coord y = 0;
};

// Moves the reference point (x, y) of a w x h box so that the point the
// origin names ("top left", "center", "bottom right", ... compared ignoring
// case) lands on it; an unknown origin counts as "top left".
AnchoredPoint anchor(QStringView origin, Coord x, Coord y, Coord w, Coord h);

// Stretches the whole bitmap into left..right-1, top..bottom-1 of the target
// (plain 24-bit transfer on a printer).
void draw_bitmap(RenderTarget& target, Coord left, Coord top, Coord right, Coord bottom,
                 const QImage& bitmap);

// A new bitmap of the same size filled with `color`, with `bitmap` drawn
// over it; pixels of the colour `transparent` (none: no pixel) are left out,
// so they take `color`.
QImage opaque_copy(const QImage& bitmap, ColorValue color, ColorValue transparent = kNoColor);

// Word wrap in the target's current font: lines narrower than `maxWidth`
// stay whole, longer ones break after blanks and hyphens (a word wider than
// the maximum is cut where it overflows), empty lines are dropped. `tags`
// runs parallel to `lines` (one per line, e.g. its colour text); each output
// line carries its source line's tag. With `maxLines` of 0 or more the wrap
// stops once it has made that many lines: a box shows only so many, and the
// rest of a long text would be laid out to be clipped away.
void wrap_lines(QStringList& lines, QStringList& tags, int maxWidth, RenderTarget& target,
                qsizetype maxLines = -1);

// Shortens every line not narrower than `maxWidth` to the longest start that
// fits with ".." appended (".." alone when none does). With `maxLines` of 0
// or more, lines beyond that many are dropped first.
void fit_lines(QStringList& lines, int maxWidth, RenderTarget& target, qsizetype maxLines = -1);

}  // namespace dw
