#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "script/ScriptContext.h"

namespace dw {

// The longest text a script can make: far above any real design, low enough
// that a text which doubles itself in a loop stays small. Longer results are
// cut at this length.
inline constexpr qsizetype kMaxScriptTextLength = 1'000'000;
// The most text all variables of a run may hold together, in characters
// (64 MB): many variables each near the length limit would otherwise fill
// memory. An assignment beyond it stops the run.
inline constexpr qsizetype kMaxScriptVariablesText = 32 * 1024 * 1024;

// One run of the Script section: the state that belongs to this run alone
// (the current item's parameters, the stop flag, the jump counter) and the
// accessors through which the engine and every renderer read parameters.
class ScriptRun {
  public:
    explicit ScriptRun(ScriptEnvironment& env) : env_(env) {}

    ScriptEnvironment& env() { return env_; }
    const ScriptEnvironment& env() const { return env_; }

    // The parameters of the item being executed, group members in place of
    // their group, as Name=Value lines.
    QStringList CurrentParams() const;
    // Makes `item`'s parameters the current ones. Items a loop visits again
    // keep their parameters split into names and values (up to
    // kMaxKeptItems of them), so they are read again without allocating.
    void loadParams(const DocNode& item);
    // Makes the given Name=Value lines the current parameters.
    void setParams(const QStringList& lines);

    // 1-based position of the item being executed in the Script section.
    int itemNumber = 0;
    // Set by an error; no further item of this run is executed.
    bool stopped = false;
    int jumpCount = 0;
    // When set, every parameter name asked for through rawParam and the
    // accessors is appended here, as it was asked: lets a test compare the
    // names each renderer reads with those its schema offers.
    std::vector<QString>* askedNames = nullptr;

    // The stored text of a parameter, unresolved; the empty text when the
    // item lacks it. Names are compared ignoring letter case, first match.
    const QString& rawParam(QStringView name) const;

    // Parameter accessors: each resolves a whole-value variable reference
    // first.
    QString ParamText(QStringView name) const;
    double ParamNumber(QStringView name, double fallback) const;
    std::int32_t ParamInteger(QStringView name) const;  // halves to even
    bool ParamBoolean(QStringView name) const;
    ColorValue ParamColor(QStringView name) const;

    // Variable substitution, on this run's environment.
    QString VariableValue(QStringView name) const;
    QString ResolveValue(const QString& value) const;
    // Stores `value`, cut at kMaxScriptTextLength, into the variable
    // `reference` names; false when it names none. When the variables would
    // hold more than kMaxScriptVariablesText together, the value is not
    // stored and the run fails.
    bool AssignVariable(const QString& reference, const QString& value);

    // Shows an error naming the current item ("Error in Script item " + n + CR
    // + detail) and stops the run once the box is closed.
    void fail(const QString& detail);

  private:
    struct Param {
        QString name;
        QString value;
        // Length and first letters of the name, ASCII lower-cased, so most
        // names that differ are told apart without comparing texts; 0 when
        // a non-ASCII letter leaves it to the full comparison.
        quint64 key = 0;
    };
    struct ParamList {
        std::vector<Param> params;
        // Answers of earlier lookups by the exact name asked for: a loop
        // asks the same names of the same item again and again.
        mutable std::vector<std::pair<QString, int>> answers;
    };
    static constexpr size_t kMaxKeptItems = 4096;
    static void addParam(ParamList& list, const QString& line);
    static ParamList split(const QStringList& lines);
    int lookup(const ParamList& list, QStringView name) const;

    bool storeWithinBound(QString& variable, const QString& value);

    ScriptEnvironment& env_;
    // The text all variables hold, counted on the first assignment of the
    // run and kept up to date by every later one; -1 before.
    qsizetype heldText_ = -1;
    std::unordered_map<const DocNode*, ParamList> itemParams_;
    ParamList ownParams_;
    ParamList passingParams_;  // an item's that is not kept
    const ParamList* current_ = &ownParams_;
};

// Runs the Script section for env.date on `target` (which may be null when
// no renderers are registered). Local variables start from their defaults;
// a run stopped by an error keeps what it drew.
void RunScript(ScriptEnvironment& env, RenderTarget* target, const DrawingArea& area);

// The target of a Jump item in `run`, or null (no jump, a false condition,
// a disabled item, or a missing target, which stops the run).
const DocNode* ExecuteJump(ScriptRun& run);

// Computes a Function item into its Result variable.
void ExecuteFunction(ScriptRun& run);

// The six tests a conditional jump offers, in the dialog's order.
const QStringList& JumpTestNames();

}  // namespace dw
