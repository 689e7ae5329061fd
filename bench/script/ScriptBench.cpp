// A design may loop up to the jump limit of 1,000,000; such a run must take
// well under a second.
#include <benchmark/benchmark.h>

#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "document/Document.h"
#include "document/ItemParameters.h"
#include "document/LabelTable.h"
#include "document/Variables.h"
#include "events/EventCache.h"
#include "script/ScriptRun.h"

namespace {

using namespace dw;

// Document, tables and event cache for a script run, without renderers or bitmap. events must stay
// declared after settings and sink, which it is built from.
struct Design {
    AppSettings settings = AppSettings::defaults();
    NameTables names;
    RecordingMessageSink sink;
    CalendarDocument doc;
    UserVariableTable users;
    LocalVariableTable locals;
    LabelTable labels;
    EventCache events{settings, sink};

    // Unlike the render bench's helper, no Enabled row is added, so callers pass Enabled
    // themselves. Every value is stored as ParamKind::Text.
    void add(QStringView section, const QString& type,
             std::initializer_list<std::pair<QString, QString>> params) {
        DocNode* item = FindSection(doc, section)->appendChild(type);
        ItemRows rows;
        for (const auto& [name, value] : params)
            rows.push_back({false, ParamKind::Text, name, value});
        SetItemParameters(*item, rows);
    }
    // Must come after the last add and before run, since the tables are derived from doc.
    void rebuild() {
        RebuildUserVariables(doc, users);
        RebuildLocalVariables(doc, locals);
        RebuildLabelTable(doc, labels);
    }
    void run() {
        ScriptEnvironment env{doc,
                              users,
                              locals,
                              labels,
                              settings,
                              names,
                              CurrentDate::fromSerial(EncodeDate(2024, 3, 15)),
                              events,
                              sink};
        // With a null target and an empty drawing area the script runs its functions and jumps but
        // draws nothing.
        RunScript(env, nullptr, DrawingArea{});
    }
};

// One million jumps, each with a NumAdd: I counts to 1,000,001.
void BM_MillionJumps(benchmark::State& state) {
    Design d;
    d.settings.maxjumps = 1000000;
    d.add(kVariablesSection, "Local", {{"Name", "I"}, {"Default", "0"}});
    // The Loop label sits on the NumAdd, so each taken jump returns to the increment.
    d.add(kScriptSection, "Function",
          {{"Name", "NumAdd"},
           {"Result", "[I]"},
           {"Number1", "[I]"},
           {"Number2", "1"},
           {"Enabled", "Yes"},
           {"Label", "Loop"},
           {"Remark", ""}});
    d.add(kScriptSection, "Jump",
          {{"Target", "Loop"},
           {"Conditional", "Yes"},
           {"Enabled", "Yes"},
           {"Value1", "[I]"},
           {"Test", "less than"},
           {"Value2", "1000001"},
           {"Type", "Numbers"},
           {"Label", ""},
           {"Remark", ""}});
    d.rebuild();
    for (auto _ : state) d.run();
    if (d.locals[0].varcurrent != QLatin1String("1000001") || !d.sink.messages.empty())
        state.SkipWithError("the loop did not run to its end");
}

// 200 functions of every family over user and local variables.
void BM_TwoHundredFunctions(benchmark::State& state) {
    Design d;
    d.add(kVariablesSection, "User",
          {{"Name", "Title"},
           {"Type", "Text"},
           {"Description", "Title"},
           {"Default", "Year"},
           {"Current", "Year"}});
    // Twelve locals, Holiday.1 to Holiday.12, each "none", so [Holiday.$current_month] has a
    // variable to name.
    for (int i = 1; i <= 12; ++i)
        d.add(kVariablesSection, "Local",
              {{"Name", QStringLiteral("Holiday.%1").arg(i)}, {"Default", "none"}});
    d.add(kVariablesSection, "Local", {{"Name", "N"}, {"Default", "2.5"}});
    // Locals follow the order added: Holiday.1..12 at 0..11, N at 12, D at 13, S at 14. The final
    // check reads D as locals[13] and S as locals.back().
    d.add(kVariablesSection, "Local", {{"Name", "D"}, {"Default", ""}});
    d.add(kVariablesSection, "Local", {{"Name", "S"}, {"Default", ""}});
    for (int i = 0; i < 40; ++i) {
        // Forty rounds of five functions each: 200 in all. N grows by 1.01 each round, to about
        // 2.5 × 1.489 ≈ 3.72.
        d.add(kScriptSection, "Function",
              {{"Name", "NumMultiply"},
               {"Result", "[N]"},
               {"Number1", "[N]"},
               {"Number2", "1.01"},
               {"Enabled", "Yes"}});
        // D and S are written by DateIncrement and DateFormat, then overwritten later in the
        // round. The date work is timed even though the final values come only from the last two
        // functions.
        d.add(kScriptSection, "Function",
              {{"Name", "DateIncrement"},
               {"Result", "[D]"},
               {"Date", "[$current_date]"},
               {"Increment", "1"},
               {"Type", "Month"},
               {"Enabled", "Yes"}});
        d.add(kScriptSection, "Function",
              {{"Name", "DateFormat"},
               {"Result", "[S]"},
               {"Date", "[D]"},
               {"Format", "ww, dd mm yy"},
               {"Enabled", "Yes"}});
        // String1 is [Title], not [S], so S is rebuilt each round as "Year" + "none" = "Yearnone"
        // rather than growing.
        d.add(kScriptSection, "Function",
              {{"Name", "StrAppend"},
               {"Result", "[S]"},
               {"String1", "[Title]"},
               {"String2", "[Holiday.$current_month]"},
               {"Enabled", "Yes"}});
        // "Year" has 4 characters, so "none" starts at position 5, which is what D holds at the
        // end.
        d.add(kScriptSection, "Function",
              {{"Name", "StrPosition"},
               {"Result", "[D]"},
               {"String", "[S]"},
               {"Match", "none"},
               {"Enabled", "Yes"}});
    }
    d.rebuild();
    for (auto _ : state) d.run();
    // S ends as the title and the month's holiday, D as where "none" starts
    // in it.
    if (!d.sink.messages.empty() || d.locals.back().varcurrent != QLatin1String("Yearnone") ||
        d.locals[13].varcurrent != QLatin1String("5"))
        state.SkipWithError("the functions did not compute what they should");
}

// 100,000 labelled jumps, each to the label of the next: the lookup of a
// jump's target must not grow with the number of labels.
void BM_HundredThousandChainedJumps(benchmark::State& state) {
    Design d;
    // Each Jump labelled L i targets L i+1. The last one, L99999, targets L100000, the Assign's
    // label.
    const int jumps = 100000;
    // The limit equals the jumps taken, exactly 100,000.
    d.settings.maxjumps = jumps;
    DocNode* script = FindSection(d.doc, kScriptSection);
    for (int i = 0; i < jumps; ++i) {
        // Rows are passed as a braced list straight to SetItemParameters, bypassing add.
        SetItemParameters(*script->appendChild(QStringLiteral("Jump")),
                          {{false, ParamKind::Text, "Target", QStringLiteral("L%1").arg(i + 1)},
                           {false, ParamKind::Text, "Conditional", "No"},
                           {false, ParamKind::Text, "Enabled", "Yes"},
                           {false, ParamKind::Text, "Label", QStringLiteral("L%1").arg(i)}});
    }
    // Done is set to yes only if every jump resolved its target and the run reached the end of the
    // chain.
    d.add(kScriptSection, "Function",
          {{"Name", "Assign"},
           {"Result", "[Done]"},
           {"Source", "yes"},
           {"Enabled", "Yes"},
           {"Label", QStringLiteral("L%1").arg(jumps)}});
    // Done is the only local, so the check reads it as locals[0].
    d.add(kVariablesSection, "Local", {{"Name", "Done"}, {"Default", "no"}});
    d.rebuild();
    for (auto _ : state) d.run();
    if (d.locals[0].varcurrent != QLatin1String("yes") || !d.sink.messages.empty())
        state.SkipWithError("the chain did not reach its end");
}

// The accessors on plain values: no allocation, a few nanoseconds each.
void BM_PlainParamAccess(benchmark::State& state) {
    Design d;
    ScriptEnvironment env{
        d.doc,    d.users, d.locals, d.labels, d.settings, d.names, CurrentDate::fromSerial(0),
        d.events, d.sink};
    // The accessors are called on a ScriptRun made directly from an environment, with no script
    // executed.
    ScriptRun run(env);
    // Parameters are given as "Name=value" strings.
    run.setParams(
        {"Left=50", "Top=25.5", "Caption=Hello", "Color=255.0.0", "Enabled=Yes", "Width=90"});
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.ParamNumber(u"Width", 0));
        benchmark::DoNotOptimize(run.ParamText(u"Caption"));
        benchmark::DoNotOptimize(run.ParamColor(u"Color"));
        benchmark::DoNotOptimize(run.ParamBoolean(u"Enabled"));
    }
    // The values are read once more after the loop to prove they parsed: "255.0.0" must equal
    // RGBColor(255, 0, 0), and "Yes" must read as true.
    if (run.ParamNumber(u"Width", 0) != 90 || run.ParamText(u"Caption") != QLatin1String("Hello") ||
        run.ParamColor(u"Color") != RGBColor(255, 0, 0) || !run.ParamBoolean(u"Enabled"))
        state.SkipWithError("the parameters did not read as written");
}

}  // namespace

BENCHMARK(BM_MillionJumps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HundredThousandChainedJumps)->Unit(benchmark::kMillisecond);
// Reported in microseconds, since this run is far shorter than the jump loops; BM_PlainParamAccess
// keeps the default nanoseconds.
BENCHMARK(BM_TwoHundredFunctions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainParamAccess);
// BENCHMARK_MAIN supplies main, so no Qt application object is made for these benchmarks.
BENCHMARK_MAIN();
