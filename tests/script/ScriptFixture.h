/*
 * Builds a script document in code and keeps its user-variable, local-variable and label tables in
 * step with it. Each add call appends one item and then rebuilds all three tables from the whole
 * document, so every later lookup sees the new item. The script and variable helpers call add with
 * a fixed section, and runWith makes a ScriptRun without any script item. Tests then read results
 * back through localValue and sink.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "TestSupport.h"
#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "document/Document.h"
#include "document/ItemParameters.h"
#include "document/LabelTable.h"
#include "document/Variables.h"
#include "events/EventCache.h"
#include "script/ScriptRun.h"

namespace dw::test {

using Params = std::initializer_list<std::pair<const char*, const char*>>;

// A document built in code with its tables and a script environment around
// it, for tests of the script engine. The page date is 7 September 2018.
class ScriptFixture : public ::testing::Test {
  protected:
    // Members are initialised in declaration order, not in the order of this list, so settings,
    // sink and the tables are declared before events and env, which are built from them.
    ScriptFixture()
        : events(settings, sink), env{doc,
                                      users,
                                      locals,
                                      labels,
                                      settings,
                                      names,
                                      CurrentDate::fromSerial(EncodeDate(2018, 9, 7)),
                                      events,
                                      sink} {}

    // Each name/value pair becomes one Text row whose first field is false, in the order given,
    // and the rebuild that follows means a loop of thousands of add calls rebuilds the tables
    // every time.
    DocNode* add(QStringView section, const char* type, Params params) {
        DocNode* sec = FindSection(doc, section);
        DocNode* item = sec->appendChild(QString::fromUtf8(type));
        ItemRows rows;
        for (const auto& [name, value] : params)
            rows.push_back(
                {false, ParamKind::Text, QString::fromUtf8(name), QString::fromUtf8(value)});
        SetItemParameters(*item, rows);
        rebuild();
        return item;
    }
    DocNode* script(const char* type, Params params) { return add(kScriptSection, type, params); }
    void user(const char* name, const char* current) {
        // The description is "d" because a user variable needs a non-blank one, and the default is
        // empty.
        add(kVariablesSection, "User",
            {{"Name", name},
             {"Type", "Text"},
             {"Description", "d"},
             {"Default", ""},
             {"Current", current}});
    }
    void local(const char* name, const char* def = "") {
        add(kVariablesSection, "Local", {{"Name", name}, {"Default", def}});
    }
    void rebuild() {
        RebuildUserVariables(doc, users);
        RebuildLocalVariables(doc, locals);
        RebuildLabelTable(doc, labels);
    }
    // The comparison is exact and case-sensitive, and an absent variable gives "<missing>", so a
    // test that expects an empty value can tell it apart from a variable that was never added.
    QString localValue(const QString& name) const {
        for (const auto& l : locals)
            if (l.varname == name) return l.varcurrent;
        return QStringLiteral("<missing>");
    }
    // A run with the given parameter lines as the current item's.
    ScriptRun runWith(const QStringList& params) {
        ScriptRun run(env);
        run.setParams(params);
        // Item number 1 makes errors read "Error in Script item 1" unless the test sets another
        // number.
        run.itemNumber = 1;
        return run;
    }

    AppSettings settings = AppSettings::defaults();
    NameTables names{QLocale(QLocale::English, QLocale::UnitedStates)};
    RecordingMessageSink sink;
    CalendarDocument doc;
    UserVariableTable users;
    LocalVariableTable locals;
    LabelTable labels;
    EventCache events;
    ScriptEnvironment env;
};

}  // namespace dw::test
