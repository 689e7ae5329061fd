#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace dw {

// The main window's size at its first start on a screen whose free area is
// `available`: the Options column and the page at a readable zoom, so most
// of the screen, never less than the smallest useful window nor more than
// the screen.
QSize FirstMainWindowSize(const QRect& available);

// Where a window of `size` goes: at `saved` (its frame's top left) while
// that keeps it mostly on `available` (a screen's free area), else centred
// there. The size is cut to the screen.
QRect PlaceWindow(const QRect& available, QSize size, std::optional<QPoint> saved);

// Where a window of `size` goes so that it covers as little of `keep` (the
// page it edits) as the screen allows: left of it, else right of it, else
// above or below (each moved onto the screen as far as needed), else the
// place that hides least of it. Tops line up with `keep` where they can. All rectangles in the
// screen's coordinates.
QPoint PlaceBeside(const QRect& available, QSize size, const QRect& keep);

// The free area of the screen that shows `widget` (the primary screen's
// for a widget not yet shown).
QRect AvailableScreenArea(const QWidget* widget);

}  // namespace dw
