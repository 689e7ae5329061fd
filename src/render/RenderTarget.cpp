#include "render/RenderTarget.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace dw {

namespace {

int ClipCoord(Coord v) {
    return static_cast<int>(std::clamp(v, -kCoordLimit, kCoordLimit));
}

QRect PixelRect(Coord left, Coord top, Coord right, Coord bottom) {
    const int l = ClipCoord(left), t = ClipCoord(top), r = ClipCoord(right), b = ClipCoord(bottom);
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

// The rectangle (left, top)-(right, bottom) as a QRectF whose edges lie on
// pixel boundaries, for Qt's aliased fills (which cover the pixels whose
// centres lie inside).
QRectF EdgeRect(Coord left, Coord top, Coord right, Coord bottom) {
    return QRectF(QPointF(ClipCoord(left), ClipCoord(top)),
                  QPointF(ClipCoord(right), ClipCoord(bottom)));
}

// Clips the segment to the square of +-kCoordLimit so that designs with huge
// coordinates keep their slope; false when nothing of it is inside.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2) {
    const double lim = static_cast<double>(kCoordLimit);
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + lim, lim - x1, y1 + lim, lim - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    const double ox = x1, oy = y1;
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
    return true;
}

// Texts longer than this are measured by adding up the advances of their
// characters (fonts advance glyph by glyph: no kerning, whole pixels) and
// drawn only where they can reach the device, so the time a text takes
// follows what can be seen of it, not its length.
constexpr qsizetype kLongText = 2048;

// The length in UTF-16 units of the character at `i`: a surrogate pair
// counts as one character.
qsizetype CharLength(QStringView text, qsizetype i) {
    return (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2
                                                                                              : 1;
}

QString FontKey(const QString& face, const FontStyle& s, int size) {
    return face + QLatin1Char('|') + QChar(u'0' + (s.bold ? 1 : 0) + (s.italic ? 2 : 0)) +
           QLatin1Char('|') + QString::number(size);
}

// Where the centre of a pen of `width` lies relative to the pixel grid: the
// centres of pixels for odd widths, their top-left corners for even ones, so
// the extra pixel of an even width goes left and up.
double PenCentreShift(int width) {
    return width % 2 == 1 ? 0.5 : 0.0;
}

// The outline path of a figure with corners (left, top)-(right, bottom): it
// runs through the pixels left..right-1 and top..bottom-1. Qt puts the
// one-pixel cosmetic pen to the right of and below its path.
QRectF OutlineRect(Coord left, Coord top, Coord right, Coord bottom, int penWidth) {
    const double shift = penWidth <= 1 ? 0.0 : PenCentreShift(penWidth);
    const double l = ClipCoord(left) + shift, t = ClipCoord(top) + shift;
    return QRectF(l, t, ClipCoord(right - 1) + shift - l, ClipCoord(bottom - 1) + shift - t);
}

}  // namespace

QColor ToQColor(ColorValue color) {
    if (color == kNoColor) return QColor(0, 0, 0);
    return QColor(ColorRed(color), ColorGreen(color), ColorBlue(color));
}

RenderTarget::RenderTarget(QPaintDevice* device, bool isPrinter)
    : device_(device), isPrinter_(isPrinter) {
    painter_.begin(device_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

RenderTarget::~RenderTarget() {
    end();
}

void RenderTarget::end() {
    if (painter_.isActive()) painter_.end();
}

void RenderTarget::resetState() {
    state_ = DrawingState{};
    resolved_ = nullptr;
}

void RenderTarget::setPen(ColorValue color, int width, PenStyle style) {
    setPenColor(color);
    setPenWidth(width);
    setPenStyle(style);
}

void RenderTarget::setPenWidth(int width) {
    state_.penWidth = std::clamp(width, 1, kMaxPenWidth);
}

void RenderTarget::setFont(const FontSpec& font) {
    FontSpec f = font;
    f.height = std::clamp(f.height, -kMaxFontCellHeight, kMaxFontCellHeight);
    if (f.height == 0) f.height = 1;
    f.charWidth = std::max(f.charWidth, 0);
    // The turn is applied when drawing: a font that differs only in it keeps
    // the resolved face and metrics.
    const bool same = f.face == state_.font.face && f.height == state_.font.height &&
                      f.charWidth == state_.font.charWidth && f.style == state_.font.style;
    if (!same) resolved_ = nullptr;
    state_.font = std::move(f);
}

int RenderTarget::pixelSizeForCell(const QFont& font, int cell) {
    // Font heights are cell heights: the largest pixel size whose ascent plus
    // descent does not exceed the cell height asked for.
    const QString key = FontKey(state_.font.face, state_.font.style, cell);
    if (auto found = pixelSizes_.constFind(key); found != pixelSizes_.constEnd()) return *found;
    auto cellOf = [&](int size) {
        QFont probe = font;
        probe.setPixelSize(size);
        const QFontMetrics m(probe, device_);
        return m.ascent() + m.descent();
    };
    QFont ref = font;
    ref.setPixelSize(256);
    const QFontMetricsF refMetrics(ref, device_);
    const double ratio = std::max(0.25, (refMetrics.ascent() + refMetrics.descent()) / 256.0);
    int pixel = std::max(1, static_cast<int>(std::lround(cell / ratio)));
    // Rounding of the metrics can put the estimate a few sizes off.
    for (int i = 0; i < 16 && pixel > 1 && cellOf(pixel) > cell; ++i) --pixel;
    for (int i = 0; i < 16 && cellOf(pixel + 1) <= cell; ++i) ++pixel;
    pixelSizes_.insert(key, pixel);
    return pixel;
}

const RenderTarget::ResolvedFont& RenderTarget::resolvedFont() {
    if (resolved_) return *resolved_;
    const QString key = FontKey(state_.font.face, state_.font.style, state_.font.height) +
                        QLatin1Char('/') + QString::number(state_.font.charWidth) +
                        QLatin1Char(state_.font.style.underline ? 'u' : '-') +
                        QLatin1Char(state_.font.style.strikeout ? 's' : '-');
    if (auto known = fonts_.constFind(key); known != fonts_.constEnd()) {
        resolved_ = known->get();
        return *resolved_;
    }
    auto r = std::make_shared<ResolvedFont>();
    QFont f(state_.font.face);
    f.setBold(state_.font.style.bold);
    f.setItalic(state_.font.style.italic);
    f.setUnderline(state_.font.style.underline);
    f.setStrikeOut(state_.font.style.strikeout);
    f.setKerning(false);  // text advances glyph by glyph, as the page layouts assume
    f.setHintingPreference(QFont::PreferFullHinting);  // whole-pixel advances

    const int pixel = state_.font.height < 0
                          ? -state_.font.height  // a negative height is the em size
                          : pixelSizeForCell(f, state_.font.height);
    f.setPixelSize(pixel);

    if (state_.font.charWidth > 0) {
        const QString widthKey = FontKey(state_.font.face, state_.font.style, pixel);
        auto w = naturalWidths_.constFind(widthKey);
        int natural;
        if (w != naturalWidths_.constEnd()) {
            natural = *w;
        } else {
            natural = std::max(1, QFontMetrics(f, device_).averageCharWidth());
            naturalWidths_.insert(widthKey, natural);
        }
        const double stretch = 100.0 * state_.font.charWidth / natural;
        f.setStretch(std::clamp(static_cast<int>(std::lround(stretch)), 1, 4000));
    }
    const QFontMetrics metrics(f, device_);
    r->font = f;
    r->ascent = metrics.ascent();
    r->cellHeight = metrics.ascent() + metrics.descent();
    resolved_ = r.get();
    fonts_.insert(key, std::move(r));
    return *resolved_;
}

int RenderTarget::characterAdvance(ResolvedFont& f, QStringView c) {
    if (c.size() == 1) {
        if (f.planeAdvances.empty()) f.planeAdvances.assign(65536, -1);
        int& known = f.planeAdvances[c[0].unicode()];
        if (known < 0) known = QFontMetrics(f.font, device_).horizontalAdvance(c[0]);
        return known;
    }
    const char32_t code = QChar::surrogateToUcs4(c[0], c[1]);
    if (auto known = f.advances.constFind(code); known != f.advances.constEnd()) return *known;
    const int width = QFontMetrics(f.font, device_).horizontalAdvance(c.toString());
    if (f.advances.size() < 65536) f.advances.insert(code, width);
    return width;
}

const RenderTarget::LongText& RenderTarget::measureLongText(ResolvedFont& f, const QString& text) {
    if (longText_.font == &f && longText_.text.isSharedWith(text)) return longText_;
    constexpr qsizetype kMarkEvery = 4096;
    longText_ = {text, &f, 0, {}};
    qint64 width = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (i / kMarkEvery >= static_cast<qsizetype>(longText_.marks.size()))
            longText_.marks.emplace_back(i, width);
        const qsizetype n = CharLength(text, i);
        width += characterAdvance(f, QStringView(text).mid(i, n));
        i += n;
    }
    longText_.width = width;
    return longText_;
}

TextExtent RenderTarget::textExtent(const QString& text) {
    ResolvedFont& f = const_cast<ResolvedFont&>(resolvedFont());
    const int height = state_.font.height > 0 ? state_.font.height : f.cellHeight;
    if (text.size() > kLongText)
        return TextExtent{static_cast<int>(std::clamp<qint64>(measureLongText(f, text).width,
                                                              -kCoordLimit, kCoordLimit)),
                          height};
    if (auto known = f.widths.constFind(text); known != f.widths.constEnd())
        return TextExtent{*known, height};
    const int width = QFontMetrics(f.font, device_).horizontalAdvance(text);
    // Short texts recur (numbers, names, single characters); keep a bounded
    // number of them.
    if (text.size() <= 64 && f.widths.size() < 8192) f.widths.insert(text, width);
    return TextExtent{width, height};
}

int RenderTarget::fontAscent() {
    const ResolvedFont& f = resolvedFont();
    // Spread the part of the cell the chosen pixel size leaves unused over
    // the top, so the glyphs sit in the cell where the metrics put them.
    if (state_.font.height < 0) return f.ascent;
    return f.ascent + (state_.font.height - f.cellHeight) / 2;
}

void RenderTarget::drawText(Coord x, Coord y, const QString& text) {
    if (!painter_.isActive()) return;  // a device that cannot be painted on
    const ResolvedFont& f = resolvedFont();
    const int ascent = fontAscent();
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.translate(ClipCoord(x), ClipCoord(y));
    // Whole turns drop out first, so large angles keep their precision.
    const double degrees = static_cast<double>(state_.font.escapement % 3600) / 10.0;
    if (degrees != 0) painter_.rotate(-degrees);
    painter_.setFont(f.font);
    if (!state_.transparentBackground) {
        const int width = text.size() > kLongText
                              ? textExtent(text).width
                              : QFontMetrics(f.font, device_).horizontalAdvance(text);
        painter_.fillRect(QRect(0, 0, width, textExtent(text).height),
                          ToQColor(state_.backgroundColor));
    }
    // A long text is cut to the characters that can reach the device (or
    // the clip), with a margin of a few cells for glyphs that overhang their
    // advance; the part is drawn where it lies within the whole text.
    QString shown = text;
    int offset = 0;
    if (text.size() > kLongText) {
        const QRectF reach = painter_.hasClipping()
                                 ? painter_.clipBoundingRect()
                                 : painter_.combinedTransform().inverted().mapRect(
                                       QRectF(0, 0, device_->width(), device_->height()));
        const double margin = 4.0 * std::max(1, f.cellHeight);
        const double from = reach.left() - margin, to = reach.right() + margin;
        ResolvedFont& rf = const_cast<ResolvedFont&>(f);
        // The walk starts at the last mark before the reach.
        const auto& marks = measureLongText(rf, text).marks;
        auto mark = std::upper_bound(
            marks.begin(), marks.end(), from,
            [](double value, const std::pair<qsizetype, qint64>& m) { return value < m.second; });
        if (mark != marks.begin()) --mark;
        qint64 x = mark == marks.end() ? 0 : mark->second;
        qsizetype first = text.size(), last = text.size();
        qint64 firstX = 0;
        for (qsizetype i = mark == marks.end() ? 0 : mark->first; i < text.size();) {
            const qsizetype n = CharLength(text, i);
            const qint64 next = x + characterAdvance(rf, QStringView(text).mid(i, n));
            if (first == text.size() && static_cast<double>(next) >= from) {
                first = i;
                firstX = x;
            }
            if (static_cast<double>(x) > to) {
                last = i;
                break;
            }
            x = next;
            i += n;
        }
        if (first >= last) {
            painter_.restore();
            return;
        }
        shown = text.mid(first, last - first);
        offset = static_cast<int>(std::clamp<qint64>(firstX, -kCoordLimit, kCoordLimit));
    }
    if (textAsOutlines_) {
        // The glyphs' outlines filled as figures: no font reaches the device.
        QPainterPath path;
        path.addText(QPointF(offset, ascent), f.font, shown);
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.fillPath(path, ToQColor(state_.textColor));
    } else {
        painter_.setPen(ToQColor(state_.textColor));
        painter_.drawText(QPoint(offset, ascent), shown);
    }
    painter_.restore();
}

void RenderTarget::textOut(Coord x, Coord y, const QString& text) {
    if (text.isEmpty()) return;
    drawText(x, y, text);
}

void RenderTarget::textOutClipped(Coord x, Coord y, Coord left, Coord top, Coord right,
                                  Coord bottom, const QString& text) {
    if (text.isEmpty() || right <= left || bottom <= top) return;
    painter_.save();
    painter_.setClipRect(PixelRect(left, top, right, bottom), Qt::IntersectClip);
    drawText(x, y, text);
    painter_.restore();
}

void RenderTarget::setPixel(Coord x, Coord y, ColorValue color) {
    if (!painter_.isActive()) return;  // a device that cannot be painted on
    if (x < -kCoordLimit || x > kCoordLimit || y < -kCoordLimit || y > kCoordLimit) return;
    painter_.fillRect(QRect(static_cast<int>(x), static_cast<int>(y), 1, 1), ToQColor(color));
}

void RenderTarget::applyPen(QPainter& p) const {
    if (state_.penStyle == PenStyle::Clear) {
        p.setPen(Qt::NoPen);
        return;
    }
    QPen pen(ToQColor(state_.penColor));
    if (state_.penWidth <= 1) {
        pen.setWidth(0);  // the one-pixel cosmetic pen
        pen.setCapStyle(Qt::FlatCap);
    } else {
        pen.setWidth(state_.penWidth);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    p.setPen(pen);
}

void RenderTarget::applyBrush(QPainter& p) const {
    if (state_.brushStyle == BrushStyle::Clear)
        p.setBrush(Qt::NoBrush);
    else
        p.setBrush(ToQColor(state_.brushColor));
}

void RenderTarget::line(Coord x1, Coord y1, Coord x2, Coord y2) {
    if (!painter_.isActive()) return;  // a device that cannot be painted on
    if (state_.penStyle == PenStyle::Clear || (x1 == x2 && y1 == y2)) return;
    if (state_.penWidth <= 1) {
        thinLine(x1, y1, x2, y2);
        return;
    }
    double ax = static_cast<double>(x1), ay = static_cast<double>(y1);
    double bx = static_cast<double>(x2), by = static_cast<double>(y2);
    if (!ClipSegment(ax, ay, bx, by)) return;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    applyPen(painter_);
    // A wide pen is centred on the line like the outlines of figures.
    const double shift = PenCentreShift(state_.penWidth);
    painter_.drawLine(QPointF(std::round(ax) + shift, std::round(ay) + shift),
                      QPointF(std::round(bx) + shift, std::round(by) + shift));
    painter_.restore();
}

void RenderTarget::thinLine(Coord x1, Coord y1, Coord x2, Coord y2) {
    // Walks the major axis from the start towards the end, leaving out the
    // end pixel whichever way the line runs; the minor coordinate is the
    // nearest pixel. Only the part over the device is walked, and pixels in
    // a row or column are filled as one run.
    const bool xMajor = (x2 > x1 ? x2 - x1 : x1 - x2) >= (y2 > y1 ? y2 - y1 : y1 - y2);
    const Coord a1 = xMajor ? x1 : y1, a2 = xMajor ? x2 : y2;  // major axis
    const Coord b1 = xMajor ? y1 : x1, b2 = xMajor ? y2 : x2;  // minor axis
    const Coord step = a2 > a1 ? 1 : -1;
    const Coord lastA = a2 - step;
    const Coord extent = xMajor ? device_->width() : device_->height();
    Coord from = std::max<Coord>(std::min(a1, lastA), -1);
    Coord to = std::min<Coord>(std::max(a1, lastA), extent);
    if (from > to) return;
    const __int128 da = a2 - a1, db = b2 - b1;
    auto minorAt = [&](Coord a) {
        // b1 + round((a - a1) * db / da), halves rounded up.
        const __int128 num = 2 * (static_cast<__int128>(a - a1) * db) + da;
        const __int128 den = 2 * da;
        __int128 q = num / den;
        if ((num % den != 0) && ((num < 0) != (den < 0))) --q;
        return static_cast<Coord>(b1 + q);
    };
    const QColor color = ToQColor(state_.penColor);
    auto run = [&](Coord aFrom, Coord aTo, Coord b) {
        if (xMajor)
            painter_.fillRect(PixelRect(aFrom, b, aTo + 1, b + 1), color);
        else
            painter_.fillRect(PixelRect(b, aFrom, b + 1, aTo + 1), color);
    };
    Coord runStart = from, runMinor = minorAt(from);
    for (Coord a = from + 1; a <= to; ++a) {
        const Coord b = minorAt(a);
        if (b == runMinor) continue;
        run(runStart, a - 1, runMinor);
        runStart = a;
        runMinor = b;
    }
    run(runStart, to, runMinor);
}

void RenderTarget::fillRect(Coord left, Coord top, Coord right, Coord bottom, ColorValue color) {
    if (!painter_.isActive()) return;  // a device that cannot be painted on
    if (right <= left || bottom <= top) return;
    painter_.fillRect(PixelRect(left, top, right, bottom), ToQColor(color));
}

void RenderTarget::rectangle(Coord left, Coord top, Coord right, Coord bottom) {
    if (!painter_.isActive()) return;  // a device that cannot be painted on
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    // The brush covers the figure less its last column and row; the pen is
    // centred on the outline through the pixels left..right-1, top..bottom-1.
    if (state_.brushStyle == BrushStyle::Solid)
        fillRect(left, top, right - 1, bottom - 1, state_.brushColor);
    if (state_.penStyle == PenStyle::Clear || right - left < 1 || bottom - top < 1) return;

    const Coord w = state_.penWidth;
    const Coord before = w / 2, after = (w - 1) / 2;  // the extra pixel of even widths goes left/up
    const Coord l = left, t = top, r = right - 1, b = bottom - 1;
    const QColor color = ToQColor(state_.penColor);
    auto band = [&](Coord x0, Coord y0, Coord x1, Coord y1) {
        if (x1 < x0 || y1 < y0) return;
        painter_.fillRect(PixelRect(x0, y0, x1 + 1, y1 + 1), color);
    };
    if (w <= 2) {
        band(l - before, t - before, r + after, t + after);
        band(l - before, b - before, r + after, b + after);
        band(l - before, t + after + 1, l + after, b - before - 1);
        band(r - before, t + after + 1, r + after, b - before - 1);
        return;
    }
    // Wider pens have round joins: the bands end at the corner pixels and a
    // disc of the pen's width, centred like the pen, rounds each outer
    // corner. Only the rows the device has are walked.
    band(l, t - before, r, t + after);
    band(l, b - before, r, b + after);
    band(l - before, t, l + after, b);
    band(r - before, t, r + after, b);
    const double radius = static_cast<double>(w) / 2.0, shift = PenCentreShift(state_.penWidth);
    const Coord rowsFrom = std::max<Coord>(0, std::min(t, b) - before);
    const Coord rowsTo = std::min<Coord>(device_->height(), std::max(t, b) + after + 1);
    for (Coord cx : {l, r}) {
        for (Coord cy : {t, b}) {
            const double centreX = static_cast<double>(cx) + shift;
            const double centreY = static_cast<double>(cy) + shift;
            const Coord outward = cy == t ? -1 : 1;
            for (Coord k = 1; k <= before + (outward > 0 ? after - before : 0); ++k) {
                const Coord row = cy + outward * k;
                if (row < rowsFrom || row >= rowsTo) continue;
                const double dy = static_cast<double>(row) + 0.5 - centreY;
                const double half = radius * radius - dy * dy;
                if (half < 0) continue;
                const double reach = std::sqrt(half);
                // Pixels whose centres lie within the disc.
                const Coord x0 = static_cast<Coord>(std::ceil(centreX - reach - 0.5));
                const Coord x1 = static_cast<Coord>(std::floor(centreX + reach - 0.5));
                band(std::max(x0, cx - before), row, std::min(x1, cx + after), row);
            }
        }
    }
}

void RenderTarget::roundRect(Coord left, Coord top, Coord right, Coord bottom, Coord cornerWidth,
                             Coord cornerHeight) {
    if (!painter_.isActive()) return;
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (cornerWidth <= 0 || cornerHeight <= 0) {
        rectangle(left, top, right, bottom);
        return;
    }
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // Corner ellipses larger than the figure are cut to its size.
    auto roundedPath = [&](const QRectF& r) {
        const double rx = std::min<double>(static_cast<double>(cornerWidth), r.width()) / 2;
        const double ry = std::min<double>(static_cast<double>(cornerHeight), r.height()) / 2;
        QPainterPath path;
        path.addRoundedRect(r, rx, ry);
        return path;
    };
    if (state_.brushStyle == BrushStyle::Solid) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(ToQColor(state_.brushColor));
        painter_.drawPath(roundedPath(EdgeRect(left, top, right - 1, bottom - 1)));
    }
    if (state_.penStyle == PenStyle::Solid) {
        applyPen(painter_);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPath(roundedPath(OutlineRect(left, top, right, bottom, state_.penWidth)));
    }
    painter_.restore();
}

void RenderTarget::ellipse(Coord left, Coord top, Coord right, Coord bottom) {
    if (!painter_.isActive()) return;  // a device that cannot be painted on
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    if (state_.brushStyle == BrushStyle::Solid) fillEllipse(left, top, right - 1, bottom - 1);
    if (state_.penStyle == PenStyle::Solid) {
        applyPen(painter_);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawEllipse(OutlineRect(left, top, right, bottom, state_.penWidth));
    }
    painter_.restore();
}

void RenderTarget::fillEllipse(Coord left, Coord top, Coord right, Coord bottom) {
    // Row by row: the pixels whose centres lie inside the ellipse inscribed
    // in the edges left..right, top..bottom. Only the device's rows are
    // walked.
    const double cx = (static_cast<double>(left) + static_cast<double>(right)) / 2;
    const double cy = (static_cast<double>(top) + static_cast<double>(bottom)) / 2;
    const double rx = (static_cast<double>(right) - static_cast<double>(left)) / 2;
    const double ry = (static_cast<double>(bottom) - static_cast<double>(top)) / 2;
    if (rx <= 0 || ry <= 0) return;
    const QColor color = ToQColor(state_.brushColor);
    const Coord fromRow = std::max<Coord>(top, 0);
    const Coord toRow = std::min<Coord>(bottom - 1, device_->height() - 1);
    for (Coord y = fromRow; y <= toRow; ++y) {
        const double dy = (static_cast<double>(y) + 0.5 - cy) / ry;
        if (dy * dy > 1) continue;
        const double reach = rx * std::sqrt(1 - dy * dy);
        const Coord x0 = static_cast<Coord>(std::ceil(cx - reach - 0.5));
        const Coord x1 = static_cast<Coord>(std::floor(cx + reach - 0.5));
        if (x1 >= x0) painter_.fillRect(PixelRect(x0, y, x1 + 1, y + 1), color);
    }
}

void RenderTarget::drawBitmap(Coord left, Coord top, Coord right, Coord bottom,
                              const QImage& bitmap) {
    if (!painter_.isActive()) return;
    if (bitmap.isNull() || right == left || bottom == top) return;
    const QRect dest = PixelRect(std::min(left, right), std::min(top, bottom),
                                 std::max(left, right), std::max(top, bottom));
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // A printer gets opaque 24-bit pixels. The bitmap itself is handed over
    // whenever it already is such, never a copy: the PDF engine writes each
    // image it has not seen before (by QImage::cacheKey()) as a new image
    // object, so a picture that the image cache hands out for every page is
    // embedded once.
    if (isPrinter_ && bitmap.format() != QImage::Format_RGB32 &&
        bitmap.format() != QImage::Format_RGB888)
        painter_.drawImage(dest, bitmap.convertToFormat(QImage::Format_RGB32));
    else
        painter_.drawImage(dest, bitmap);
    painter_.restore();
}

void RenderTarget::drawBitmapTransparent(Coord left, Coord top, Coord right, Coord bottom,
                                         const QImage& bitmap, ColorValue transparent) {
    if (bitmap.isNull()) return;
    if (transparent == kNoColor) {
        drawBitmap(left, top, right, bottom, bitmap);
        return;
    }
    QImage masked = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = ToQColor(transparent).rgb() & 0x00ffffff;
    for (int y = 0; y < masked.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((row[x] & 0x00ffffff) == key) row[x] = 0;
    }
    drawBitmap(left, top, right, bottom, masked);
}

}  // namespace dw
