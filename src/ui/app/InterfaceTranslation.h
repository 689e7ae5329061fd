#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace dw {

// The language the windows, menus and messages speak: the program's own
// translation (embedded in the program) and Qt's (the standard file,
// colour and print dialogs, from Qt's translation folder), installed on the
// application for as long as this object lives.
class InterfaceTranslation {
  public:
    InterfaceTranslation() = default;
    InterfaceTranslation(const InterfaceTranslation&) = delete;
    InterfaceTranslation& operator=(const InterfaceTranslation&) = delete;
    ~InterfaceTranslation();

    // Speaks `language` (a code of ShippedInterfaceLanguages()); "en", the
    // source language, installs nothing. False when the program's own
    // translation of a shipped language is missing (the windows and Qt's
    // dialogs stay English); Qt's own may be missing without harm (the package that
    // brings it is only recommended).
    bool install(const QString& language);
    // Installs the program's translation from the .qm file at `path` (a
    // translation made for checking, or one not built in).
    bool installFile(const QString& path);
    void remove();

    // The language in force ("en" when none is installed; the file's name
    // for a translation installed from a file).
    QString language() const { return language_; }

  private:
    std::unique_ptr<QTranslator> own_;
    std::unique_ptr<QTranslator> qt_;
    QString language_ = QStringLiteral("en");
};

}  // namespace dw
