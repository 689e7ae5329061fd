#include "core/Values.h"

#include <charconv>
#include <cmath>
#include <cstring>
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
    return QStringLiteral("%1.%2.%3")
        .arg(ColorRed(color))
        .arg(ColorGreen(color))
        .arg(ColorBlue(color));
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
            list << FontStyleToText(
                {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0});
        return list;
    }();
    return names;
}

const QStringList& OriginNames() {
    static const QStringList names = {
        QStringLiteral("Top Left"),    QStringLiteral("Top Center"),
        QStringLiteral("Top Right"),   QStringLiteral("Center Left"),
        QStringLiteral("Center"),      QStringLiteral("Center Right"),
        QStringLiteral("Bottom Left"), QStringLiteral("Bottom Center"),
        QStringLiteral("Bottom Right")};
    return names;
}

const QStringList& VAlignNames() {
    static const QStringList names = {QStringLiteral("Top"), QStringLiteral("Middle"),
                                      QStringLiteral("Bottom")};
    return names;
}

bool TextToBool(const QString& text) {
    return SameTextIgnoringCase(text, u"yes");
}

QString BoolToText(bool value) {
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

bool TryTextToNumber(const QString& text, double& value) {
    const qsizetype n = text.size();
    // Whole numbers of up to 15 digits are exact in a double: read them
    // directly, the common case for positions, sizes and counters.
    if (n > 0 && n <= 16) {
        qsizetype k = 0;
        const bool negative = text[0] == QLatin1Char('-');
        if (negative || text[0] == QLatin1Char('+')) ++k;
        if (k < n && n - k <= 15) {
            long long whole = 0;
            for (; k < n; ++k) {
                const char16_t c = text[k].unicode();
                if (c < u'0' || c > u'9') break;
                whole = whole * 10 + (c - u'0');
            }
            if (k == n) {
                value = negative ? -static_cast<double>(whole) : static_cast<double>(whole);
                return true;
            }
        }
    }

    // Check the shape first: from_chars alone would accept "inf", "nan" and
    // hexadecimal forms that a design text never means.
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

    // The shape check leaves only ASCII; copy it to a stack buffer so that
    // reading a number allocates nothing (long digit runs excepted).
    char small[128];
    std::string large;
    char* ascii = small;
    if (n >= static_cast<qsizetype>(sizeof small)) {
        large.resize(static_cast<size_t>(n));
        ascii = large.data();
    }
    for (qsizetype k = 0; k < n; ++k) ascii[k] = static_cast<char>(text[k].unicode());
    const char* first = ascii;
    const char* last = ascii + n;
    // from_chars takes no leading "+".
    if (*first == '+') ++first;
    double result = 0;
    auto [ptr, ec] = std::from_chars(first, last, result);
    // Magnitudes a double cannot hold, too large or too small, are refused.
    if (ec != std::errc() || ptr != last || !std::isfinite(result)) return false;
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
    // Whole numbers below 10^15 are written exactly as integers.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return QString::number(static_cast<long long>(value));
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

bool SameTextIgnoringCase(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    if (std::memcmp(a.data(), b.data(), static_cast<size_t>(a.size()) * sizeof(QChar)) == 0)
        return true;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y) continue;
        if (x < 128 && y < 128) {
            if (x >= u'A' && x <= u'Z') x += 32;
            if (y >= u'A' && y <= u'Z') y += 32;
            if (x != y) return false;
            continue;
        }
        // Outside ASCII, leave it to Qt's case folding of the whole rest.
        return a.mid(i).compare(b.mid(i), Qt::CaseInsensitive) == 0;
    }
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
