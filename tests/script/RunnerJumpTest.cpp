#include <QStringList>

#include "ScriptFixture.h"

using namespace dw;
using dw::test::ScriptFixture;

namespace {

// Renderers that only record what they were asked to draw. The target is
// never touched, so any non-null pointer serves.
struct Recorder {
    QStringList drawn;
    RendererRegistry registry;
    int resets = 0;
    ColorValue lastBrush = -2;

    explicit Recorder(std::initializer_list<const char*> types) {
        for (const char* t : types) {
            const QString type = QString::fromUtf8(t);
            registry.renderers[type] = [this, type](ScriptRun& run, RenderTarget&,
                                                    const DrawingArea&) {
                if (!run.ParamBoolean(u"Enabled")) return;
                drawn << type + ":" + run.ParamText(u"Caption");
            };
        }
        registry.resetItemState = [this](RenderTarget&, ColorValue brush) {
            ++resets;
            lastBrush = brush;
        };
    }
};

RenderTarget* fakeTarget() {
    static int dummy;
    return reinterpret_cast<RenderTarget*>(&dummy);
}

}  // namespace

class Runner : public ScriptFixture {
  protected:
    void run(Recorder* recorder = nullptr) {
        env.renderers = recorder ? &recorder->registry : nullptr;
        RunScript(env, recorder ? fakeTarget() : nullptr, DrawingArea{0, 0, 100, 100});
    }
    // Function "NumAdd" adding 1 to the local variable I, then a jump back to
    // it while I is below `limit`.
    void countingLoop(const char* limit) {
        local("I", "0");
        script("Function", {{"Name", "NumAdd"},
                            {"Result", "[I]"},
                            {"Number1", "[I]"},
                            {"Number2", "1"},
                            {"Enabled", "Yes"},
                            {"Label", "Again"}});
        script("Jump", {{"Target", "Again"},
                        {"Conditional", "Yes"},
                        {"Enabled", "Yes"},
                        {"Value1", "[I]"},
                        {"Test", "less than"},
                        {"Value2", limit},
                        {"Type", "Numbers"}});
    }
};

TEST_F(Runner, LoopsWithFunctionAndJump) {
    countingLoop("10");
    run();
    EXPECT_EQ(localValue("I"), "10");
    EXPECT_TRUE(sink.messages.empty());
    // Every run starts the local variable from its default.
    run();
    EXPECT_EQ(localValue("I"), "10");
}

TEST_F(Runner, JumpLimit) {
    struct Case {
        int maxjumps;
        const char* limit;
        const char* expectedI;
        bool error;
    };
    // Ten executions of the Function take nine jumps.
    const Case cases[] = {
        {9, "10", "10", false},        {8, "10", "9", true},         {0, "10", "1", true},
        {1000, "1001", "1001", false}, {1000, "1002", "1001", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "maxjumps " << c.maxjumps << " limit " << c.limit);
        doc.clear();
        sink.clear();
        countingLoop(c.limit);
        settings.maxjumps = c.maxjumps;
        run();
        EXPECT_EQ(localValue("I"), c.expectedI);
        if (c.error) {
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].kind, MsgKind::Error);
            EXPECT_EQ(sink.messages[0].text,
                      QStringLiteral("Error in Script item 2\rMaximum jump count exceeded: ") +
                          QString::number(c.maxjumps));
        } else {
            EXPECT_TRUE(sink.messages.empty());
        }
    }
}

TEST_F(Runner, DispatchesByExactTypeAndStopsAfterErrors) {
    Recorder rec{"Text", "Line"};
    script("Text", {{"Caption", "one"}, {"Enabled", "Yes"}});
    script("text", {{"Caption", "lower case type"}, {"Enabled", "Yes"}});
    script("Sparkle", {{"Caption", "unknown"}, {"Enabled", "Yes"}});
    script("Text", {{"Caption", "switched off"}, {"Enabled", "No"}});
    script("Line", {{"Caption", "two"}, {"Enabled", "yes"}});
    script("Jump", {{"Target", "Nowhere"}, {"Enabled", "Yes"}});
    script("Text", {{"Caption", "after the error"}, {"Enabled", "Yes"}});
    env.itemBrushColor = RGBColor(1, 2, 3);
    run(&rec);
    EXPECT_EQ(rec.drawn, (QStringList{"Text:one", "Line:two"}));
    EXPECT_EQ(rec.resets, 6);  // every item executed, the jump included
    EXPECT_EQ(rec.lastBrush, RGBColor(1, 2, 3));
    EXPECT_EQ(sink.texts(), QStringList{"Error in Script item 6\rJump target Nowhere not found"});

    // The next run draws from the top again.
    rec.drawn.clear();
    run(&rec);
    EXPECT_EQ(rec.drawn, (QStringList{"Text:one", "Line:two"}));
}

TEST_F(Runner, NothingHappensWithoutScript) {
    run();
    EXPECT_TRUE(sink.messages.empty());
    // A document whose Script section is missing draws nothing.
    doc.root().removeChild(2);
    Recorder rec{"Text"};
    run(&rec);
    EXPECT_TRUE(rec.drawn.isEmpty());
    EXPECT_EQ(rec.resets, 0);
}

TEST_F(Runner, JumpSkipsItemsAndFollowsComputedTargets) {
    Recorder rec{"Text"};
    local("Next", "Summary");
    script("Jump", {{"Target", "[Next]"}, {"Enabled", "Yes"}, {"Conditional", "No"}});
    script("Text", {{"Caption", "skipped"}, {"Enabled", "Yes"}});
    script("Text", {{"Caption", "first summary"}, {"Enabled", "Yes"}, {"Label", "Summary"}});
    script("Text", {{"Caption", "second summary"}, {"Enabled", "Yes"}, {"Label", "Summary"}});
    run(&rec);
    EXPECT_EQ(rec.drawn, (QStringList{"Text:first summary", "Text:second summary"}));
    EXPECT_TRUE(sink.messages.empty());
}

// A text that doubles itself on every pass of a loop would outgrow memory
// long before the jump limit; the run ends at the limit with the text held
// at the longest a script may make.
TEST_F(Runner, SelfDoublingTextsStopAtTheLengthLimit) {
    struct Case {
        const char* function;
        std::vector<std::pair<const char*, const char*>> params;
        const char* start;  // what the text begins with after some passes
    };
    const Case cases[] = {
        {"StrAppend",
         {{"String1", "[S]"}, {"String2", "[S]"}},
         "0123456789abcdef0123456789abcdef0123456789abcdef"},
        {"StrInsert", {{"Source", "[S]"}, {"Target", "[S]"}, {"Start", "2"}}, "00000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        doc.clear();
        sink.clear();
        local("S", "0123456789abcdef");
        DocNode* function =
            script("Function",
                   {{"Name", c.function}, {"Result", "[S]"}, {"Enabled", "Yes"}, {"Label", "L"}});
        for (const auto& [name, value] : c.params)
            function->insertChild(1, QString::fromUtf8(name) + '=' + QString::fromUtf8(value));
        script("Jump", {{"Target", "L"}, {"Conditional", "No"}, {"Enabled", "Yes"}});
        run();
        const QString s = localValue("S");
        EXPECT_EQ(s.size(), kMaxScriptTextLength);
        EXPECT_TRUE(s.startsWith(c.start)) << s.left(40).toStdString();
        EXPECT_EQ(sink.texts(),
                  QStringList{"Error in Script item 2\rMaximum jump count exceeded: 1000"});
    }
}

// Every variable may hold the longest text, but all of them together hold at
// most kMaxScriptVariablesText: the assignment that would pass it stops the
// run and is not made.
TEST_F(Runner, VariablesTogetherHoldBoundedText) {
    const std::string full(static_cast<size_t>(kMaxScriptTextLength), 'x');
    const int fullVariables = static_cast<int>(kMaxScriptVariablesText / kMaxScriptTextLength);
    for (int i = 0; i < fullVariables; ++i)
        local(QStringLiteral("Full%1").arg(i).toUtf8().constData(), full.c_str());
    local("S", "0123456789abcdef");
    script("Function", {{"Name", "StrAppend"},
                        {"Result", "[S]"},
                        {"String1", "[S]"},
                        {"String2", "[S]"},
                        {"Enabled", "Yes"},
                        {"Label", "L"}});
    script("Jump", {{"Target", "L"}, {"Conditional", "No"}, {"Enabled", "Yes"}});
    run();
    // The doubling stops at the last length that leaves room.
    qsizetype expected = 16;
    while (fullVariables * kMaxScriptTextLength + 2 * expected <= kMaxScriptVariablesText)
        expected *= 2;
    EXPECT_EQ(localValue("S").size(), expected);
    EXPECT_EQ(sink.texts(),
              QStringList{"Error in Script item 1\rThe variables would hold more than 64 MB of "
                          "text together"});
    // A text that does not grow is stored even at the bound.
    sink.clear();
    doc.clear();
    for (int i = 0; i < fullVariables; ++i)
        local(QStringLiteral("Full%1").arg(i).toUtf8().constData(), full.c_str());
    script(
        "Function",
        {{"Name", "StrLower"}, {"Result", "[Full0]"}, {"Source", "[Full1]"}, {"Enabled", "Yes"}});
    run();
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join("|").left(200).toStdString();
}

// Jumps find their target by the label's exact text, the first item of a
// label winning, however many labels the section holds.
TEST_F(Runner, JumpsFindTheFirstOfManyLabels) {
    local("Path", "");
    DocNode* section = FindSection(doc, kScriptSection);
    const int labelled = 20000;
    // Item i jumps to label i+1 further down, in reverse order of labels.
    for (int i = 0; i < labelled; ++i) {
        SetItemParameters(*section->appendChild("Jump"),
                          {{false, ParamKind::Text, "Target", QStringLiteral("L%1").arg(i + 1)},
                           {false, ParamKind::Text, "Conditional", "No"},
                           {false, ParamKind::Text, "Enabled", "Yes"},
                           {false, ParamKind::Text, "Label", QStringLiteral("L%1").arg(i)}});
    }
    script("Function", {{"Name", "StrAppend"},
                        {"Result", "[Path]"},
                        {"String1", "[Path]"},
                        {"String2", "first"},
                        {"Enabled", "Yes"},
                        {"Label", QStringLiteral("L%1").arg(labelled).toUtf8().constData()}});
    script("Function", {{"Name", "StrAppend"},
                        {"Result", "[Path]"},
                        {"String1", "[Path]"},
                        {"String2", "second"},
                        {"Enabled", "Yes"},
                        {"Label", QStringLiteral("L%1").arg(labelled).toUtf8().constData()}});
    settings.maxjumps = labelled;
    run();
    EXPECT_TRUE(sink.messages.empty());
    // The jump lands on the first item of the label; the second follows it.
    EXPECT_EQ(localValue("Path"), "firstsecond");
}

// Items a loop comes back to keep their parameters only up to a bound; items
// beyond it are read afresh on every visit and must give the same values.
TEST_F(Runner, LongLoopsReadEveryItemsOwnParameters) {
    local("I", "0");
    local("Last", "");
    // Built without rebuilding the tables after every item.
    DocNode* section = FindSection(doc, kScriptSection);
    auto function = [&](const QString& name, const QString& result, const QString& value,
                        const QString& label) {
        SetItemParameters(*section->appendChild("Function"),
                          {{false, ParamKind::Text, "Name", name},
                           {false, ParamKind::Text, "Result", result},
                           {false, ParamKind::Text, "Number1", result},
                           {false, ParamKind::Text, "Number2", value},
                           {false, ParamKind::Text, "Source", value},
                           {false, ParamKind::Text, "Enabled", "Yes"},
                           {false, ParamKind::Text, "Label", label}});
    };
    const int items = 5000;
    for (int i = 0; i < items; ++i) {
        function("NumAdd", "[I]", "1", i == 0 ? "Top" : "");
        if (i % 1000 == 999) function("Assign", "[Last]", QString::number(i), "");
    }
    script("Jump", {{"Target", "Top"},
                    {"Conditional", "Yes"},
                    {"Enabled", "Yes"},
                    {"Value1", "[I]"},
                    {"Test", "less than"},
                    {"Value2", "15000"},
                    {"Type", "Numbers"}});
    run();
    EXPECT_EQ(localValue("I"), "15000");
    EXPECT_EQ(localValue("Last"), "4999");
    EXPECT_TRUE(sink.messages.empty());
}

class JumpTest : public ScriptFixture {
  protected:
    void SetUp() override { target = script("Text", {{"Label", "Loop"}}); }
    DocNode* target = nullptr;
};

TEST_F(JumpTest, Conditions) {
    struct Case {
        const char* type;
        const char* value1;
        const char* test;
        const char* value2;
        bool jumps;
    };
    const Case cases[] = {
        {"Numbers", "10", "greater than", "9", true},
        {"Strings", "10", "greater than", "9", false},  // the text 10 sorts before 9
        {"Numbers", "abc", "equal to", "0", true},
        {"Numbers", "2", "equal to", "2.0", true},
        {"Strings", "2", "equal to", "2.0", false},
        {"Numbers", "1", "not equal to", "2", true},
        {"Numbers", "2", "greater than or equal to", "2", true},
        {"Numbers", "3", "less than", "2", false},
        {"Numbers", "2", "less than or equal to", "2", true},
        {"Strings", "B", "less than", "a", true},  // code units: upper case first
        {"Strings", "abc", "greater than", "ab", true},
        {"Strings", "abc", "equal to", "ABC", false},
        {"numbers", "10", "greater than", "9", false},  // only "Numbers" compares numbers
        {"Numbers", "1", "sometimes", "2", true},       // an unknown test jumps
        {"Numbers", "1", "", "2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.value1 << " " << c.test << " " << c.value2 << " as " << c.type);
        ScriptRun run = runWith({"Target=Loop", "Conditional=Yes", "Enabled=Yes",
                                 QString("Value1=") + c.value1, QString("Test=") + c.test,
                                 QString("Value2=") + c.value2, QString("Type=") + c.type});
        EXPECT_EQ(ExecuteJump(run), c.jumps ? target : nullptr);
        EXPECT_FALSE(run.stopped);
    }
    // Without Conditional every test jumps.
    ScriptRun run = runWith({"Target=Loop", "Conditional=No", "Enabled=Yes", "Value1=1",
                             "Test=equal to", "Value2=2", "Type=Numbers"});
    EXPECT_EQ(ExecuteJump(run), target);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(JumpTest, Targets) {
    {
        ScriptRun run = runWith({"Target=Nowhere", "Enabled=No"});
        EXPECT_EQ(ExecuteJump(run), nullptr);
        EXPECT_FALSE(run.stopped);
        EXPECT_TRUE(sink.messages.empty());
    }
    {
        ScriptRun run = runWith({"Target=Nowhere", "Enabled=Yes", "Conditional=Yes", "Type=Numbers",
                                 "Value1=1", "Test=equal to", "Value2=2"});
        EXPECT_EQ(ExecuteJump(run), nullptr);  // a false condition checks no target
        EXPECT_TRUE(sink.messages.empty());
    }
    for (const char* missing : {"loop", "Loop ", ""}) {
        SCOPED_TRACE(missing);
        sink.clear();
        ScriptRun run = runWith({QString("Target=") + missing, "Enabled=Yes"});
        run.itemNumber = 4;
        EXPECT_EQ(ExecuteJump(run), nullptr);
        EXPECT_TRUE(run.stopped);
        EXPECT_EQ(sink.texts(), QStringList{QString("Error in Script item 4\rJump target ") +
                                            missing + " not found"});
    }
}
