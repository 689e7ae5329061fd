/*
 * Tests how ScriptRun reads item parameters and variables, using users and locals set up in the
 * fixture. A value resolves only when the whole text is one bracketed reference. Names are matched
 * case-insensitively when read, but case-sensitively when assigned. The typed accessors convert
 * the resolved text to numbers, integers, booleans and colours. The last tests check that group
 * parameters are flattened and that plain values are handed out without copying.
 */
#include "ScriptFixture.h"

using namespace dw;
using dw::test::ScriptFixture;

class ParamAccess : public ScriptFixture {
  protected:
    // Shared exists both as a user and as a local variable, to show which one wins. Which holds 9,
    // used as an index into Holiday.
    void SetUp() override {
        user("Title", "My Calendar");
        user("Holiday.9", "September holiday");
        user("Shared", "from user");
        local("Shared", "from local");
        local("Which", "9");
        local("Counter", "0");
        local("Next", "Summary");
        for (auto& l : locals) l.varcurrent = l.vardefault;
    }
};

TEST_F(ParamAccess, ResolvesWholeValueReferences) {
    ScriptRun run = runWith({});
    struct Case {
        const char* value;
        const char* expected;
    };
    // Anything that fails to resolve gives "?". Text that only partly looks like a reference is
    // returned as it is.
    const Case cases[] = {
        {"[$current_year]", "2018"},
        {"[$current_month]", "9"},
        {"[$current_day]", "7"},
        {"[$current_date]", "43350"},
        {"[$current_month_name]", "September"},
        {"[$Current_Year]", "?"},    // system names are case-sensitive
        {"[title]", "My Calendar"},  // user and local names are not
        {"[Shared]", "from user"},   // user variables come first
        {"[Holiday.$current_month]", "September holiday"},
        {"[Holiday.Which]", "September holiday"},
        {"[Holiday.9]", "September holiday"},
        {"[Holiday.09]", "?"},  // a number index stays as written: Holiday.09
        {"[Month.0]", "?"},
        {"[Month.-1]", "?"},
        {"[]", "?"},
        {"[", "["},
        {"]", "]"},
        {"x[Title]", "x[Title]"},
        {"[Title] ", "[Title] "},
        {"Week [n]", "Week [n]"},
        {"", ""},
        {"plain", "plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(run.ResolveValue(QString::fromUtf8(c.value)), QString::fromUtf8(c.expected));
    }
    // The index variable's value is looked up even when it is not a number.
    user("X.Holiday.9", "nested");
    // After a user is added, the current values are set again. locals[1] is Which, so the index
    // now resolves to Holiday.9, and the lookup reads X.Holiday.9.
    for (auto& l : locals) l.varcurrent = l.vardefault;
    locals[1].varcurrent = "Holiday.9";
    EXPECT_EQ(run.ResolveValue("[X.Which]"), "nested");
}

TEST_F(ParamAccess, AssignmentMatchesNamesExactly) {
    ScriptRun run = runWith({});
    // Writing needs the exact name, even though reading the same name ignores case.
    EXPECT_FALSE(run.AssignVariable("[counter]", "5"));
    EXPECT_EQ(localValue("Counter"), "0");
    EXPECT_TRUE(run.AssignVariable("[Counter]", "5"));
    EXPECT_EQ(localValue("Counter"), "5");
    EXPECT_EQ(run.ResolveValue("[counter]"), "5");  // reading ignores case

    // The user Shared, users[2], is written because users come first. The local with the same name
    // keeps its value.
    EXPECT_TRUE(run.AssignVariable("[Shared]", "new"));
    EXPECT_EQ(users[2].varcurrent, "new");
    EXPECT_EQ(localValue("Shared"), "from local");
    // The document keeps the stored Current value.
    EXPECT_EQ(users[2].varnode->data.item, "Current=from user");

    // An empty name, an unbracketed name, an unknown name or an indexed name is never assigned.
    for (const char* bad :
         {"", "Counter", "[Counter", "Counter]", "[]", "[Nobody]", "[Holiday.Which]"})
        EXPECT_FALSE(run.AssignVariable(bad, "x")) << bad;
}

TEST_F(ParamAccess, Accessors) {
    // Left appears twice, to show that the first entry wins.
    ScriptRun run = runWith({"Left=1,5", "top=1.5", "Neg=-3", "Half=0.5", "OneHalf=1.5",
                             "TwoHalf=2.5", "Big=1e300", "Year=[$current_year]", "On=YES", "Off=1",
                             "Color=255.0.0", "Eq=a=b", "Left=second", "Ref=[Counter]"});
    // Numbers fall back to the given default when the text does not parse. Parameter names ignore
    // case.
    EXPECT_DOUBLE_EQ(run.ParamNumber(u"Left", 7), 7);  // the comma is no decimal point
    EXPECT_DOUBLE_EQ(run.ParamNumber(u"TOP", 7), 1.5);
    EXPECT_DOUBLE_EQ(run.ParamNumber(u"Neg", 7), -3);
    EXPECT_DOUBLE_EQ(run.ParamNumber(u"Missing", 7), 7);
    // Integers round halves to even (0.5 gives 0, 2.5 gives 2), and values out of range clamp to
    // INT32_MAX. References resolve first, so Ref reads Counter's "0".
    EXPECT_EQ(run.ParamInteger(u"Half"), 0);
    EXPECT_EQ(run.ParamInteger(u"OneHalf"), 2);
    EXPECT_EQ(run.ParamInteger(u"TwoHalf"), 2);
    EXPECT_EQ(run.ParamInteger(u"Big"), INT32_MAX);
    EXPECT_EQ(run.ParamInteger(u"Year"), 2018);
    EXPECT_EQ(run.ParamInteger(u"Ref"), 0);
    // Booleans ignore case, but "1" is not true.
    EXPECT_TRUE(run.ParamBoolean(u"On"));
    EXPECT_FALSE(run.ParamBoolean(u"Off"));
    EXPECT_FALSE(run.ParamBoolean(u"Missing"));
    EXPECT_EQ(run.ParamColor(u"Color"), 255);
    EXPECT_EQ(run.ParamColor(u"Missing"), kNoColor);
    // ParamText keeps everything after the first equals sign. rawParam skips resolution.
    EXPECT_EQ(run.ParamText(u"Eq"), "a=b");
    EXPECT_EQ(run.ParamText(u"Missing"), "");
    EXPECT_EQ(run.rawParam(u"Ref"), "[Counter]");
}

TEST_F(ParamAccess, CurrentParamsFlattenGroups) {
    DocNode* item = script("MonthCal", {{"Left", "10"}});
    DocNode* group = item->appendChild("Date");
    group->appendChild("Month=3");
    group->appendChild("Year=[$current_year]");
    item->appendChild("Top=20");
    ScriptRun run(env);
    run.loadParams(*item);
    // The group node's own name is not listed; its children appear in document order in place of
    // the group. References stay unresolved here, while ParamInteger resolves them.
    EXPECT_EQ(run.CurrentParams(),
              (QStringList{"Left=10", "Month=3", "Year=[$current_year]", "Top=20"}));
    EXPECT_EQ(run.ParamInteger(u"year"), 2018);
}

TEST_F(ParamAccess, PlainValuesAreSharedNotCopied) {
    ScriptRun run = runWith({"Left=50", "Caption=Hello", "Ref=[Title]"});
    // Reading a plain value hands out the stored text itself.
    EXPECT_EQ(run.ParamText(u"caption").constData(), run.rawParam(u"Caption").constData());
    EXPECT_EQ(run.ResolveValue(run.rawParam(u"Left")).constData(),
              run.rawParam(u"Left").constData());
    // A reference resolves to the variable's own text.
    EXPECT_EQ(run.ParamText(u"Ref").constData(), users[0].varcurrent.constData());
}
