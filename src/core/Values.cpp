#include "Values.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace dw {

ColorValue TextToColor(const QString& text) {
    if (text.isEmpty()) return kNoColor;
    // Unsigned arithmetic: absurd digit runs wrap like the 32-bit integers of
    // the file format's origin instead of overflowing.
    std::uint32_t parts[3] = {0, 0, 0};
    int current = 0;
    for (QChar ch : text) {
        char16_t c = ch.unicode();
        if (c == u'.') {
            ++current;
        } else if (c >= u'0' && c <= u'9') {
            // Digits after a third period have no component to go to.
            if (current < 3) parts[current] = parts[current] * 10u + (c - u'0');
        }
    }
    std::uint32_t v = parts[0] + parts[1] * 256u + parts[2] * 65536u;
    return static_cast<ColorValue>(v);
}

QString ColorToText(ColorValue color) {
    return QStringLiteral("%1.%2.%3").arg(ColorRed(color)).arg(ColorGreen(color)).arg(ColorBlue(color));
}

ColorValue ContrastColor(ColorValue color) {
    int average = (ColorRed(color) + ColorGreen(color) + ColorBlue(color)) / 3;
    return average < 160 ? RGBColor(255, 255, 255) : RGBColor(0, 0, 0);
}

FontStyle TextToFontStyle(const QString& text) {
    FontStyle s;
    s.bold = text.contains(QLatin1String("Bold"));
    s.italic = text.contains(QLatin1String("Italic"));
    s.underline = text.contains(QLatin1String("Underline"));
    s.strikeout = text.contains(QLatin1String("Strikeout"));
    return s;
}

QString FontStyleToText(const FontStyle& style) {
    QStringList words;
    if (style.bold) words << QStringLiteral("Bold");
    if (style.italic) words << QStringLiteral("Italic");
    if (style.underline) words << QStringLiteral("Underline");
    if (style.strikeout) words << QStringLiteral("Strikeout");
    return words.isEmpty() ? QStringLiteral("None") : words.join(QLatin1Char(' '));
}

const QStringList& FontStyleNames() {
    static const QStringList names = [] {
        QStringList list;
        // Bold is the lowest bit, strikeout the highest: the editor's order.
        for (int bits = 0; bits < 16; ++bits)
            list << FontStyleToText({(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0});
        return list;
    }();
    return names;
}

const QStringList& OriginNames() {
    static const QStringList names = {
        QStringLiteral("Top Left"),    QStringLiteral("Top Center"),    QStringLiteral("Top Right"),
        QStringLiteral("Center Left"), QStringLiteral("Center"),        QStringLiteral("Center Right"),
        QStringLiteral("Bottom Left"), QStringLiteral("Bottom Center"), QStringLiteral("Bottom Right")};
    return names;
}

const QStringList& VAlignNames() {
    static const QStringList names = {QStringLiteral("Top"), QStringLiteral("Middle"),
                                      QStringLiteral("Bottom")};
    return names;
}

bool TextToBool(const QString& text) {
    return text.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0 && text.size() == 3;
}

QString BoolToText(bool value) { return value ? QStringLiteral("Yes") : QStringLiteral("No"); }

bool TryTextToNumber(const QString& text, double& value) {
    // Check the shape first: from_chars alone would accept "inf", "nan" and
    // hexadecimal forms that a design text never means.
    const qsizetype n = text.size();
    qsizetype i = 0;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
    qsizetype digits = 0;
    while (i < n && text[i].unicode() >= u'0' && text[i].unicode() <= u'9') ++i, ++digits;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && text[i].unicode() >= u'0' && text[i].unicode() <= u'9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
        qsizetype expDigits = 0;
        while (i < n && text[i].unicode() >= u'0' && text[i].unicode() <= u'9') ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != n) return false;

    std::string ascii = text.toStdString();
    const char* first = ascii.data();
    // from_chars takes no leading "+".
    if (*first == '+') ++first;
    double result = 0;
    auto [ptr, ec] = std::from_chars(first, ascii.data() + ascii.size(), result);
    // Magnitudes a double cannot hold, too large or too small, are refused.
    if (ec != std::errc() || ptr != ascii.data() + ascii.size() || !std::isfinite(result)) return false;
    value = result;
    return true;
}

double TextToNumber(const QString& text, double fallback) {
    double v;
    return TryTextToNumber(text, v) ? v : fallback;
}

QString NumberToText(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0) return QStringLiteral("0");
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string s(buf, ec == std::errc() ? ptr : buf);
    // to_chars writes "1e+20" or "1.5e-07"; the program writes "1E20" and
    // "1.5E-7".
    auto e = s.find('e');
    if (e != std::string::npos) {
        std::string mantissa = s.substr(0, e);
        std::string exponent = s.substr(e + 1);
        bool negative = !exponent.empty() && exponent[0] == '-';
        if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) exponent.erase(0, 1);
        while (exponent.size() > 1 && exponent[0] == '0') exponent.erase(0, 1);
        s = mantissa + "E" + (negative ? "-" : "") + exponent;
    }
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

std::int32_t ClampToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::int32_t RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return ClampToInt(std::nearbyint(value));  // the default rounding mode is to even
}

bool TryTextToInt(const QString& text, std::int32_t& value) {
    bool ok = false;
    int v = text.toInt(&ok, 10);
    if (!ok) return false;
    // toInt tolerates surrounding blanks; whole-number fields do not.
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace()) return false;
    value = v;
    return true;
}

QString TrimBlanks(const QString& text) {
    qsizetype start = 0, end = text.size();
    while (start < end && text[start].unicode() <= u' ') ++start;
    while (end > start && text[end - 1].unicode() <= u' ') --end;
    if (start == 0 && end == text.size()) return text;
    return text.mid(start, end - start);
}

}  // namespace dw
