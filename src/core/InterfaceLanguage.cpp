#include "core/InterfaceLanguage.h"

#include <QLocale>
#include <utility>

namespace dw {

QStringList ShippedInterfaceLanguages() {
    return {QStringLiteral("en"), QStringLiteral("de"),    QStringLiteral("fr"),
            QStringLiteral("es"), QStringLiteral("it"),    QStringLiteral("nl"),
            QStringLiteral("pl"), QStringLiteral("pt_BR"), QStringLiteral("ja")};
}

QString InterfaceLanguageName(const QString& code) {
    // As each language's speakers name it in a list of languages (the
    // locale data would say "español de España" or "American English").
    static const std::pair<const char*, const char*> kNames[] = {
        {"en", "English"},  {"de", "Deutsch"},
        {"fr", "Français"}, {"es", "Español"},
        {"it", "Italiano"}, {"nl", "Nederlands"},
        {"pl", "Polski"},   {"pt_BR", "Português (Brasil)"},
        {"ja", "日本語"}};
    for (const auto& [c, name] : kNames)
        if (code == QLatin1String(c)) return QString::fromUtf8(name);
    QString name = QLocale(code).nativeLanguageName();
    if (name.isEmpty()) return code;
    name[0] = name[0].toUpper();
    return name;
}

QString ChooseInterfaceLanguage(const QString& preference, const QStringList& uiLanguages) {
    const QStringList shipped = ShippedInterfaceLanguages();
    if (shipped.contains(preference)) return preference;
    for (QString wanted : uiLanguages) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (shipped.contains(wanted)) return wanted;
        // "de_AT" takes German; "pt" or "pt_PT" the one Portuguese there is.
        const QString language = wanted.section(QLatin1Char('_'), 0, 0);
        for (const QString& code : shipped)
            if (code.section(QLatin1Char('_'), 0, 0) == language) return code;
    }
    return QStringLiteral("en");
}

}  // namespace dw
