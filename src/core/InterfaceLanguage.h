#pragma once

#include <QString>
#include <QStringList>

namespace dw {

// The languages the program's windows, menus and messages ship in, as the
// codes of their translation files ("en" is the source language and needs
// no file).
QStringList ShippedInterfaceLanguages();

// A language's name in itself ("Deutsch", "日本語", "Português (Brasil)"),
// as the Preferences dialog lists it.
QString InterfaceLanguageName(const QString& code);

// The language the windows speak: `preference` when it names a shipped
// language, else the first of the user's `uiLanguages` (most wanted first,
// as QLocale::uiLanguages() gives them, "de-DE", "pt-BR", "ja") that is
// shipped, matched by language and territory first and by language alone
// next; "en" when none is.
QString ChooseInterfaceLanguage(const QString& preference, const QStringList& uiLanguages);

}  // namespace dw
