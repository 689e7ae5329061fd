// Variable substitution and the parameter accessors of a script run.
#include "MessageSink.h"
#include "ScriptRun.h"

namespace dw {

void ScriptRun::loadParams(const DocNode& item) {
    CurrentParams.clear();
    for (int i = 0; i < item.childCount(); ++i) {
        const DocNode* param = item.child(i);
        if (!param->hasChildren()) {
            CurrentParams << param->data.item;
            continue;
        }
        for (int j = 0; j < param->childCount(); ++j) CurrentParams << param->child(j)->data.item;
    }
}

QString ScriptRun::rawParam(QStringView name) const {
    for (const QString& line : CurrentParams) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QStringView lineName = eq < 0 ? QStringView(line) : QStringView(line).left(eq);
        if (lineName.compare(name, Qt::CaseInsensitive) == 0)
            return eq < 0 ? QString() : line.mid(eq + 1);
    }
    return {};
}

QString ScriptRun::ParamText(QStringView name) const { return ResolveValue(rawParam(name)); }

double ScriptRun::ParamNumber(QStringView name, double fallback) const {
    return TextToNumber(ParamText(name), fallback);
}

std::int32_t ScriptRun::ParamInteger(QStringView name) const {
    return RoundHalfEven(ParamNumber(name, 0));
}

bool ScriptRun::ParamBoolean(QStringView name) const { return TextToBool(ParamText(name)); }

ColorValue ScriptRun::ParamColor(QStringView name) const { return TextToColor(ParamText(name)); }

QString ScriptRun::VariableValue(const QString& name) const {
    const CurrentDate& d = env_.date;
    if (name.startsWith(QLatin1Char('$'))) {
        if (name == QLatin1String("$current_date")) return QString::number(d.date);
        if (name == QLatin1String("$current_day")) return QString::number(d.day);
        if (name == QLatin1String("$current_month")) return QString::number(d.month);
        if (name == QLatin1String("$current_month_name")) return env_.names.MonthName(d.month);
        if (name == QLatin1String("$current_year")) return QString::number(d.year);
    }
    for (const auto& u : env_.users)
        if (u.varname.compare(name, Qt::CaseInsensitive) == 0) return u.varcurrent;
    for (const auto& l : env_.locals)
        if (l.varname.compare(name, Qt::CaseInsensitive) == 0) return l.varcurrent;
    return QStringLiteral("?");
}

QString ScriptRun::ResolveValue(const QString& value) const {
    if (value.isEmpty() || !value.startsWith(QLatin1Char('[')) || !value.endsWith(QLatin1Char(']')) ||
        value.size() < 2)
        return value;
    QString name = value.mid(1, value.size() - 2);
    // An indexed reference such as [Holiday.$current_month] or [Holiday.Which]
    // takes the variable named by the text after the first period as index;
    // [Holiday.9] is a plain name.
    const qsizetype period = name.indexOf(QLatin1Char('.'));
    if (period >= 0) {
        const QString index = name.mid(period + 1, 255);
        std::int32_t number = -1;
        if (!TryTextToInt(index, number) || number < 0)
            name = name.left(period + 1) + VariableValue(index);
    }
    return VariableValue(name);
}

bool ScriptRun::AssignVariable(const QString& reference, const QString& value) {
    if (reference.size() < 2 || !reference.startsWith(QLatin1Char('[')) ||
        !reference.endsWith(QLatin1Char(']')))
        return false;
    const QString name = reference.mid(1, reference.size() - 2);
    for (auto& u : env_.users) {
        if (u.varname == name) {
            u.varcurrent = value;
            return true;
        }
    }
    for (auto& l : env_.locals) {
        if (l.varname == name) {
            l.varcurrent = value;
            return true;
        }
    }
    return false;
}

void ScriptRun::fail(const QString& detail) {
    env_.sink.error(QStringLiteral("Error in Script item ") + QString::number(itemNumber) +
                    QLatin1Char('\r') + detail);
    // Set only once the box is closed, so a run started meanwhile is not
    // affected and this one stops here.
    stopped = true;
}

}  // namespace dw
