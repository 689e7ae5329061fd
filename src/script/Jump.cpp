// The Jump item: unconditional and conditional jumps to labelled items.
#include <QCoreApplication>

#include "script/ScriptRun.h"

namespace dw {

const QStringList& JumpTestNames() {
    static const QStringList names = {
        QStringLiteral("equal to"),     QStringLiteral("not equal to"),
        QStringLiteral("greater than"), QStringLiteral("greater than or equal to"),
        QStringLiteral("less than"),    QStringLiteral("less than or equal to")};
    return names;
}

namespace {

// Applies a test to the sign of a comparison (negative: a < b).
bool testHolds(const QString& test, int order) {
    if (test == QLatin1String("equal to")) return order == 0;
    if (test == QLatin1String("not equal to")) return order != 0;
    if (test == QLatin1String("greater than")) return order > 0;
    if (test == QLatin1String("greater than or equal to")) return order >= 0;
    if (test == QLatin1String("less than")) return order < 0;
    if (test == QLatin1String("less than or equal to")) return order <= 0;
    return true;  // an unknown test takes the jump
}

bool conditionHolds(const ScriptRun& run) {
    const QString test = run.ParamText(u"Test");
    if (run.ParamText(u"Type") == QLatin1String("Numbers")) {
        const double a = run.ParamNumber(u"Value1", 0);
        const double b = run.ParamNumber(u"Value2", 0);
        return testHolds(test, a < b ? -1 : (a > b ? 1 : 0));
    }
    // Texts compare code unit by code unit, case-sensitively.
    const int order =
        QString::compare(run.ParamText(u"Value1"), run.ParamText(u"Value2"), Qt::CaseSensitive);
    return testHolds(test, order);
}

}  // namespace

const DocNode* ExecuteJump(ScriptRun& run) {
    if (!run.ParamBoolean(u"Enabled")) return nullptr;
    const QString target = run.ParamText(u"Target");
    if (run.ParamBoolean(u"Conditional") && !conditionHolds(run)) return nullptr;
    if (const DocNode* node = run.env().labels.find(target)) return node;
    run.fail(QCoreApplication::translate("Script", "Jump target %1 not found").arg(target));
    return nullptr;
}

}  // namespace dw
