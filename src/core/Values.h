#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace dw {

// Colours are 32-bit values with red in bits 0-7, green in 8-15 and blue in
// 16-23, the layout of the colour texts "R.G.B". -1 means none.
using ColorValue = std::int32_t;
constexpr ColorValue kNoColor = -1;

// Reads a colour text: digits accumulate into red, green, blue in turn, a
// period moves on, everything else is skipped. Components are not clamped (a
// component above 255 carries into the next). The empty text is none; a text
// without digits is black.
ColorValue TextToColor(const QString& text);
// "R.G.B" of a colour value, unchecked (-1 gives "255.255.255").
QString ColorToText(ColorValue color);
// White or black, whichever reads better on `color`.
ColorValue ContrastColor(ColorValue color);
constexpr ColorValue RGBColor(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}
constexpr int ColorRed(ColorValue c) {
    return c & 0xFF;
}
constexpr int ColorGreen(ColorValue c) {
    return (c >> 8) & 0xFF;
}
constexpr int ColorBlue(ColorValue c) {
    return (c >> 16) & 0xFF;
}

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool operator==(const FontStyle&) const = default;
};
// Case-sensitive word tests: "Bold", "Italic", "Underline", "Strikeout".
FontStyle TextToFontStyle(const QString& text);
// The flag names joined by blanks in that order, or "None".
QString FontStyleToText(const FontStyle& style);
// The sixteen style texts in the order the editor offers them.
const QStringList& FontStyleNames();

// The nine origin names in the editor's order ("Top Left" ... "Bottom Right").
const QStringList& OriginNames();
// "Top", "Middle", "Bottom".
const QStringList& VAlignNames();

// Booleans: true exactly when the text, lower-cased, is "yes".
bool TextToBool(const QString& text);
QString BoolToText(bool value);

// Numbers in design texts use "." as the decimal point whatever the locale.
// Accepts an optional sign, digits with an optional ".", and an optional
// exponent; anything else (the empty text, blanks, infinities) is not a
// number. Values beyond the double range are not numbers either.
bool TryTextToNumber(const QString& text, double& value);
double TextToNumber(const QString& text, double fallback);
// At most 15 significant digits, no trailing zeros, "E" exponent only for
// magnitudes that need it: 2.5 -> "2.5", 3.0 -> "3", 1e20 -> "1E20".
QString NumberToText(double value);

// Conversion of any double to a 32-bit integer that is defined for every
// input: NaN gives 0, values beyond the range clamp to its ends.
std::int32_t ClampToInt(double value);
// Rounds halves to even, then clamps as ClampToInt.
std::int32_t RoundHalfEven(double value);
// Reads a whole number the way the program's integer fields do: optional
// sign and decimal digits only. Out-of-range values are not numbers.
bool TryTextToInt(const QString& text, std::int32_t& value);

// Equality ignoring letter case, as names of parameters and variables are
// compared; quick for the ASCII names designs use.
bool SameTextIgnoringCase(QStringView a, QStringView b);

// Removes characters up to and including the blank (control characters and
// blanks) at both ends, as the program trims names and labels.
QString TrimBlanks(const QString& text);

}  // namespace dw
