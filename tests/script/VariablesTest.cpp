/*
 * Checks that the user and local tables are built only from the Variables section, with the fields
 * each item gives. Also checks the messages CheckVariable returns for each rule a variable's name,
 * description and picklist must keep.
 */
#include "ScriptFixture.h"
#include "document/CalendarFile.h"

using namespace dw;
using dw::test::ScriptFixture;

class Variables : public ScriptFixture {};

TEST_F(Variables, TablesFollowTheVariablesSection) {
    add(kVariablesSection, "User",
        {{"Name", "Title"},
         {"Type", "Text"},
         {"Description", "Title of the page"},
         {"Default", "My year"},
         {"Current", "Our year"},
         {"Remark", "shown on top"}});
    add(kVariablesSection, "Local", {{"Name", "Counter"}, {"Default", "0"}});
    // This item has no Current parameter, which is why users[1].varnode is null below.
    add(kVariablesSection, "User",
        {{"Name", "Colour"},
         {"Type", "Picklist"},
         {"Picklist", "Red|Green"},
         {"Description", "d"},
         {"Default", "Red"}});  // no Current parameter
    // A Name parameter in the Script section must not make a variable.
    add(kScriptSection, "Text", {{"Name", "NotAVariable"}});

    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].varname, "Title");
    EXPECT_EQ(users[0].vartype, "Text");
    EXPECT_EQ(users[0].varlabel, "Title of the page");
    EXPECT_EQ(users[0].vardefault, "My year");
    EXPECT_EQ(users[0].varcurrent, "Our year");
    ASSERT_NE(users[0].varnode, nullptr);
    // varnode is the parameter node itself, so its raw line is "Current=Our year".
    EXPECT_EQ(users[0].varnode->data.item, "Current=Our year");
    EXPECT_EQ(users[1].varpick, "Red|Green");
    EXPECT_EQ(users[1].varnode, nullptr);
    ASSERT_EQ(locals.size(), 1u);
    EXPECT_EQ(locals[0].varname, "Counter");
    EXPECT_EQ(locals[0].vardefault, "0");
    // The rebuild leaves the current value empty and does not copy the default "0" into it.
    EXPECT_EQ(locals[0].varcurrent, "");

    // The item records show the variable's name and remark.
    const DocNode* vars = FindSection(doc, kVariablesSection);
    EXPECT_EQ(vars->child(0)->data.xlabel, "Title");
    EXPECT_EQ(vars->child(0)->data.remark, "shown on top");

    // Lookup ignores letter case and searches both tables, as "TITLE" and "counter" show.
    EXPECT_TRUE(IsVariableName("TITLE", users, locals));
    EXPECT_TRUE(IsVariableName("counter", users, locals));
    EXPECT_FALSE(IsVariableName("NotAVariable", users, locals));
}

TEST_F(Variables, Checks) {
    // Counter and Title exist already, so a name may clash with a variable of either kind, in any
    // letter case.
    local("Counter");
    user("Title", "");
    struct Case {
        VariableKind kind;
        const char* name;
        const char* original;
        const char* description;
        const char* type;
        QStringList picklist;
        const char* message;
    };
    // An empty message means the variable is accepted. The Local and User invalid-name texts
    // differ in wording, and each is pinned exactly. An original of "Counter" lets "COUNTER"
    // through as a rename of itself. A description of blanks counts as missing. A picklist needs
    // two values, and a local variable needs no description.
    const Case cases[] = {
        {VariableKind::Local, "Total", "", "", "", {}, ""},
        {VariableKind::Local, "counter_2", "", "", "", {}, ""},
        {VariableKind::Local, "a.b", "", "", "", {}, ""},
        {VariableKind::Local, "", "", "", "", {}, "Variable name is required"},
        {VariableKind::Local, "2nd", "", "", "", {}, "Variable must begin with a letter"},
        {VariableKind::Local, "_x", "", "", "", {}, "Variable must begin with a letter"},
        {VariableKind::Local,
         "M\xC3\xBCller",
         "",
         "",
         "",
         {},
         "Invalid variable name. Only letters, numbers, underscores, and period allowed."},
        {VariableKind::User,
         "a b",
         "",
         "d",
         "Text",
         {},
         "Invalid variable name. Only letters, numbers, and underscores and period allowed."},
        {VariableKind::User,
         "COUNTER",
         "",
         "d",
         "Text",
         {},
         "Variable COUNTER is already assigned"},
        {VariableKind::Local, "title", "", "", "", {}, "Variable title is already assigned"},
        {VariableKind::Local, "COUNTER", "Counter", "", "", {}, ""},  // renaming in other letter
                                                                      // case
        {VariableKind::User, "Subtitle", "", "  ", "Text", {}, "Description is required"},
        {VariableKind::User,
         "Colour",
         "",
         "d",
         "Picklist",
         {"Red"},
         "Picklist must contain at least 2 values"},
        {VariableKind::User, "Colour", "", "d", "Picklist", {"Red", "Green"}, ""},
        {VariableKind::Local, "NoDescription", "", "", "", {}, ""},
    };
    // Each case starts from fresh VariableFields, so no field carries over from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VariableFields f;
        f.name = QString::fromUtf8(c.name);
        f.description = c.description;
        f.type = c.type;
        f.picklist = c.picklist;
        EXPECT_EQ(CheckVariable(c.kind, f, c.original, users, locals),
                  QString::fromUtf8(c.message));
    }
}
