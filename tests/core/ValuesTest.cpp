/*
 * Checks the text conversions of core/Values: colours as "r.g.b" text, font style names, Yes/No
 * booleans, numbers read and written with a point, clamping and rounding to 32-bit integers, and
 * blank trimming. Most tests run a table of inputs and expected values in a loop, with
 * SCOPED_TRACE naming the input that fails. The number tests run once under a C locale and once
 * under a German one, and their fixture restores both the C and the Qt locale afterwards.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "TestSupport.h"
#include "core/Values.h"

using namespace dw;

// Red sits in the low byte and blue in the high one, so "0.0.255" is 255 × 65536 = 16711680. Empty
// text gives -1, while text without digits gives 0. A missing component counts as 0, and
// non-digits inside a number are skipped, so "12a3" reads as 123. Blanks around parts are ignored,
// and a fourth part is dropped.
TEST(Values, TextToColor) {
    struct Case {
        const char* text;
        ColorValue expected;
    };
    const Case cases[] = {
        {"", -1},
        {"0.0.0", 0},
        {"none", 0},
        {"-", 0},
        {"abc", 0},
        {"255.255.255", 16777215},
        {"255.0.0", 255},
        {"0.0.255", 16711680},
        {"1.2", RGBColor(1, 2, 0)},
        {".5", RGBColor(0, 5, 0)},
        {"12a3.4", RGBColor(123, 4, 0)},
        {" 10 . 20 . 30 ", RGBColor(10, 20, 30)},
        {"300.0.0", 300},  // carries into green: red 44, green 1
        {"1.2.3.4", RGBColor(1, 2, 3)},
        // Long digit runs wrap instead of overflowing.
        {"99999999999999999999", 1661992959},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToColor(QString::fromUtf8(c.text)), c.expected);
    }
    EXPECT_EQ(ColorRed(TextToColor("300.0.0")), 44);
    EXPECT_EQ(ColorGreen(TextToColor("300.0.0")), 1);
}

TEST(Values, ColorToTextAndContrast) {
    EXPECT_EQ(ColorToText(RGBColor(255, 255, 225)), "255.255.225");
    EXPECT_EQ(ColorToText(128), "128.0.0");
    // The -1 that empty text parses to is written as white.
    EXPECT_EQ(ColorToText(-1), "255.255.255");
    for (const char* text : {"0.0.0", "12.34.56", "255.255.255"})
        EXPECT_EQ(ColorToText(TextToColor(text)), text);

    // ContrastColor picks black or white from the average of the three components.
    EXPECT_EQ(ContrastColor(RGBColor(0, 0, 0)), RGBColor(255, 255, 255));
    EXPECT_EQ(ContrastColor(RGBColor(255, 255, 255)), RGBColor(0, 0, 0));
    // The average 159 is still dark, 160 is light.
    EXPECT_EQ(ContrastColor(RGBColor(159, 159, 159)), RGBColor(255, 255, 255));
    EXPECT_EQ(ContrastColor(RGBColor(160, 160, 160)), RGBColor(0, 0, 0));
    EXPECT_EQ(ContrastColor(RGBColor(255, 225, 0)), RGBColor(0, 0, 0));  // average 160
}

// Parsing is case-sensitive, so "BOLD" and "bold" give no style. Words may come in any order, and
// a hyphen separates them just as a blank does.
TEST(Values, FontStyles) {
    struct Case {
        const char* text;
        FontStyle expected;
    };
    const Case cases[] = {
        {"None", {}},
        {"", {}},
        {"BOLD", {}},
        {"bold", {}},
        {"Bold", {true, false, false, false}},
        {"Italic Bold", {true, true, false, false}},
        {"Bold-Italic", {true, true, false, false}},
        {"Underline Strikeout", {false, false, true, true}},
        {"Bold Italic Underline Strikeout", {true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToFontStyle(c.text), c.expected);
    }
    // The checked entries fit an index built from Bold 1, Italic 2, Underline 4 and Strikeout 8.
    // Index 3 is 1 + 2, "Bold Italic", and 12 is 4 + 8, "Underline Strikeout". Every name must
    // survive a round trip through the parser.
    const QStringList& names = FontStyleNames();
    ASSERT_EQ(names.size(), 16);
    EXPECT_EQ(names.first(), "None");
    EXPECT_EQ(names[3], "Bold Italic");
    EXPECT_EQ(names[6], "Italic Underline");
    EXPECT_EQ(names[12], "Underline Strikeout");
    EXPECT_EQ(names.last(), "Bold Italic Underline Strikeout");
    for (const QString& n : names) EXPECT_EQ(FontStyleToText(TextToFontStyle(n)), n);
}

// Only "yes" in any letter case is true. Blanks around it, "True", "1" and "y" are all false.
TEST(Values, Booleans) {
    for (const char* t : {"Yes", "YES", "yes", "yEs"}) EXPECT_TRUE(TextToBool(t)) << t;
    for (const char* t : {"True", "1", " yes", "yes ", "", "No", "y"})
        EXPECT_FALSE(TextToBool(t)) << t;
    EXPECT_EQ(BoolToText(true), "Yes");
    EXPECT_EQ(BoolToText(false), "No");
}

namespace {

// Number reading and writing must not depend on the process locale.
class NumberTexts : public ::testing::TestWithParam<const char*> {
  protected:
    // Calling setlocale with nullptr only queries, so the current C locale is saved before the
    // switch. The Qt default takes the part before the dot, "de_DE" from "de_DE.UTF-8".
    void SetUp() override {
        saved_ = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, GetParam()))
            DW_SKIP_OR_FAIL_IN_CI("locale " << GetParam() << " missing");
        previousQt_ = QLocale();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam()).section('.', 0, 0)));
    }
    void TearDown() override {
        std::setlocale(LC_ALL, saved_.c_str());
        QLocale::setDefault(previousQt_);
    }
    std::string saved_;
    QLocale previousQt_;
};

}  // namespace

// Only the whole text in C syntax is accepted. A comma, surrounding blanks, hex, inf, nan or an
// out-of-range exponent make the read fail, and TextToNumber then returns its fallback, here 7.25.
TEST_P(NumberTexts, ReadingUsesPointWhateverTheLocale) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"50", true, 50},   {"2.5", true, 2.5},  {"-4.75", true, -4.75}, {"+3", true, 3},
        {".5", true, 0.5},  {"5.", true, 5},     {"1e3", true, 1000},    {"1.5E-2", true, 0.015},
        {"-0", true, 0},    {"", false, 0},      {"2,5", false, 0},      {"1,000", false, 0},
        {" 5", false, 0},   {"5 ", false, 0},    {"abc", false, 0},      {"1e", false, 0},
        {"e5", false, 0},   {".", false, 0},     {"inf", false, 0},      {"nan", false, 0},
        {"0x10", false, 0}, {"1e999", false, 0}, {"--1", false, 0},      {"[$x]", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // This sentinel means a successful read must really store its result to match.
        double v = -123;
        EXPECT_EQ(TryTextToNumber(c.text, v), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value);
        }
        EXPECT_DOUBLE_EQ(TextToNumber(c.text, 7.25), c.ok ? c.value : 7.25);
    }
}

// Up to 15 significant digits are written, and a whole value has no point. Beyond 15 digits, or
// below 0.0001, the number takes an exponent with a capital E: 1234567890123456 becomes
// 1.23456789012346E15 and 0.00001 becomes 1E-5.
TEST_P(NumberTexts, WritingUsesPointWhateverTheLocale) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {2.5, "2.5"},
        {3.0, "3"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15"},
        {1e20, "1E20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {-1.5e-7, "-1.5E-7"},
        {2147483648.0, "2147483648"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberToText(c.value), c.text);
    }
}

// The German locale's decimal separator is a comma, which the tests must not pick up.
INSTANTIATE_TEST_SUITE_P(Locales, NumberTexts, ::testing::Values("C", "de_DE.UTF-8"));

// ClampToInt truncates toward zero, saturates at the int32 limits and maps NaN to 0.
TEST(Values, IntegerConversionsAreDefinedForEveryDouble) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ClampToInt(std::nan("")), 0);
    EXPECT_EQ(ClampToInt(inf), INT32_MAX);
    EXPECT_EQ(ClampToInt(-inf), INT32_MIN);
    EXPECT_EQ(ClampToInt(1e300), INT32_MAX);
    EXPECT_EQ(ClampToInt(-1e300), INT32_MIN);
    EXPECT_EQ(ClampToInt(-2.9), -2);
    EXPECT_EQ(ClampToInt(2.9), 2);

    struct Case {
        double in;
        int out;
    };
    // Exact halves go to the even neighbour, so 1.5 and 2.5 both give 2, and out-of-range values
    // saturate.
    const Case halves[] = {{0.5, 0},         {1.5, 2},   {2.5, 2}, {-0.5, 0},
                           {-1.5, -2},       {-2.5, -2}, {2.6, 3}, {2147483647.4, INT32_MAX},
                           {-3e9, INT32_MIN}};
    for (const auto& c : halves) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
    EXPECT_EQ(RoundHalfEven(std::nan("")), 0);

    // Only a whole signed decimal that fits in 32 bits, with no blanks, is accepted.
    std::int32_t v = 0;
    EXPECT_TRUE(TryTextToInt("-12", v));
    EXPECT_EQ(v, -12);
    for (const char* bad : {"", "1.5", " 3", "3 ", "99999999999", "x"})
        EXPECT_FALSE(TryTextToInt(bad, v)) << bad;
}

// Tab, CR, LF and blanks are trimmed from both ends, but U+00A0 is kept. All-blank text becomes
// empty.
TEST(Values, TrimBlanksTrimsControlCharactersButNotNoBreakSpace) {
    EXPECT_EQ(TrimBlanks(QStringLiteral(" \t\r\nLabel \r\n")), "Label");
    EXPECT_EQ(TrimBlanks(QStringLiteral("\u00A0x\u00A0")), QStringLiteral("\u00A0x\u00A0"));
    EXPECT_EQ(TrimBlanks(QStringLiteral("   ")), "");
}
