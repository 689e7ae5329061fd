#include "render/RenderRoutines.h"

#include <QHash>
#include <QPainter>
#include <vector>

namespace dw {

Coord AreaUnits::px(double v) const {
    return RoundHalfEven(v * static_cast<double>(area.width) / 100.0);
}

Coord AreaUnits::py(double v) const {
    return RoundHalfEven(v * static_cast<double>(area.height) / 100.0);
}

int AreaUnits::pen(double v) const {
    const Coord w = px(v);
    return w <= 0 ? 1 : static_cast<int>(std::min<Coord>(w, kMaxPenWidth));
}

AnchoredPoint anchor(QStringView origin, Coord x, Coord y, Coord w, Coord h) {
    const QString o = origin.toString().toLower();
    // Division truncates toward zero, as the layouts were written for.
    const Coord halfW = w / 2, halfH = h / 2;
    if (o == u"top center") return {x - halfW, y};
    if (o == u"top right") return {x - w, y};
    if (o == u"center left") return {x, y - halfH};
    if (o == u"center") return {x - halfW, y - halfH};
    if (o == u"center right") return {x - w, y - halfH};
    if (o == u"bottom left") return {x, y - h};
    if (o == u"bottom center") return {x - halfW, y - h};
    if (o == u"bottom right") return {x - w, y - h};
    return {x, y};  // "top left" and anything unknown
}

void draw_bitmap(RenderTarget& target, Coord left, Coord top, Coord right, Coord bottom,
                 const QImage& bitmap) {
    target.drawBitmap(left, top, right, bottom, bitmap);
}

QImage opaque_copy(const QImage& bitmap, ColorValue color, ColorValue transparent) {
    QImage copy = bitmap.convertToFormat(QImage::Format_RGB32);
    if (transparent == kNoColor || copy.isNull()) return copy;
    const QRgb key = ToQColor(transparent).rgb();
    const QRgb fill = ToQColor(color).rgb();
    for (int y = 0; y < copy.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x)
            if (row[x] == key) row[x] = fill;
    }
    return copy;
}

namespace {

// The length in UTF-16 units of the character at `i`: a surrogate pair
// counts as one character.
qsizetype CharacterLength(QStringView text, qsizetype i) {
    return (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2
                                                                                              : 1;
}

}  // namespace

void wrap_lines(QStringList& lines, QStringList& tags, int maxWidth, RenderTarget& target,
                qsizetype maxLines) {
    const QStringList sourceLines = lines, sourceTags = tags;
    lines.clear();
    tags.clear();
    auto width = [&](const QString& s) { return target.textExtent(s).width; };
    // The font advances glyph by glyph (no kerning, whole pixels), so the
    // width of a growing line is the sum of its characters' widths: each
    // character is measured once for all the lines.
    QHash<char32_t, int> advances;
    auto advance = [&](QStringView c) {
        const char32_t code = c.size() == 2 ? QChar::surrogateToUcs4(c[0], c[1]) : c[0].unicode();
        auto it = advances.constFind(code);
        if (it != advances.constEnd()) return *it;
        return *advances.insert(code, width(c.toString()));
    };
    const auto full = [&] { return maxLines >= 0 && lines.size() >= maxLines; };
    // A line that fits comes out of the walk below whole as well; measuring
    // it at once only saves the walk for short lines.
    constexpr qsizetype kMeasuredWhole = 256;
    for (qsizetype i = 0; i < sourceLines.size() && !full(); ++i) {
        const QString& line = sourceLines[i];
        const QString tag = i < sourceTags.size() ? sourceTags[i] : QString();
        if (line.isEmpty()) continue;
        if (line.size() <= kMeasuredWhole && width(line) < maxWidth) {
            lines << line;
            tags << tag;
            continue;
        }
        const QStringView text(line);
        qsizetype k = CharacterLength(text, 0);
        QString committed, word = text.left(k).toString();
        int committedWidth = 0, wordWidth = advance(text.left(k));
        while (k < text.size() && !full()) {
            const QStringView c = text.mid(k, CharacterLength(text, k));
            k += c.size();
            const int cw = advance(c);
            if (committedWidth + wordWidth + cw < maxWidth) {
                word += c;
                wordWidth += cw;
                if (c == u" " || c == u"-") {
                    committed += word;
                    committedWidth += wordWidth;
                    word.clear();
                    wordWidth = 0;
                }
            } else if (!committed.isEmpty()) {
                lines << committed;
                tags << tag;
                committed.clear();
                committedWidth = 0;
                word += c;
                wordWidth += cw;
            } else {
                lines << word;
                tags << tag;
                word = c.toString();
                wordWidth = cw;
            }
        }
        const QString rest = committed + word;
        if (!rest.isEmpty() && !full()) {
            lines << rest;
            tags << tag;
        }
    }
}

void fit_lines(QStringList& lines, int maxWidth, RenderTarget& target, qsizetype maxLines) {
    if (maxLines >= 0 && lines.size() > maxLines) lines.resize(maxLines);
    const QString dots = QStringLiteral("..");
    for (QString& line : lines) {
        if (line.size() > 256) {
            // A long line is walked from its start only as far as it fits,
            // its width being the sum of its characters' advances.
            const int dotsWidth = target.textExtent(dots).width;
            qint64 used = 0;
            qsizetype end = 0, cut = 0;
            while (end < line.size() && used < maxWidth) {
                const qsizetype n = CharacterLength(line, end);
                used += target.textExtent(line.mid(end, n)).width;
                end += n;
                if (used + dotsWidth < maxWidth && end < line.size()) cut = end;
            }
            if (end < line.size() || used >= maxWidth) line = line.left(cut) + dots;
            continue;
        }
        if (target.textExtent(line).width < maxWidth) continue;
        // Removing characters from the end until the rest and ".." fit is a
        // search for the longest such start: widths grow with every
        // character, so halving the range finds the same one.
        std::vector<qsizetype> ends;  // character boundaries, 0 first
        ends.push_back(0);
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate())
                ++i;
            ends.push_back(i + 1);
        }
        qsizetype lo = 0, hi = static_cast<qsizetype>(ends.size()) - 2;  // at most all but one
        while (lo < hi) {
            const qsizetype mid = (lo + hi + 1) / 2;
            if (target.textExtent(line.left(ends[mid]) + dots).width < maxWidth)
                lo = mid;
            else
                hi = mid - 1;
        }
        line = line.left(ends[lo]) + dots;
    }
}

}  // namespace dw
