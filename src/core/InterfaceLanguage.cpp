#include "core/InterfaceLanguage.h"

#include <QLocale>

namespace dw {

QStringList ShippedInterfaceLanguages() {
    return {QStringLiteral("en"), QStringLiteral("de"),    QStringLiteral("fr"),
            QStringLiteral("es"), QStringLiteral("it"),    QStringLiteral("nl"),
            QStringLiteral("pl"), QStringLiteral("pt_BR"), QStringLiteral("ja")};
}

QString InterfaceLanguageName(const QString& code) {
    // English is the language the program is written in, not one country's.
    if (code == QLatin1String("en")) return QStringLiteral("English");
    const QLocale locale(code);
    QString name = locale.nativeLanguageName();
    if (name.isEmpty()) return code;
    name[0] = name[0].toUpper();
    // A language shipped for one country says which.
    if (code.contains(QLatin1Char('_')))
        name += QStringLiteral(" (") + locale.nativeTerritoryName() + QLatin1Char(')');
    return name;
}

QString ChooseInterfaceLanguage(const QString& preference, const QStringList& uiLanguages) {
    const QStringList shipped = ShippedInterfaceLanguages();
    if (shipped.contains(preference)) return preference;
    for (QString wanted : uiLanguages) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (shipped.contains(wanted)) return wanted;
        const QString language = wanted.section(QLatin1Char('_'), 0, 0);
        if (shipped.contains(language)) return language;
        // "pt" or "pt_PT" take the one Portuguese there is.
        for (const QString& code : shipped)
            if (code.section(QLatin1Char('_'), 0, 0) == language) return code;
    }
    return QStringLiteral("en");
}

}  // namespace dw
