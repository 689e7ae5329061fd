/*
 * Checks the parameter row schemas for each component type. `NewItemRows` gives the default rows
 * of a type, `FunctionItemRows` gives the rows of a chosen function, and `EditItemRows` rebuilds
 * rows from an item already in a document, matching its stored values by name. The local helpers
 * flatten or search an `ItemRows` list. Items are placed in a `CalendarDocument` with `AddItem`,
 * then written back with `SetItemParameters` or `CalendarFileText` to check how rows map onto
 * document nodes and file text. Unknown types give no rows and report one error through a message
 * sink.
 */
#include <gtest/gtest.h>

#include <set>

#include "DocumentTestSupport.h"
#include "TestSupport.h"
#include "core/MessageSink.h"
#include "document/CalendarFile.h"
#include "document/ComponentSchemas.h"

namespace dw {
namespace {

using test::AddItem;
using test::Rows;

// Collects every row's name in order, group rows included, so comparisons check order as well as
// content.
QStringList Names(const ItemRows& rows) {
    QStringList out;
    for (const auto& row : rows) out << row.pname;
    return out;
}

// The group rows, each followed by its members as "Group/Member".
QStringList GroupLayout(const ItemRows& rows) {
    QStringList out;
    QString group;
    for (const auto& row : rows) {
        // Group rows reset the current prefix. Rows that are neither groups nor members are
        // skipped, so ungrouped parameters never appear in the layout.
        if (row.ptype == ParamKind::Group) {
            group = row.pname;
            out << group;
        } else if (row.psub) {
            // A member row seen before any group would come out as "/Name", because the prefix is
            // still empty.
            out << group + u'/' + row.pname;
        }
    }
    return out;
}

// Exact, case-sensitive match that returns the first hit. The pointer points into `rows`, so
// `rows` must outlive it. `nullptr` serves both as a failed lookup and as proof that a row was
// dropped.
const TParamRec* RowNamed(const ItemRows& rows, const char* name) {
    for (const auto& row : rows)
        if (row.pname == QLatin1String(name)) return &row;
    return nullptr;
}

// Fixes the order of the type list, the row count of each type and the names of its groups, in
// order.
TEST(ComponentSchemas, TypesAndRowCounts) {
    EXPECT_EQ(ComponentTypeNames(),
              QStringList({"Jump", "Function", "Text", "Image", "Line", "Rectangle", "Ellipse",
                           "HourCal", "DayCal", "WeekCal", "MonthCal", "YearCal"}));
    struct Case {
        const char* type;
        size_t rows;
        QStringList groups;
    };
    // Counts include the group rows themselves: for example, 68 for `MonthCal` covers its 8 group
    // rows plus all members and ungrouped rows.
    const std::vector<Case> cases = {
        {"Text", 14, {}},
        {"Line", 9, {}},
        {"Rectangle", 13, {}},
        {"Ellipse", 12, {}},
        {"Image", 15, {}},
        {"MonthCal",
         68,
         {"Date", "DayColors", "DayOfYear", "DayText", "DowHeader", "Events", "Lines",
          "MiniMonths"}},
        {"YearCal", 33, {"DayColors", "Grouping"}},
        {"WeekCal", 54, {"DayText", "Events", "Header", "Lines"}},
        {"DayCal", 44, {"DayText1", "DayText2", "Events", "Lines"}},
        {"HourCal", 39, {"Events", "HourColumn", "Lines"}},
        {"Jump", 9, {}},
        {"Function", 6, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto rows = NewItemRows(QString::fromLatin1(c.type));
        ASSERT_TRUE(rows.has_value());
        EXPECT_EQ(rows->size(), c.rows);
        QStringList groups;
        for (const auto& row : *rows) {
            // Group rows are always top level and never carry a value.
            if (row.ptype == ParamKind::Group) {
                groups << row.pname;
                EXPECT_FALSE(row.psub);
                EXPECT_TRUE(row.pvalue.isEmpty());
            }
        }
        EXPECT_EQ(groups, c.groups);
        // A parameter's name is unique within its item, groups included.
        QStringList names = Names(*rows);
        // Any duplicate name would shrink the list below the row count, so equal sizes prove
        // uniqueness. The check is case-sensitive.
        names.removeDuplicates();
        EXPECT_EQ(names.size(), qsizetype(c.rows));
        // Every item can be switched off, labelled and remarked.
        for (const char* name : {"Enabled", "Label", "Remark"}) EXPECT_TRUE(RowNamed(*rows, name));
    }
}

TEST(ComponentSchemas, MonthCalGroupsTheirMembers) {
    const auto rows = NewItemRows(u"MonthCal");
    ASSERT_TRUE(rows);
    // Joining with spaces puts the whole layout in one string, so a mismatch shows every group and
    // member at once.
    EXPECT_EQ(GroupLayout(*rows).join(u' '),
              "Date Date/Month Date/MonthOffset Date/Year "
              "DayColors DayColors/PreDayColor DayColors/PostDayColor DayColors/SunColor "
              "DayColors/MonColor DayColors/TueColor DayColors/WedColor DayColors/ThuColor "
              "DayColors/FriColor DayColors/SatColor DayColors/UseEventColor "
              "DayOfYear DayOfYear/DoyColor DayOfYear/DoyFont DayOfYear/DoyHeight "
              "DayOfYear/DoyRemaining DayOfYear/DoyStyle "
              "DayText DayText/CellOrigin DayText/CharWidth DayText/TextFont DayText/TextHeight "
              "DayText/TextStyle "
              "DowHeader DowHeader/DowCharWidth DowHeader/DowNameLength DowHeader/DowTextColor "
              "DowHeader/DowTextFont DowHeader/DowTextHeight DowHeader/DowTextStyle "
              "DowHeader/HeaderFillColor DowHeader/HeaderFrameColor DowHeader/HeaderHeight "
              "DowHeader/HeaderLineColor "
              "Events Events/EventAlign Events/EventColor Events/EventFiles Events/EventFont "
              "Events/EventHeight Events/EventIcons Events/EventIconHeight Events/EventStyle "
              "Events/EventWrap "
              "Lines Lines/FrameColor Lines/FrameWidth Lines/LineColor Lines/LineWidth "
              "MiniMonths MiniMonths/MiniMonthFont MiniMonths/PreMonthColor "
              "MiniMonths/PostMonthColor");

    // Written to a file, the groups become group elements.
    CalendarDocument doc;
    // The rows are written under the script section as a new `MonthCal` item, then rendered as
    // file text.
    AddItem(doc, kScriptSection, "MonthCal", *rows);
    const QString text = CalendarFileText(doc);
    for (const char* group : {"Date", "DayColors", "DayOfYear", "DayText", "DowHeader", "Events",
                              "Lines", "MiniMonths"}) {
        SCOPED_TRACE(group);
        // A group's opening tag sits at six spaces of indent and is followed by a nested element
        // at eight, with CRLF line ends.
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n      <%1>\r\n        <").arg(group)));
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n      </%1>\r\n").arg(group)));
    }
}

// Checks the kind and default value of chosen rows, including empty defaults and dotted colour
// values.
TEST(ComponentSchemas, SelectedRowsAndDefaults) {
    struct Case {
        const char* type;
        const char* name;
        ParamKind kind;
        const char* value;
    };
    const std::vector<Case> cases = {
        {"Text", "Caption", ParamKind::Text, "Caption"},
        {"Text", "Style", ParamKind::FontStyle, "None"},
        {"Text", "ShadowColor", ParamKind::Color, ""},
        {"Text", "Origin", ParamKind::Origin, "Center"},
        {"Rectangle", "Square", ParamKind::Boolean, "No"},
        {"Image", "File", ParamKind::Image, ""},
        {"MonthCal", "HeaderFillColor", ParamKind::Color, "255.255.225"},
        {"MonthCal", "EventIconHeight", ParamKind::Text, "4.75"},
        {"MonthCal", "EventAlign", ParamKind::VAlign, "Middle"},
        {"MonthCal", "EventFiles", ParamKind::Events, ""},
        {"MonthCal", "CellOrigin", ParamKind::Origin, "Top Left"},
        {"YearCal", "MonthHorzInc", ParamKind::Text, "31.5"},
        {"YearCal", "ShadowColor", ParamKind::Color, "192.192.192"},
        {"WeekCal", "DayFormatNew", ParamKind::Text, "m3 dd"},
        {"WeekCal", "Date", ParamKind::Text, "[$current_date]"},
        {"DayCal", "DayFormat2", ParamKind::Text, "w3"},
        {"HourCal", "24HourFormat", ParamKind::Boolean, "No"},
        {"HourCal", "DateFormat", ParamKind::Text, "w3-dd"},
        {"Jump", "Test", ParamKind::Text, "equal to"},
        {"Jump", "Type", ParamKind::Text, "Numbers"},
        {"Jump", "Label", ParamKind::Text, ""},
        {"Jump", "Remark", ParamKind::Text, ""},
        {"Function", "Name", ParamKind::Text, "Assign"},
        {"Function", "Result", ParamKind::Result, ""},
        {"Function", "Source", ParamKind::Param, ""},
        {"Function", "Enabled", ParamKind::Enabled, "Yes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.name);
        const auto rows = NewItemRows(QString::fromLatin1(c.type));
        ASSERT_TRUE(rows);
        const TParamRec* row = RowNamed(*rows, c.name);
        ASSERT_TRUE(row);
        // Kinds are compared through `ParamKindName`, not as enum values.
        EXPECT_EQ(ParamKindName(row->ptype), ParamKindName(c.kind));
        EXPECT_EQ(row->pvalue, QString::fromLatin1(c.value));
    }
    // The order of `Jump` rows is fixed, not just their set.
    EXPECT_EQ(Names(*NewItemRows(u"Jump")),
              QStringList({"Target", "Conditional", "Enabled", "Value1", "Test", "Value2", "Type",
                           "Label", "Remark"}));
    EXPECT_EQ(Names(*NewItemRows(u"Function")),
              QStringList({"Name", "Result", "Source", "Enabled", "Label", "Remark"}));
}

// Function rows start with `Name`, holding the function's own name, and `Result`. Then come that
// function's arguments, then `Enabled`, `Label` and `Remark`.
TEST(ComponentSchemas, FunctionRowsFollowTheChosenFunction) {
    EXPECT_EQ(FunctionNames().size(), 24);
    EXPECT_EQ(FunctionNames().first(), "Assign");
    const auto rows = FunctionItemRows(u"DateIncrement");
    ASSERT_TRUE(rows);
    EXPECT_EQ(Names(*rows), QStringList({"Name", "Result", "Date", "Increment", "Type", "Enabled",
                                         "Label", "Remark"}));
    EXPECT_EQ(rows->front().pvalue, "DateIncrement");
    // `Type` of `DateIncrement` uses a dedicated kind with `Year` as its default.
    EXPECT_EQ(RowNamed(*rows, "Type")->ptype, ParamKind::DateType);
    EXPECT_EQ(RowNamed(*rows, "Type")->pvalue, "Year");
    EXPECT_EQ(RowNamed(*FunctionItemRows(u"EventExtract"), "Item")->ptype, ParamKind::Events);
    // Function names are matched case-sensitively, so a lowercase spelling finds nothing.
    EXPECT_FALSE(FunctionItemRows(u"dateincrement"));
    EXPECT_FALSE(FunctionItemRows(u"Nothing"));
}

TEST(ComponentSchemas, EveryFunctionHasOneName) {
    // Each name leads to its own function, and every function has a name:
    // one the script could not reach would be missing from the table.
    std::set<ScriptFunction> reached;
    for (const QString& name : FunctionNames()) {
        const auto function = FunctionOf(name);
        ASSERT_TRUE(function) << name.toStdString();
        EXPECT_TRUE(reached.insert(*function).second) << name.toStdString();
    }
    // With every name giving a distinct function, an equal count means the names cover as many
    // functions as there are enumerators from zero through `StrUpper`.
    EXPECT_EQ(reached.size(), size_t(ScriptFunction::StrUpper) + 1);
    EXPECT_FALSE(FunctionOf(QStringLiteral("assign")));
}

// Type names are case-sensitive. An item of unknown type has no edit rows, and the report is a
// single error with the type name appended.
TEST(ComponentSchemas, UnknownTypes) {
    EXPECT_FALSE(NewItemRows(u"Circle"));
    EXPECT_FALSE(NewItemRows(u"text"));
    EXPECT_FALSE(IsComponentType(u"User"));
    CalendarDocument doc;
    const DocNode* item = AddItem(doc, kScriptSection, "Circle", Rows({"Radius=3"}));
    EXPECT_FALSE(EditItemRows(*item));
    RecordingMessageSink sink;
    ReportUnknownComponentType(sink, "Circle");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(sink.messages[0].text, "Unknown component type: Circle");
}

// For every type but `HourCal`, rows read back from a fresh item equal the created rows in name,
// kind, value and order.
TEST(EditItemRows, ANewItemEditsToItsOwnRows) {
    for (const QString& type : ComponentTypeNames()) {
        if (type == "HourCal") continue;  // edits in another order, below
        SCOPED_TRACE(type.toStdString());
        CalendarDocument doc;
        const auto rows = NewItemRows(type);
        const DocNode* item = AddItem(doc, kScriptSection, type, *rows);
        EXPECT_EQ(EditItemRows(*item), rows);
    }
}

TEST(EditItemRows, HourCalMovesTextHeightBeforeTextFont) {
    const auto created = NewItemRows(u"HourCal");
    CalendarDocument doc;
    const DocNode* item = AddItem(doc, kScriptSection, "HourCal", *created);
    const auto edited = EditItemRows(*item);
    ASSERT_TRUE(edited);
    QStringList expected = Names(*created);
    // `QStringList::move` puts `TextHeight` at `TextFont`'s index and shifts `TextFont` one place
    // later.
    expected.move(expected.indexOf("TextHeight"), expected.indexOf("TextFont"));
    EXPECT_EQ(Names(*edited), expected);
    // Indices 32 to 35 pin where the moved pair lands in the 39-row list.
    EXPECT_EQ(expected.mid(32, 4),
              QStringList({"TextColor", "TextHeight", "TextFont", "TextStyle"}));
    // Only the order changes: each row keeps the value it was created with, looked up by name.
    for (const auto& row : *edited)
        EXPECT_EQ(row.pvalue, RowNamed(*created, qPrintable(row.pname))->pvalue);
}

TEST(EditItemRows, MatchesNamesIgnoringCaseAndDropsUnknownParameters) {
    CalendarDocument doc;
    // "Old:" holds indented entries as a group. Per the comment below, its members are still
    // matched by name.
    const DocNode* item = AddItem(doc, kScriptSection, "Line",
                                  Rows({"x1=5", "Extra=gone", "Old:", "  COLOR=1.2.3",
                                        "  Color=9.9.9", "Y2=", "Enabled=no"}));
    const auto rows = EditItemRows(*item);
    ASSERT_TRUE(rows);
    // The result always follows `Line`'s own schema. Unknown names such as `Extra` and the `Old`
    // group vanish.
    EXPECT_EQ(Names(*rows), Names(*NewItemRows(u"Line")));
    // "x1" was stored in lowercase but fills `X1`, because name matching ignores case.
    EXPECT_EQ(RowNamed(*rows, "X1")->pvalue, "5");
    EXPECT_EQ(RowNamed(*rows, "Color")->pvalue, "1.2.3");  // first match, from a group
    EXPECT_EQ(RowNamed(*rows, "Y2")->pvalue, "");
    EXPECT_EQ(RowNamed(*rows, "X2")->pvalue, "");  // missing: empty, not the default
    // Stored values are kept as written: "no" is not normalised to "No".
    EXPECT_EQ(RowNamed(*rows, "Enabled")->pvalue, "no");
    EXPECT_FALSE(RowNamed(*rows, "Extra"));
}

TEST(EditItemRows, MissingParameterAppearsEmptyAndRegroups) {
    ItemRows old = *NewItemRows(u"MonthCal");
    // An item saved without `Force6Rows` stands in for one written before that parameter existed.
    std::erase_if(old, [](const TParamRec& row) { return row.pname == "Force6Rows"; });
    CalendarDocument doc;
    DocNode* item = AddItem(doc, kScriptSection, "MonthCal", old);
    const auto rows = EditItemRows(*item);
    ASSERT_TRUE(rows);
    ASSERT_TRUE(RowNamed(*rows, "Force6Rows"));
    EXPECT_EQ(RowNamed(*rows, "Force6Rows")->pvalue, "");
    // The missing row is restored, so the count returns to `MonthCal`'s full 68.
    EXPECT_EQ(rows->size(), 68u);
    EXPECT_EQ(GroupLayout(*rows), GroupLayout(*NewItemRows(u"MonthCal")));
    // Writing the edited rows back stores the restored parameter with its empty value.
    SetItemParameters(*item, *rows);
    EXPECT_EQ(ItemParameterValue(*item, u"Force6Rows"), "");
    // Only top-level rows, meaning groups and ungrouped parameters, become direct children of the
    // item. Members sit inside their groups.
    EXPECT_EQ(item->childCount(),
              std::count_if(rows->begin(), rows->end(), [](const auto& row) { return !row.psub; }));
}

TEST(EditItemRows, FunctionUsesTheRowsOfItsFunction) {
    CalendarDocument doc;
    const DocNode* item = AddItem(doc, kScriptSection, "Function",
                                  Rows({"Name=StrCopy", "Result=[Counter]", "String=Calendar",
                                        "start=0", "Extra=1", "Label=L"}));
    const auto rows = EditItemRows(*item);
    ASSERT_TRUE(rows);
    // `StrCopy`'s rows replace the stored ones. "start" fills `Start`, while `Length` and
    // `Remark`, never stored, come out empty.
    EXPECT_EQ(Names(*rows), QStringList({"Name", "Result", "String", "Start", "Length", "Enabled",
                                         "Label", "Remark"}));
    EXPECT_EQ(RowNamed(*rows, "Start")->pvalue, "0");
    EXPECT_EQ(RowNamed(*rows, "Length")->pvalue, "");
    EXPECT_EQ(RowNamed(*rows, "Result")->ptype, ParamKind::Result);

    // An unknown function name still keeps the common rows and its own name, but has no argument
    // rows.
    const DocNode* unknown =
        AddItem(doc, kScriptSection, "Function", Rows({"Name=Mystery", "Arg=1"}));
    EXPECT_EQ(Names(*EditItemRows(*unknown)),
              QStringList({"Name", "Result", "Enabled", "Label", "Remark"}));
    EXPECT_EQ(EditItemRows(*unknown)->front().pvalue, "Mystery");
}

}  // namespace
}  // namespace dw
