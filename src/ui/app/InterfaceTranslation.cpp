/*
 * Installs up to two translators on the application: Qt's own for its standard dialogs, and the
 * program's own, from the embedded resource or from a file. install always starts from nothing,
 * loads Qt's file if it exists, then the program's. When the program's file fails, both are taken
 * off again, so the interface stays English. language_ follows each change. The destructor removes
 * both, so no translator stays installed once the object is gone.
 */
#include "ui/app/InterfaceTranslation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace dw {

// Takes the translators off the application before their unique_ptrs delete them.
InterfaceTranslation::~InterfaceTranslation() {
    remove();
}

namespace {

// Where the program's own translation of `language` is kept.
QString ResourcePath(const QString& language) {
    return QStringLiteral(":/i18n/datewright_%1.qm").arg(language);
}

}  // namespace

bool InterfaceTranslation::install(const QString& language) {
    // Starting from nothing means a failed install never leaves the previous language half in
    // place.
    remove();
    if (language.isEmpty() || language == QLatin1String("en")) return true;
    auto qt = std::make_unique<QTranslator>();
    // For "de" this loads "qtbase_de" from Qt's translations folder. When that file is missing,
    // qt_ stays empty and only the program's file decides the result.
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qt_ = std::move(qt);
    }
    if (!installFile(ResourcePath(language))) {
        // Qt's dialogs do not speak a language the windows cannot.
        remove();
        return false;
    }
    language_ = language;
    return true;
}

bool InterfaceTranslation::installFile(const QString& path) {
    if (own_) {
        QCoreApplication::removeTranslator(own_.get());
        own_.reset();
    }
    auto own = std::make_unique<QTranslator>();
    if (!own->load(path)) return false;
    QCoreApplication::installTranslator(own.get());
    own_ = std::move(own);
    language_ = QFileInfo(path).completeBaseName();
    return true;
}

void InterfaceTranslation::remove() {
    // Each translator is removed only if it is installed: own_ first, then qt_.
    for (auto* translator : {&own_, &qt_}) {
        if (!*translator) continue;
        QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
    language_ = QStringLiteral("en");
}

}  // namespace dw
