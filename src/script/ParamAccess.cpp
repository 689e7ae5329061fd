// Variable substitution and the parameter accessors of a script run.
#include <QCoreApplication>

#include "core/MessageSink.h"
#include "script/ScriptRun.h"

namespace dw {

namespace {
quint64 nameKey(QStringView name) {
    quint64 key = static_cast<quint64>(name.size() & 0xFFFF) << 48;
    for (qsizetype i = 0; i < 3 && i < name.size(); ++i) {
        char16_t c = name[i].unicode();
        if (c >= 128) return 0;
        if (c >= u'A' && c <= u'Z') c += 32;
        key |= static_cast<quint64>(c) << (16 * i);
    }
    return key;
}
}  // namespace

void ScriptRun::addParam(ParamList& list, const QString& line) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        list.params.push_back({line, QString(), nameKey(line)});
    else
        list.params.push_back(
            {line.left(eq), line.mid(eq + 1), nameKey(QStringView(line).left(eq))});
}

ScriptRun::ParamList ScriptRun::split(const QStringList& lines) {
    ParamList list;
    list.params.reserve(static_cast<size_t>(lines.size()));
    for (const QString& line : lines) addParam(list, line);
    return list;
}

void ScriptRun::loadParams(const DocNode& item) {
    if (auto it = itemParams_.find(&item); it != itemParams_.end()) {
        current_ = &it->second;
        return;
    }
    ParamList list;
    for (int i = 0; i < item.childCount(); ++i) {
        const DocNode* param = item.child(i);
        if (!param->hasChildren()) {
            addParam(list, param->data.item);
            continue;
        }
        for (int j = 0; j < param->childCount(); ++j) addParam(list, param->child(j)->data.item);
    }
    // Only a jump brings the run back to an item, so items met before the
    // first jump are not kept; the kept ones are bounded, so a long Script
    // section costs no more memory than a short one.
    if (jumpCount > 0 && itemParams_.size() < kMaxKeptItems) {
        current_ = &itemParams_.emplace(&item, std::move(list)).first->second;
    } else {
        passingParams_ = std::move(list);
        current_ = &passingParams_;
    }
}

void ScriptRun::setParams(const QStringList& lines) {
    ownParams_ = split(lines);
    current_ = &ownParams_;
}

QStringList ScriptRun::CurrentParams() const {
    QStringList lines;
    for (const Param& p : current_->params)
        lines << (p.value.isNull() && !p.name.isEmpty() ? p.name
                                                        : p.name + QLatin1Char('=') + p.value);
    return lines;
}

int ScriptRun::lookup(const ParamList& list, QStringView name) const {
    const qsizetype n = name.size();
    const QChar* wanted = name.data();
    for (const auto& [asked, index] : list.answers) {
        if (asked.size() != n) continue;
        const QChar* have = asked.constData();
        qsizetype i = 0;
        while (i < n && have[i] == wanted[i]) ++i;
        if (i == n) return index;
    }
    int found = -1;
    const quint64 key = nameKey(name);
    for (size_t i = 0; i < list.params.size(); ++i) {
        const Param& p = list.params[i];
        if (p.key != key && p.key != 0 && key != 0) continue;
        if (SameTextIgnoringCase(p.name, name)) {
            found = static_cast<int>(i);
            break;
        }
    }
    // Keep the answers of the names components ask for; a bounded number, so
    // names made up on the fly cannot grow the list without end.
    if (list.answers.size() < 128) list.answers.emplace_back(name.toString(), found);
    return found;
}

const QString& ScriptRun::rawParam(QStringView name) const {
    static const QString empty;
    if (askedNames) askedNames->push_back(name.toString());
    const int index = lookup(*current_, name);
    return index < 0 ? empty : current_->params[static_cast<size_t>(index)].value;
}

QString ScriptRun::ParamText(QStringView name) const {
    return ResolveValue(rawParam(name));
}

double ScriptRun::ParamNumber(QStringView name, double fallback) const {
    return TextToNumber(ParamText(name), fallback);
}

std::int32_t ScriptRun::ParamInteger(QStringView name) const {
    return RoundHalfEven(ParamNumber(name, 0));
}

bool ScriptRun::ParamBoolean(QStringView name) const {
    return TextToBool(ParamText(name));
}

ColorValue ScriptRun::ParamColor(QStringView name) const {
    return TextToColor(ParamText(name));
}

QString ScriptRun::VariableValue(QStringView name) const {
    const CurrentDate& d = env_.date;
    if (name.startsWith(QLatin1Char('$'))) {
        if (name == QLatin1String("$current_date")) return QString::number(d.date);
        if (name == QLatin1String("$current_day")) return QString::number(d.day);
        if (name == QLatin1String("$current_month")) return QString::number(d.month);
        if (name == QLatin1String("$current_month_name")) return env_.names.MonthName(d.month);
        if (name == QLatin1String("$current_year")) return QString::number(d.year);
    }
    for (const auto& u : env_.users)
        if (SameTextIgnoringCase(u.varname, name)) return u.varcurrent;
    for (const auto& l : env_.locals)
        if (SameTextIgnoringCase(l.varname, name)) return l.varcurrent;
    return QStringLiteral("?");
}

QString ScriptRun::ResolveValue(const QString& value) const {
    if (value.size() < 2 || value.front() != QLatin1Char('[') || value.back() != QLatin1Char(']'))
        return value;
    const QStringView name = QStringView(value).mid(1, value.size() - 2);
    // An indexed reference such as [Holiday.$current_month] or [Holiday.Which]
    // takes the variable named by the text after the first period as index;
    // [Holiday.9] is a plain name.
    const qsizetype period = name.indexOf(QLatin1Char('.'));
    if (period >= 0) {
        const QString index = name.mid(period + 1, 255).toString();
        std::int32_t number = -1;
        if (!TryTextToInt(index, number) || number < 0)
            return VariableValue(name.left(period + 1).toString() + VariableValue(index));
    }
    return VariableValue(name);
}

bool ScriptRun::AssignVariable(const QString& reference, const QString& value) {
    if (reference.size() < 2 || !reference.startsWith(QLatin1Char('[')) ||
        !reference.endsWith(QLatin1Char(']')))
        return false;
    const QStringView name = QStringView(reference).mid(1, reference.size() - 2);
    const QString bounded = value.left(kMaxScriptTextLength);  // shares when short enough
    for (auto& u : env_.users) {
        if (u.varname == name) {
            storeWithinBound(u.varcurrent, bounded);
            return true;
        }
    }
    for (auto& l : env_.locals) {
        if (l.varname == name) {
            storeWithinBound(l.varcurrent, bounded);
            return true;
        }
    }
    return false;
}

bool ScriptRun::storeWithinBound(QString& variable, const QString& value) {
    if (heldText_ < 0) {
        heldText_ = 0;
        for (const auto& u : env_.users) heldText_ += u.varcurrent.size();
        for (const auto& l : env_.locals) heldText_ += l.varcurrent.size();
    }
    const qsizetype after = heldText_ - variable.size() + value.size();
    if (value.size() > variable.size() && after > kMaxScriptVariablesText) {
        fail(QCoreApplication::translate(
                 "Script", "The variables would hold more than %1 MB of text together")
                 .arg(kMaxScriptVariablesText * 2 / (1024 * 1024)));
        return false;
    }
    variable = value;
    heldText_ = after;
    return true;
}

void ScriptRun::fail(const QString& detail) {
    //: The first line of a script error; %1 is the item's position in the Script section.
    env_.sink.error(
        QCoreApplication::translate("Script", "Error in Script item %1").arg(itemNumber) +
        QLatin1Char('\r') + detail);
    // Set only once the box is closed, so a run started meanwhile is not
    // affected and this one stops here.
    stopped = true;
}

}  // namespace dw
