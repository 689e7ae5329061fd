/*
 * Checks which interface language is chosen from a saved preference and the system's ordered UI
 * languages. It also checks that each shipped language has a distinct name written in that
 * language.
 */
#include <gtest/gtest.h>

#include "core/InterfaceLanguage.h"

namespace dw {
namespace {

struct ChoiceCase {
    const char* preference;
    QStringList uiLanguages;
    const char* expected;
};

TEST(InterfaceLanguage, ChoosesThePreferenceElseTheFirstShippedSystemLanguage) {
    // The region is dropped except for Brazilian Portuguese, to which any Portuguese request maps.
    // System languages that are not shipped are skipped. With nothing usable, including an empty
    // list or the C locale, English is chosen. A preference wins only when it names a shipped
    // language.
    const ChoiceCase cases[] = {
        {"", {"de-DE", "en-US"}, "de"},
        {"", {"fr-CA"}, "fr"},
        {"", {"pt-BR"}, "pt_BR"},
        {"", {"pt-PT", "en"}, "pt_BR"},  // the one Portuguese shipped
        {"", {"ja"}, "ja"},
        {"", {"sv-SE", "nl-BE", "de"}, "nl"},  // an unshipped one is passed over
        {"", {"en-GB", "de-DE"}, "en"},        // English wanted first wins
        {"", {"sv-SE"}, "en"},
        {"", {}, "en"},
        {"", {"C"}, "en"},
        {"it", {"de-DE"}, "it"},  // the preference beats the system
        {"en", {"de-DE"}, "en"},
        {"xx", {"de-DE"}, "de"},  // a preference naming no shipped language is ignored
    };
    for (const ChoiceCase& c : cases)
        EXPECT_EQ(ChooseInterfaceLanguage(QString::fromLatin1(c.preference), c.uiLanguages),
                  QString::fromLatin1(c.expected))
            << c.preference << " " << c.uiLanguages.join(QLatin1Char(',')).toStdString();
}

TEST(InterfaceLanguage, NamesEachShippedLanguageInItself) {
    EXPECT_EQ(InterfaceLanguageName(QStringLiteral("en")), QStringLiteral("English"));
    EXPECT_EQ(InterfaceLanguageName(QStringLiteral("de")), QStringLiteral("Deutsch"));
    EXPECT_EQ(InterfaceLanguageName(QStringLiteral("es")), QStringLiteral("Español"));
    EXPECT_EQ(InterfaceLanguageName(QStringLiteral("fr")), QStringLiteral("Français"));
    EXPECT_EQ(InterfaceLanguageName(QStringLiteral("ja")), QStringLiteral("日本語"));
    EXPECT_TRUE(
        InterfaceLanguageName(QStringLiteral("pt_BR")).startsWith(QStringLiteral("Português (")));
    // Gathering the name of each shipped code and removing duplicates shows that no two codes
    // share a name.
    QStringList names;
    for (const QString& code : ShippedInterfaceLanguages()) names << InterfaceLanguageName(code);
    names.removeDuplicates();
    EXPECT_EQ(names.size(), ShippedInterfaceLanguages().size());
}

}  // namespace
}  // namespace dw
