/*
 * Holds the fixed parameter layout of every component type and every script function, and turns
 * those layouts into the ItemRows that new and edited items show. Component layouts are static
 * SchemaRow arrays, reached through kSchemas by exact type name. Function arguments live in a
 * vector built on first use, searched linearly by FindFunction or through a hash by FunctionOf.
 * NewItemRows gives a layout with its defaults. EditItemRows takes the same layout, reorders one
 * HourCal pair, and fills each non-group row from the item's stored parameters. A Function item
 * has no fixed rows: its rows are the named function's arguments, placed between Name/Result and
 * Enabled/Label/Remark.
 */
#include "document/ComponentSchemas.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <span>

#include "core/MessageSink.h"

namespace dw {

namespace {

// One row of a schema: group membership, kind, name, default value.
struct SchemaRow {
    // True for a row that sits under the nearest Group row above it. For example, in kMonthCalRows
    // the rows Month, MonthOffset and Year follow the Date group. Group rows themselves are false
    // and carry an empty default.
    bool sub;
    ParamKind kind;
    // Latin-1 text, matched case-sensitively against parameter names read from files and items.
    const char* name;
    // The default a new item gets. An empty string means the parameter starts blank, as
    // ShadowColor and FillColor do.
    const char* value;
};

// The schemas, row for row. These names are the vocabulary of calendar files
// and of the renderers: a changed letter makes old files lose the parameter.
// clang-format off
// Text
const SchemaRow kTextRows[] = {
    {false, ParamKind::Text, "Angle", "0"},
    {false, ParamKind::Text, "Caption", "Caption"},
    {false, ParamKind::Text, "CharWidth", "0"},
    {false, ParamKind::Color, "Color", "0.0.0"},
    {false, ParamKind::Enabled, "Enabled", "Yes"},
    {false, ParamKind::FontName, "Font", "Arial"},
    {false, ParamKind::Text, "Height", "5"},
    {false, ParamKind::Label, "Label", ""},
    {false, ParamKind::Text, "Left", "50"},
    {false, ParamKind::Origin, "Origin", "Center"},
    {false, ParamKind::Remark, "Remark", ""},
    {false, ParamKind::Color, "ShadowColor", ""},
    {false, ParamKind::FontStyle, "Style", "None"},
    {false, ParamKind::Text, "Top", "50"},
};
// Line
const SchemaRow kLineRows[] = {
    {false, ParamKind::Color, "Color", "0.0.0"},
    {false, ParamKind::Enabled, "Enabled", "Yes"},
    {false, ParamKind::Label, "Label", ""},
    {false, ParamKind::Remark, "Remark", ""},
    {false, ParamKind::Text, "Width", "0"},
    {false, ParamKind::Text, "X1", "10"},
    {false, ParamKind::Text, "X2", "90"},
    {false, ParamKind::Text, "Y1", "10"},
    {false, ParamKind::Text, "Y2", "90"},
};
// Rectangle
const SchemaRow kRectangleRows[] = {
    {false, ParamKind::Text, "CornerRadius", "0"},
    {false, ParamKind::Enabled, "Enabled", "Yes"},
    {false, ParamKind::Color, "FillColor", ""},
    {false, ParamKind::Text, "Height", "50"},
    {false, ParamKind::Label, "Label", ""},
    {false, ParamKind::Text, "Left", "50"},
    {false, ParamKind::Color, "LineColor", "0.0.0"},
    {false, ParamKind::Text, "LineWidth", "0"},
    {false, ParamKind::Origin, "Origin", "Center"},
    {false, ParamKind::Remark, "Remark", ""},
    {false, ParamKind::Boolean, "Square", "No"},
    {false, ParamKind::Text, "Top", "50"},
    {false, ParamKind::Text, "Width", "50"},
};
// Ellipse
const SchemaRow kEllipseRows[] = {
    {false, ParamKind::Boolean, "Circle", "No"},
    {false, ParamKind::Enabled, "Enabled", "Yes"},
    {false, ParamKind::Color, "FillColor", ""},
    {false, ParamKind::Text, "Height", "50"},
    {false, ParamKind::Label, "Label", ""},
    {false, ParamKind::Text, "Left", "50"},
    {false, ParamKind::Color, "LineColor", "0.0.0"},
    {false, ParamKind::Text, "LineWidth", "0"},
    {false, ParamKind::Origin, "Origin", "Center"},
    {false, ParamKind::Remark, "Remark", ""},
    {false, ParamKind::Text, "Top", "50"},
    {false, ParamKind::Text, "Width", "50"},
};
// Image
const SchemaRow kImageRows[] = {
    {false, ParamKind::Enabled, "Enabled", "Yes"},
    {false, ParamKind::Text, "Fade", "0"},
    {false, ParamKind::Image, "File", ""},
    {false, ParamKind::Color, "FrameColor", ""},
    {false, ParamKind::Text, "FrameWidth", "0"},
    {false, ParamKind::Boolean, "Gray", "No"},
    {false, ParamKind::Text, "Height", "50"},
    {false, ParamKind::Label, "Label", ""},
    {false, ParamKind::Text, "Left", "50"},
    {false, ParamKind::Origin, "Origin", "Center"},
    {false, ParamKind::Remark, "Remark", ""},
    {false, ParamKind::Color, "ShadowColor", ""},
    {false, ParamKind::Boolean, "Stretch", "No"},
    {false, ParamKind::Text, "Top", "50"},
    {false, ParamKind::Text, "Width", "50"},
};
// MonthCal
const SchemaRow kMonthCalRows[] = {
    {false, ParamKind::Group, "Date", ""},
    {true, ParamKind::Text, "Month", "[$current_month]"},
    {true, ParamKind::Text, "MonthOffset", "0"},
    {true, ParamKind::Text, "Year", "[$current_year]"},
    {false, ParamKind::Group, "DayColors", ""},
    {true, ParamKind::Color, "PreDayColor", ""},
    {true, ParamKind::Color, "PostDayColor", ""},
    {true, ParamKind::Color, "SunColor", "0.0.0"},
    {true, ParamKind::Color, "MonColor", "0.0.0"},
    {true, ParamKind::Color, "TueColor", "0.0.0"},
    {true, ParamKind::Color, "WedColor", "0.0.0"},
    {true, ParamKind::Color, "ThuColor", "0.0.0"},
    {true, ParamKind::Color, "FriColor", "0.0.0"},
    {true, ParamKind::Color, "SatColor", "0.0.0"},
    {true, ParamKind::Boolean, "UseEventColor", "No"},
    {false, ParamKind::Group, "DayOfYear", ""},
    {true, ParamKind::Color, "DoyColor", ""},
    {true, ParamKind::FontName, "DoyFont", "Arial"},
    {true, ParamKind::Text, "DoyHeight", "2"},
    {true, ParamKind::Boolean, "DoyRemaining", "No"},
    {true, ParamKind::FontStyle, "DoyStyle", "None"},
    {false, ParamKind::Group, "DayText", ""},
    {true, ParamKind::Origin, "CellOrigin", "Top Left"},
    {true, ParamKind::Text, "CharWidth", "0"},
    {true, ParamKind::FontName, "TextFont", "Arial"},
    {true, ParamKind::Text, "TextHeight", "4"},
    {true, ParamKind::FontStyle, "TextStyle", "None"},
    {false, ParamKind::Group, "DowHeader", ""},
    {true, ParamKind::Text, "DowCharWidth", "0"},
    {true, ParamKind::Text, "DowNameLength", "3"},
    {true, ParamKind::Color, "DowTextColor", "0.0.0"},
    {true, ParamKind::FontName, "DowTextFont", "Arial"},
    {true, ParamKind::Text, "DowTextHeight", "3"},
    {true, ParamKind::FontStyle, "DowTextStyle", "None"},
    {true, ParamKind::Color, "HeaderFillColor", "255.255.225"},
    {true, ParamKind::Color, "HeaderFrameColor", "0.0.0"},
    {true, ParamKind::Text, "HeaderHeight", "4"},
    {true, ParamKind::Color, "HeaderLineColor", "0.0.0"},
    {false, ParamKind::Enabled, "Enabled", "Yes"},
    {false, ParamKind::Group, "Events", ""},
    {true, ParamKind::VAlign, "EventAlign", "Middle"},
    {true, ParamKind::Color, "EventColor", "0.0.0"},
    {true, ParamKind::Events, "EventFiles", ""},
    {true, ParamKind::FontName, "EventFont", "Arial"},
    {true, ParamKind::Text, "EventHeight", "2"},
    {true, ParamKind::Boolean, "EventIcons", "Yes"},
    {true, ParamKind::Text, "EventIconHeight", "4.75"},
    {true, ParamKind::FontStyle, "EventStyle", "None"},
    {true, ParamKind::Boolean, "EventWrap", "Yes"},
    {false, ParamKind::Color, "FillColor", ""},
    {false, ParamKind::Boolean, "Force6Rows", "No"},
    {false, ParamKind::Text, "Height", "90"},
    {false, ParamKind::Label, "Label", ""},
    {false, ParamKind::Text, "Left", "50"},
    {false, ParamKind::Group, "Lines", ""},
    {true, ParamKind::Color, "FrameColor", "0.0.0"},
    {true, ParamKind::Text, "FrameWidth", "0"},
    {true, ParamKind::Color, "LineColor", "0.0.0"},
    {true, ParamKind::Text, "LineWidth", "0"},
    {false, ParamKind::Group, "MiniMonths", ""},
    {true, ParamKind::FontName, "MiniMonthFont", "Arial"},
    {true, ParamKind::Color, "PreMonthColor", "0.0.0"},
    {true, ParamKind::Color, "PostMonthColor", "0.0.0"},
    {false, ParamKind::Origin, "Origin", "Center"},
    {false, ParamKind::Remark, "Remark", ""},
    {false, ParamKind::Color, "ShadowColor", ""},
    {false, ParamKind::Text, "Top", "50"},
    {false, ParamKind::Text, "Width", "90"},
};
// YearCal
const SchemaRow kYearCalRows[] = {
    {false, ParamKind::Group, "DayColors", ""},
    {true, ParamKind::Color, "SunColor", "0.0.0"},
    {true, ParamKind::Color, "MonColor", "0.0.0"},
    {true, ParamKind::Color, "TueColor", "0.0.0"},
    {true, ParamKind::Color, "WedColor", "0.0.0"},
    {true, ParamKind::Color, "ThuColor", "0.0.0"},
    {true, ParamKind::Color, "FriColor", "0.0.0"},
    {true, ParamKind::Color, "SatColor", "0.0.0"},
    {false, ParamKind::Color, "DowColor", "0.0.0"},
    {false, ParamKind::Enabled, "Enabled", "Yes"},
    {false, ParamKind::Color, "EventColor", "0.0.0"},
    {false, ParamKind::Events, "EventFiles", ""},
    {false, ParamKind::Color, "FillColor", "255.255.255"},
    {false, ParamKind::FontName, "Font", "Arial"},
    {false, ParamKind::Color, "FrameColor", "0.0.0"},
    {false, ParamKind::Text, "FrameWidth", "0"},
    {false, ParamKind::Group, "Grouping", ""},
    {true, ParamKind::Text, "GroupCount", "3"},
    {true, ParamKind::Text, "GroupHorzInc", "0"},
    {true, ParamKind::Text, "GroupVertInc", "24"},
    {true, ParamKind::Text, "MonthHorzInc", "31.5"},
    {true, ParamKind::Text, "MonthVertInc", "0"},
    {false, ParamKind::Label, "Label", ""},
    {false, ParamKind::Color, "MonthColor", "0.0.0"},
    {false, ParamKind::Text, "MonthHeight", "20"},
    {false, ParamKind::Origin, "MonthOrigin", "Top Left"},
    {false, ParamKind::Text, "MonthWidth", "27"},
    {false, ParamKind::Remark, "Remark", ""},
    {false, ParamKind::Color, "ShadowColor", "192.192.192"},
    {false, ParamKind::Text, "StartLeft", "5"},
    {false, ParamKind::Text, "StartTop", "5"},
    {false, ParamKind::Text, "Year", "[$current_year]"},
    {false, ParamKind::Text, "YearOffset", "0"},
};
// WeekCal
const SchemaRow kWeekCalRows[] = {
    {false, ParamKind::Text, "Date", "[$current_date]"},
    {false, ParamKind::Text, "DateOffset", "0"},
    {false, ParamKind::Group, "DayText", ""},
    {true, ParamKind::Boolean, "DayCentered", "No"},
    {true, ParamKind::Text, "DayCharWidth", "0"},
    {true, ParamKind::Text, "DayFormat", "dd"},
    {true, ParamKind::Text, "DayFormatNew", "m3 dd"},
    {true, ParamKind::Color, "DayTextColor", "0.0.0"},
    {true, ParamKind::FontName, "DayTextFont", "Arial"},
    {true, ParamKind::Text, "DayTextHeight", "2"},
    {true, ParamKind::FontStyle, "DayTextStyle", "None"},
    {false, ParamKind::Text, "DaysPerWeek", "7"},
    {false, ParamKind::Enabled, "Enabled", "Yes"},
    {false, ParamKind::Group, "Events", ""},
    {true, ParamKind::VAlign, "EventAlign", "Middle"},
    {true, ParamKind::Color, "EventColor", "0.0.0"},
    {true, ParamKind::Events, "EventFiles", ""},
    {true, ParamKind::FontName, "EventFont", "Arial"},
    {true, ParamKind::Text, "EventHeight", "2"},
    {true, ParamKind::Boolean, "EventIcons", "Yes"},
    {true, ParamKind::Text, "EventIconHeight", "2"},
    {true, ParamKind::FontStyle, "EventStyle", "None"},
    {true, ParamKind::Boolean, "EventWrap", "Yes"},
    {false, ParamKind::Boolean, "FillByMonth", "No"},
    {false, ParamKind::Color, "FillColor1", "255.255.255"},
    {false, ParamKind::Color, "FillColor2", "225.225.225"},
    {false, ParamKind::Group, "Header", ""},
    {true, ParamKind::Text, "DowNameLength", "0"},
    {true, ParamKind::Text, "HeaderCharWidth", "0"},
    {true, ParamKind::Color, "HeaderFillColor", "255.255.225"},
    {true, ParamKind::Text, "HeaderHeight", "3"},
    {true, ParamKind::Color, "HeaderTextColor", "0.0.0"},
    {true, ParamKind::FontName, "HeaderTextFont", "Arial"},
    {true, ParamKind::Text, "HeaderTextHeight", "2"},
    {true, ParamKind::FontStyle, "HeaderTextStyle", "None"},
    {true, ParamKind::Text, "HeaderWidth", "4"},
    {false, ParamKind::Text, "Height", "90"},
    {false, ParamKind::Label, "Label", ""},
    {false, ParamKind::Text, "Left", "50"},
    {false, ParamKind::Group, "Lines", ""},
    {true, ParamKind::Color, "FrameColor", "0.0.0"},
    {true, ParamKind::Text, "FrameWidth", "0"},
    {true, ParamKind::Color, "LineColor", "0.0.0"},
    {true, ParamKind::Text, "LineWidth", "0"},
    {false, ParamKind::Origin, "Origin", "Center"},
    {false, ParamKind::Remark, "Remark", ""},
    {false, ParamKind::Color, "ShadowColor", ""},
    {false, ParamKind::Text, "SkipFirstDays", "0"},
    {false, ParamKind::Text, "SkipLastDays", "0"},
    {false, ParamKind::Text, "Top", "50"},
    {false, ParamKind::Text, "WeekHeader", "Wk"},
    {false, ParamKind::Text, "Weeks", "10"},
    {false, ParamKind::Text, "WeekStart", "1"},
    {false, ParamKind::Text, "Width", "90"},
};
// DayCal
const SchemaRow kDayCalRows[] = {
    {false, ParamKind::Text, "Date", "[$current_date]"},
    {false, ParamKind::Text, "DateOffset", "0"},
    {false, ParamKind::Text, "DayColWidth", "16"},
    {false, ParamKind::Group, "DayText1", ""},
    {true, ParamKind::Text, "DayCharWidth1", "0"},
    {true, ParamKind::Color, "DayColor1", "0.0.0"},
    {true, ParamKind::Text, "DayFormat1", "dd"},
    {true, ParamKind::Text, "DayHeight1", "7"},
    {true, ParamKind::FontStyle, "DayStyle1", "None"},
    {false, ParamKind::Group, "DayText2", ""},
    {true, ParamKind::Text, "DayCharWidth2", "0"},
    {true, ParamKind::Color, "DayColor2", "0.0.0"},
    {true, ParamKind::Text, "DayFormat2", "w3"},
    {true, ParamKind::Text, "DayHeight2", "3"},
    {true, ParamKind::FontStyle, "DayStyle2", "None"},
    {false, ParamKind::FontName, "DayTextFont", "Arial"},
    {false, ParamKind::Enabled, "Enabled", "Yes"},
    {false, ParamKind::Group, "Events", ""},
    {true, ParamKind::VAlign, "EventAlign", "Middle"},
    {true, ParamKind::Color, "EventColor", "0.0.0"},
    {true, ParamKind::Events, "EventFiles", ""},
    {true, ParamKind::FontName, "EventFont", "Arial"},
    {true, ParamKind::Text, "EventHeight", "2"},
    {true, ParamKind::Boolean, "EventIcons", "Yes"},
    {true, ParamKind::Text, "EventIconHeight", "4"},
    {true, ParamKind::FontStyle, "EventStyle", "None"},
    {true, ParamKind::Boolean, "EventWrap", "Yes"},
    {false, ParamKind::Color, "FillColor1", "255.255.255"},
    {false, ParamKind::Color, "FillColor2", "225.225.225"},
    {false, ParamKind::Color, "HeaderColor", "255.255.225"},
    {false, ParamKind::Text, "Height", "90"},
    {false, ParamKind::Label, "Label", ""},
    {false, ParamKind::Text, "Left", "50"},
    {false, ParamKind::Group, "Lines", ""},
    {true, ParamKind::Color, "FrameColor", "0.0.0"},
    {true, ParamKind::Text, "FrameWidth", "0"},
    {true, ParamKind::Color, "LineColor", "0.0.0"},
    {true, ParamKind::Text, "LineWidth", "0"},
    {false, ParamKind::Origin, "Origin", "Center"},
    {false, ParamKind::Remark, "Remark", ""},
    {false, ParamKind::Color, "ShadowColor", ""},
    {false, ParamKind::Text, "Top", "50"},
    {false, ParamKind::Text, "TotalDays", "5"},
    {false, ParamKind::Text, "Width", "90"},
};
// HourCal
const SchemaRow kHourCalRows[] = {
    {false, ParamKind::Text, "Date", "[$current_date]"},
    {false, ParamKind::Text, "DateFormat", "w3-dd"},
    {false, ParamKind::Text, "DateOffset", "0"},
    {false, ParamKind::Text, "DateRowHeight", "4"},
    {false, ParamKind::Enabled, "Enabled", "Yes"},
    {false, ParamKind::Group, "Events", ""},
    {true, ParamKind::Color, "EventColor", "0.0.0"},
    {true, ParamKind::Events, "EventFiles", ""},
    {true, ParamKind::FontName, "EventFont", "Arial"},
    {true, ParamKind::Text, "EventHeight", "1.5"},
    {true, ParamKind::FontStyle, "EventStyle", "None"},
    {true, ParamKind::Boolean, "EventWrap", "Yes"},
    {false, ParamKind::Color, "FillColor1", "255.255.255"},
    {false, ParamKind::Color, "FillColor2", "225.225.225"},
    {false, ParamKind::Color, "HeaderColor", "255.255.225"},
    {false, ParamKind::Text, "Height", "90"},
    {false, ParamKind::Group, "HourColumn", ""},
    {true, ParamKind::Boolean, "24HourFormat", "No"},
    {true, ParamKind::Text, "HourColWidth", "16"},
    {true, ParamKind::Text, "MinuteInc", "15"},
    {true, ParamKind::Text, "StartHour", "8"},
    {true, ParamKind::Text, "TotalHours", "8"},
    {false, ParamKind::Label, "Label", ""},
    {false, ParamKind::Text, "Left", "50"},
    {false, ParamKind::Group, "Lines", ""},
    {true, ParamKind::Color, "FrameColor", "0.0.0"},
    {true, ParamKind::Text, "FrameWidth", "0"},
    {true, ParamKind::Color, "LineColor", "0.0.0"},
    {true, ParamKind::Text, "LineWidth", "0"},
    {false, ParamKind::Origin, "Origin", "Center"},
    {false, ParamKind::Remark, "Remark", ""},
    {false, ParamKind::Color, "ShadowColor", ""},
    {false, ParamKind::Color, "TextColor", "0.0.0"},
    {false, ParamKind::FontName, "TextFont", "Arial"},
    {false, ParamKind::Text, "TextHeight", "3"},
    {false, ParamKind::FontStyle, "TextStyle", "None"},
    {false, ParamKind::Text, "Top", "50"},
    {false, ParamKind::Text, "TotalDays", "5"},
    {false, ParamKind::Text, "Width", "90"},
};
// Jump
const SchemaRow kJumpRows[] = {
    {false, ParamKind::Text, "Target", ""},
    {false, ParamKind::Boolean, "Conditional", "No"},
    {false, ParamKind::Enabled, "Enabled", "Yes"},
    {false, ParamKind::Text, "Value1", ""},
    {false, ParamKind::Text, "Test", "equal to"},
    {false, ParamKind::Text, "Value2", ""},
    {false, ParamKind::Text, "Type", "Numbers"},
    {false, ParamKind::Text, "Label", ""},
    {false, ParamKind::Text, "Remark", ""},
};
// clang-format on

struct Schema {
    // The component type name as it appears in item records. FindSchema compares it exactly, so
    // case matters.
    const char* type;
    // An empty span marks a type whose rows are built per function rather than taken from a table.
    // Only "Function" has one.
    std::span<const SchemaRow> rows;
};

// In the order the editor offers the types. Function has no fixed rows.
const Schema kSchemas[] = {
    {"Jump", kJumpRows},         {"Function", {}},
    {"Text", kTextRows},         {"Image", kImageRows},
    {"Line", kLineRows},         {"Rectangle", kRectangleRows},
    {"Ellipse", kEllipseRows},   {"HourCal", kHourCalRows},
    {"DayCal", kDayCalRows},     {"WeekCal", kWeekCalRows},
    {"MonthCal", kMonthCalRows}, {"YearCal", kYearCalRows},
};

// Linear search over twelve entries, comparing exactly. It returns nullptr for any unknown or
// differently cased type, and callers turn that into std::nullopt.
const Schema* FindSchema(QStringView type) {
    for (const Schema& schema : kSchemas)
        if (type == QLatin1String(schema.type)) return &schema;
    return nullptr;
}

// A function's own arguments: kind, name, default value.
struct Argument {
    // The kind that editors use for the argument's row. Most are Param, with DateType and Events
    // used for the choice-style arguments.
    ParamKind kind;
    const char* name;
    const char* value;
};

struct FunctionSchema {
    // The enum value that FunctionOf hands back, so callers can dispatch without comparing names.
    ScriptFunction id;
    const char* name;
    // The order here is the order of the argument rows between Result and Enabled.
    std::vector<Argument> arguments;
};

const std::vector<FunctionSchema>& FunctionSchemas() {
    // The vector is built once, on the first call, as a function-local static. Its order sets the
    // order of FunctionNames, and Assign comes first.
    static const std::vector<FunctionSchema> functions = {
        {ScriptFunction::Assign, "Assign", {{ParamKind::Param, "Source", ""}}},
        {ScriptFunction::DateCreate,
         "DateCreate",
         {{ParamKind::Param, "Year", "[$current_year]"},
          {ParamKind::Param, "Month", "[$current_month]"},
          {ParamKind::Param, "Day", "[$current_day]"}}},
        {ScriptFunction::DateFormat,
         "DateFormat",
         {{ParamKind::Param, "Date", "[$current_date]"},
          {ParamKind::Param, "Format", "mm dd, yy"}}},
        {ScriptFunction::DateIncrement,
         "DateIncrement",
         {{ParamKind::Param, "Date", "[$current_date]"},
          {ParamKind::Param, "Increment", "0"},
          {ParamKind::DateType, "Type", "Year"}}},
        {ScriptFunction::DateMonthDays,
         "DateMonthDays",
         {{ParamKind::Param, "Year", "[$current_year]"},
          {ParamKind::Param, "Month", "[$current_month]"}}},
        {ScriptFunction::DateYearDays,
         "DateYearDays",
         {{ParamKind::Param, "Year", "[$current_year]"}}},
        {ScriptFunction::EventCount, "EventCount", {{ParamKind::Param, "Date", "[$current_date]"}}},
        {ScriptFunction::EventExtract,
         "EventExtract",
         {{ParamKind::Param, "Date", "[$current_date]"},
          {ParamKind::Events, "Item", "Caption"},
          {ParamKind::Param, "Index", ""}}},
        {ScriptFunction::EventLoad, "EventLoad", {{ParamKind::Param, "EventFiles", ""}}},
        {ScriptFunction::NumAdd,
         "NumAdd",
         {{ParamKind::Param, "Number1", ""}, {ParamKind::Param, "Number2", ""}}},
        {ScriptFunction::NumDivide,
         "NumDivide",
         {{ParamKind::Param, "Number1", ""}, {ParamKind::Param, "Number2", ""}}},
        {ScriptFunction::NumModulo,
         "NumModulo",
         {{ParamKind::Param, "Number1", ""}, {ParamKind::Param, "Number2", ""}}},
        {ScriptFunction::NumMultiply,
         "NumMultiply",
         {{ParamKind::Param, "Number1", ""}, {ParamKind::Param, "Number2", ""}}},
        {ScriptFunction::NumRound,
         "NumRound",
         {{ParamKind::Param, "Number", ""}, {ParamKind::Param, "Digits", ""}}},
        {ScriptFunction::NumSubtract,
         "NumSubtract",
         {{ParamKind::Param, "Number1", ""}, {ParamKind::Param, "Number2", ""}}},
        {ScriptFunction::StrAppend,
         "StrAppend",
         {{ParamKind::Param, "String1", ""}, {ParamKind::Param, "String2", ""}}},
        {ScriptFunction::StrCapital, "StrCapital", {{ParamKind::Param, "String", ""}}},
        {ScriptFunction::StrCopy,
         "StrCopy",
         {{ParamKind::Param, "String", ""},
          {ParamKind::Param, "Start", ""},
          {ParamKind::Param, "Length", ""}}},
        {ScriptFunction::StrDelete,
         "StrDelete",
         {{ParamKind::Param, "String", ""},
          {ParamKind::Param, "Start", ""},
          {ParamKind::Param, "Length", ""}}},
        {ScriptFunction::StrInsert,
         "StrInsert",
         {{ParamKind::Param, "Source", ""},
          {ParamKind::Param, "Target", ""},
          {ParamKind::Param, "Start", ""}}},
        {ScriptFunction::StrLength, "StrLength", {{ParamKind::Param, "String", ""}}},
        {ScriptFunction::StrLower, "StrLower", {{ParamKind::Param, "String", ""}}},
        {ScriptFunction::StrPosition,
         "StrPosition",
         {{ParamKind::Param, "String", ""}, {ParamKind::Param, "Match", ""}}},
        {ScriptFunction::StrUpper, "StrUpper", {{ParamKind::Param, "String", ""}}},
    };
    return functions;
}

// A linear, exact-match lookup used when building rows. An unknown name gives nullptr, which
// FunctionRows treats as a function with no arguments.
const FunctionSchema* FindFunction(QStringView name) {
    for (const FunctionSchema& function : FunctionSchemas())
        if (name == QLatin1String(function.name)) return &function;
    return nullptr;
}

TParamRec Row(bool sub, ParamKind kind, const char* name, const char* value) {
    // Both strings are widened from Latin-1, so only plain Latin-1 text belongs in the tables.
    return {sub, kind, QString::fromLatin1(name), QString::fromLatin1(value)};
}

// Name, Result, the arguments of `function` (none when it is null), Enabled,
// Label, Remark, with the defaults of a new item.
ItemRows FunctionRows(const QString& name, const FunctionSchema* function) {
    // Worked example: for DateIncrement the rows are Name, Result, Date, Increment, Type, Enabled,
    // Label and Remark, eight in all. Result, Enabled, Label and Remark are fixed around the
    // arguments.
    ItemRows rows;
    // The Name row takes the caller's text as it is, not a schema default. An edited function
    // whose name is unknown therefore still shows its stored name.
    rows.push_back({false, ParamKind::Text, QStringLiteral("Name"), name});
    rows.push_back(Row(false, ParamKind::Result, "Result", ""));
    if (function)
        for (const Argument& arg : function->arguments)
            rows.push_back(Row(false, arg.kind, arg.name, arg.value));
    rows.push_back(Row(false, ParamKind::Enabled, "Enabled", "Yes"));
    rows.push_back(Row(false, ParamKind::Label, "Label", ""));
    rows.push_back(Row(false, ParamKind::Remark, "Remark", ""));
    return rows;
}

// The rows of a schema with their defaults.
ItemRows SchemaRows(const Schema& schema) {
    // Reserving the row count first means the loop appends without regrowth.
    ItemRows rows;
    rows.reserve(schema.rows.size());
    for (const SchemaRow& r : schema.rows) rows.push_back(Row(r.sub, r.kind, r.name, r.value));
    return rows;
}

// Editing lists one HourCal parameter elsewhere than creating does:
// TextHeight comes before TextFont.
void ApplyEditOrder(QStringView type, ItemRows& rows) {
    // Every other type keeps its table order, both when created and when edited.
    if (type != QLatin1String("HourCal")) return;
    auto named = [&rows](const char* name) {
        return std::find_if(rows.begin(), rows.end(), [name](const TParamRec& row) {
            return row.pname == QLatin1String(name);
        });
    };
    // Both names occur in kHourCalRows, so each search finds a real row there.
    auto font = named("TextFont");
    auto height = named("TextHeight");
    // Rotating [font, height+1) moves TextHeight into TextFont's slot and shifts the rows between
    // them down by one. With TextColor, TextFont, TextHeight, TextStyle, the result is TextColor,
    // TextHeight, TextFont, TextStyle. If the rows are already in that order, nothing moves.
    if (font < height) std::rotate(font, height, height + 1);
}

}  // namespace

const QStringList& ComponentTypeNames() {
    // The list is built once from kSchemas, so its order (Jump, Function, Text, Image and so on)
    // is the order the editor offers.
    static const QStringList names = [] {
        QStringList list;
        for (const Schema& schema : kSchemas) list << QString::fromLatin1(schema.type);
        return list;
    }();
    return names;
}

bool IsComponentType(QStringView type) {
    // This is true for "Function" as well, even though that type has no fixed rows.
    return FindSchema(type) != nullptr;
}

const QStringList& FunctionNames() {
    // The list follows the FunctionSchemas vector, so its first entry is "Assign". NewItemRows
    // relies on that when it creates a Function item.
    static const QStringList names = [] {
        QStringList list;
        for (const FunctionSchema& function : FunctionSchemas())
            list << QString::fromLatin1(function.name);
        return list;
    }();
    return names;
}

std::optional<ScriptFunction> FunctionOf(const QString& name) {
    // Matched exactly; a hash keeps loops that call a function a million
    // times from comparing two dozen names each time.
    static const QHash<QString, ScriptFunction> table = [] {
        // Each function name is inserted once. The names in FunctionSchemas are all different, so
        // no entry overwrites another.
        QHash<QString, ScriptFunction> t;
        for (const FunctionSchema& function : FunctionSchemas())
            t.insert(QString::fromLatin1(function.name), function.id);
        return t;
    }();
    // Lookup is case-sensitive. For example, "numadd" finds nothing and gives std::nullopt.
    const auto found = table.constFind(name);
    if (found == table.constEnd()) return std::nullopt;
    return *found;
}

std::optional<ItemRows> FunctionItemRows(QStringView function) {
    // An unknown function name gives std::nullopt, rather than rows with no arguments as
    // FunctionRows alone would give.
    const FunctionSchema* schema = FindFunction(function);
    if (!schema) return std::nullopt;
    // The name is copied into the Name row exactly as passed.
    return FunctionRows(function.toString(), schema);
}

std::optional<ItemRows> NewItemRows(QStringView type) {
    const Schema* schema = FindSchema(type);
    if (!schema) return std::nullopt;
    // A new Function item starts as the first function in the list, with that function's argument
    // defaults.
    if (schema->rows.empty()) return FunctionItemRows(FunctionNames().first());
    return SchemaRows(*schema);
}

std::optional<ItemRows> EditItemRows(const DocNode& item) {
    // The item's type field picks the layout. For an unknown type the caller gets std::nullopt and
    // can use ReportUnknownComponentType.
    const QString& type = item.data.item;
    const Schema* schema = FindSchema(type);
    if (!schema) return std::nullopt;
    ItemRows rows;
    if (schema->rows.empty()) {
        // A Function item's layout depends on its stored Name. FindFunction may return nullptr
        // here, and then only the fixed rows around the arguments remain.
        const QString function = ItemParameterValue(item, u"Name");
        rows = FunctionRows(function, FindFunction(function));
    } else {
        rows = SchemaRows(*schema);
        // HourCal is reordered before the values are filled in, so each value lands on the row
        // whose name it matches.
        ApplyEditOrder(type, rows);
    }
    // Every default is replaced by the item's stored value, including the Name row, which gets the
    // same Name read above. Group rows are headings only, so they are blanked instead of being
    // looked up.
    for (TParamRec& row : rows)
        row.pvalue =
            row.ptype == ParamKind::Group ? QString() : ItemParameterValue(item, row.pname);
    return rows;
}

QString UnknownComponentTypeMessage(const QString& type) {
    // The type is inserted through %1 after translation, so a translated text keeps the type name
    // as it was read.
    return QCoreApplication::translate("Document", "Unknown component type: %1").arg(type);
}

// Sends the text above to the sink as an error, so every caller reports an unknown type with the
// same message.
void ReportUnknownComponentType(MessageSink& sink, const QString& type) {
    sink.error(UnknownComponentTypeMessage(type));
}

}  // namespace dw
