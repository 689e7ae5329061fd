// The Function item: date, number, string and event functions whose result
// goes into a variable.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "document/ComponentSchemas.h"
#include "events/EventCache.h"
#include "events/EventDisplay.h"
#include "script/ScriptRun.h"

namespace dw {

namespace {

// Date serials the functions work with stay within years 1 to 9999; numbers
// beyond that are held at its ends instead of overflowing date arithmetic.
double clampSerial(double date) {
    // NaN returns 0 directly, without the clamp.
    if (std::isnan(date)) return 0;
    return std::fmin(std::fmax(date, double{kFirstDaySerial}), double{kLastDaySerial});
}

// The whole day of a date number: its integer part.
DaySerial dayOf(double date) {
    // Truncates toward zero after clamping, so 45000.75 gives day 45000.
    return static_cast<DaySerial>(std::trunc(clampSerial(date)));
}

QString integerText(long long v) {
    return QString::number(v);
}

// Day and Week add to the serial and keep any fraction. Month and Year move the whole day with
// AddMonths and then add the fraction back. Year is 12 months computed in long long, so a large
// int32 increment cannot overflow. Any other Type returns the clamped date unchanged.
double dateIncrement(double date, std::int32_t increment, const QString& type) {
    date = clampSerial(date);
    if (type == QLatin1String("Day")) return date + increment;
    if (type == QLatin1String("Week")) return date + 7.0 * increment;
    long long months;
    if (type == QLatin1String("Month"))
        months = increment;
    else if (type == QLatin1String("Year"))
        months = 12LL * increment;
    else
        return date;
    const DaySerial day = dayOf(date);
    const YMD moved = AddMonths(DecodeDate(day), months);
    return EncodeDate(moved.year, moved.month, moved.day) + (date - day);
}

// Fixed notation with exactly `digits` decimals, halves away from zero. The
// value is first written with 15 significant digits, so 1.005 rounds as the
// decimal number it shows, not as its binary neighbour 1.00499999...
QString roundFixed(double value, int digits) {
    // Infinities and NaN are written by NumberToText without rounding.
    if (!std::isfinite(value)) return NumberToText(value);
    digits = std::clamp(digits, 0, 18);
    char buf[64];
    auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);
    const auto e = sci.find('e');
    const int exponent = std::stoi(sci.substr(e + 1));
    std::string mantissa;
    for (char c : sci.substr(0, e))
        if (c != '.') mantissa += c;  // 15 digits, the first before the point
    // Digits of the integer part and of the decimals, as one digit string
    // whose point lies after `pointAt` digits.
    std::string digitsText;
    int pointAt;
    // The point lies after exponent + 1 digits. Zeros are appended when the integer part is longer
    // than the 15 digits, as for 1.5e20.
    if (exponent >= 0) {
        digitsText = mantissa;
        if (static_cast<int>(digitsText.size()) < exponent + 1)
            digitsText.append(exponent + 1 - digitsText.size(), '0');
        pointAt = exponent + 1;
    } else {
        // A negative exponent prepends -exponent zeros with the point after the first. For
        // example, 1.23e-2 becomes 0123... read as 0.0123.
        digitsText = std::string(static_cast<size_t>(-exponent), '0') + mantissa;
        pointAt = 1;
    }
    // Digits before the point plus the requested decimals; missing decimals are padded with zeros.
    const int keep = pointAt + digits;
    if (static_cast<int>(digitsText.size()) < keep)
        digitsText.append(keep - digitsText.size(), '0');
    // Rounds up when the first dropped digit is 5 or more. Since the magnitude is rounded, halves
    // go away from zero. For example, 1.005 at 2 digits: 1005000..., keep 3, dropped digit 5, so
    // 100 becomes 101, giving 1.01.
    bool roundUp =
        static_cast<int>(digitsText.size()) > keep && digitsText[static_cast<size_t>(keep)] >= '5';
    digitsText.resize(static_cast<size_t>(keep));
    if (roundUp) {
        // The carry turns trailing 9s into 0s. When every digit is 9, a 1 is prepended and the
        // point moves: 9.96 at 1 digit gives 99 then 100, read as 10.0.
        int i = keep - 1;
        while (i >= 0 && digitsText[static_cast<size_t>(i)] == '9')
            digitsText[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++digitsText[static_cast<size_t>(i)];
        } else {
            digitsText.insert(digitsText.begin(), '1');
            ++pointAt;
        }
    }
    std::string integerPart = digitsText.substr(0, static_cast<size_t>(pointAt));
    while (integerPart.size() > 1 && integerPart[0] == '0') integerPart.erase(0, 1);
    std::string out = integerPart;
    if (digits > 0) out += '.' + digitsText.substr(static_cast<size_t>(pointAt));
    // A result that rounds to zero gets no minus sign, so -0.001 at 2 digits gives 0.00.
    const bool zero = out.find_first_not_of("0.") == std::string::npos;
    if (value < 0 && !zero) out.insert(out.begin(), '-');
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

// Start counts from 1, and a start below 1 counts as 1. A negative length or a start past the end
// gives empty text. For example, "abcdef" from 3 with length 10 gives "cdef".
QString strCopy(const QString& s, long long start, long long length) {
    if (length < 0) return {};
    if (start < 1) start = 1;
    if (start > s.size()) return {};
    return s.mid(static_cast<qsizetype>(start - 1),
                 static_cast<qsizetype>(std::min<long long>(length, s.size())));
}

// Unchanged for a start outside 1..size or a length of 0 or less. For example, "abcdef" from 2
// with length 2 gives "adef".
QString strDelete(QString s, long long start, long long length) {
    if (start < 1 || start > s.size() || length <= 0) return s;
    s.remove(static_cast<qsizetype>(start - 1),
             static_cast<qsizetype>(std::min<long long>(length, s.size())));
    return s;
}

// Built piece by piece up to the text limit, so that inserting a long text
// into itself never makes a text longer than a script may hold.
QString strInsert(const QString& source, const QString& target, long long start) {
    if (start < 1) start = 1;
    // A start past the end appends: "ab" at 9 becomes position 3.
    if (start > target.size()) start = target.size() + 1;
    const QStringView pieces[] = {QStringView(target).left(static_cast<qsizetype>(start - 1)),
                                  source,
                                  QStringView(target).mid(static_cast<qsizetype>(start - 1))};
    QString out;
    out.reserve(std::min(kMaxScriptTextLength, source.size() + target.size()));
    for (QStringView piece : pieces)
        out += piece.left(std::max<qsizetype>(0, kMaxScriptTextLength - out.size()));
    return out;
}

// The value of the function `name`; false for an unknown name.
bool compute(ScriptRun& run, const QString& name, QString& v) {
    auto text = [&](const char16_t* p) { return run.ParamText(QStringView(p)); };
    // Missing or non-numeric Number parameters count as 0 through the default.
    auto number = [&](const char16_t* p) { return run.ParamNumber(QStringView(p), 0); };
    auto integer = [&](const char16_t* p) { return run.ParamInteger(QStringView(p)); };
    auto num = [](double d) { return NumberToText(d); };
    const ScriptEnvironment& env = run.env();
    const std::optional<ScriptFunction> found = FunctionOf(name);
    // An unknown name leaves `v` untouched and assigns nothing.
    if (!found) return false;
    const ScriptFunction fn = *found;

    switch (fn) {
        case ScriptFunction::Assign: {
            v = text(u"Source");
            break;
        }
        case ScriptFunction::DateCreate: {
            const int y = integer(u"Year"), m = integer(u"Month"), d = integer(u"Day");
            const bool possible = y >= 1 && y <= 9999 && IsValidDate(y, m, d);
            // Years outside 1..9999 are refused before IsValidDate is asked. An impossible date
            // gives the environment's current date instead.
            v = integerText(possible ? EncodeDate(y, m, d) : env.date.date);
            break;
        }
        case ScriptFunction::DateFormat: {
            // The date number is truncated to a whole day before formatting.
            v = FormatDate(text(u"Format"), dayOf(number(u"Date")), env.dateNames());
            break;
        }
        case ScriptFunction::DateIncrement: {
            const double moved =
                dateIncrement(number(u"Date"), integer(u"Increment"), text(u"Type"));
            // A fraction left by Day or Week rounds half to even, so x.5 goes to the even
            // neighbour.
            v = integerText(RoundHalfEven(moved));
            break;
        }
        case ScriptFunction::DateMonthDays: {
            v = integerText(DaysInMonth(integer(u"Month"), integer(u"Year")));
            break;
        }
        case ScriptFunction::DateYearDays: {
            v = integerText(IsLeapYear(integer(u"Year")) ? 366 : 365);
            break;
        }
        case ScriptFunction::EventCount: {
            v = integerText(
                static_cast<long long>(env.events.EventsOn(dayOf(number(u"Date"))).size()));
            break;
        }
        case ScriptFunction::EventExtract: {
            const DaySerial date = dayOf(number(u"Date"));
            const auto list = env.events.EventsOn(date);
            const long long index = integer(u"Index");
            const QString item = text(u"Item");
            v.clear();
            // Index counts from 1. An out-of-range Index or an unknown Item gives the empty text.
            if (index >= 1 && index <= static_cast<long long>(list.size())) {
                const TEventRec& event = *list[static_cast<size_t>(index - 1)];
                if (item == QLatin1String("Caption"))
                    v = EventDisplayTexts(event, date).caption;
                else if (item == QLatin1String("Time"))
                    v = EventDisplayTexts(event, date).time;
                else if (item == QLatin1String("Image"))
                    v = event.Image;
            }
            break;
        }
        case ScriptFunction::EventLoad: {
            // Selects the named files for later event functions and stores whether that succeeded
            // as a boolean text.
            v = BoolToText(env.events.SelectEventFiles(text(u"EventFiles")));
            break;
        }
        case ScriptFunction::NumAdd: {
            v = num(number(u"Number1") + number(u"Number2"));
            break;
        }
        case ScriptFunction::NumSubtract: {
            v = num(number(u"Number1") - number(u"Number2"));
            break;
        }
        case ScriptFunction::NumMultiply: {
            v = num(number(u"Number1") * number(u"Number2"));
            break;
        }
        case ScriptFunction::NumDivide: {
            const double b = number(u"Number2");
            // Dividing by zero gives 0 instead of an infinity.
            v = num(b == 0 ? 0 : number(u"Number1") / b);
            break;
        }
        case ScriptFunction::NumModulo: {
            const long long a = integer(u"Number1"), b = integer(u"Number2");
            v = integerText(b == 0 ? 0 : a % b);  // C++ remainder truncates toward zero
            break;
        }
        case ScriptFunction::NumRound: {
            // A negative Digits counts as 0.
            v = roundFixed(number(u"Number"), std::max(0, static_cast<int>(integer(u"Digits"))));
            break;
        }
        case ScriptFunction::StrAppend: {
            // Only as much of String2 as fits, so a text that appends itself in a
            // loop costs no more than the limit once it has reached it.
            v = text(u"String1");
            if (v.size() < kMaxScriptTextLength)
                v += QStringView(text(u"String2")).left(kMaxScriptTextLength - v.size());
            break;
        }
        case ScriptFunction::StrCapital: {
            v = text(u"String");
            // Only the first character is uppercased; the rest stays as given.
            if (!v.isEmpty()) v[0] = v[0].toUpper();
            break;
        }
        case ScriptFunction::StrCopy: {
            v = strCopy(text(u"String"), integer(u"Start"), integer(u"Length"));
            break;
        }
        case ScriptFunction::StrDelete: {
            v = strDelete(text(u"String"), integer(u"Start"), integer(u"Length"));
            break;
        }
        case ScriptFunction::StrInsert: {
            v = strInsert(text(u"Source"), text(u"Target"), integer(u"Start"));
            break;
        }
        case ScriptFunction::StrLength: {
            v = integerText(text(u"String").size());
            break;
        }
        case ScriptFunction::StrLower: {
            v = text(u"String").toLower();
            break;
        }
        case ScriptFunction::StrPosition: {
            const QString match = text(u"Match");
            // indexOf gives -1 when there is no match, so +1 yields 0 for not found and positions
            // from 1 otherwise. An empty Match gives 0 rather than 1.
            v = integerText(match.isEmpty() ? 0 : text(u"String").indexOf(match) + 1);
            break;
        }
        case ScriptFunction::StrUpper: {
            v = text(u"String").toUpper();
            break;
        }
    }
    return true;
}

}  // namespace

// Does nothing when disabled or when the name is not a function. Otherwise it stores the computed
// text in the variable named by the raw Result parameter.
void ExecuteFunction(ScriptRun& run) {
    if (!run.ParamBoolean(u"Enabled")) return;
    const QString name = run.ParamText(u"Name");
    QString value;
    if (!compute(run, name, value)) return;
    run.AssignVariable(run.rawParam(u"Result"), value);
}

}  // namespace dw
