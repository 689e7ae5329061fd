#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "core/MessageSink.h"
#include "print/QtPrinter.h"
#include "ui/app/DesktopProgram.h"

namespace dw::test {

// The program's options for a test: its Documents, lock, recovery and
// settings in `dir` (the settings file holding `settingsText` when given),
// the bundled examples, recorded messages, scripted common dialogs, a PDF
// printer, and English whatever the tester's language.
inline DesktopProgram::Options ProgramOptions(const QTemporaryDir& dir, RecordingMessageSink& sink,
                                              ScriptedDialogs& dialogs,
                                              const QString& settingsText = {}) {
    DesktopProgram::Options o;
    o.documentsFolder = dir.path() + QStringLiteral("/Documents/");
    o.examplesFolder = examplePath(QString());
    o.lockFolder = dir.path();
    o.recoveryFolder = dir.path() + QStringLiteral("/state");
    const QString conf = dir.filePath(QStringLiteral("settings.conf"));
    if (!settingsText.isNull()) writeBytes(conf, settingsText.toUtf8());
    o.settings = std::make_unique<QSettings>(conf, QSettings::IniFormat);
    o.sink = &sink;
    o.dialogs = &dialogs;
    o.makePrinter = [] { return QtPrinter::pdfFile(QString()); };
    o.uiLanguages = {QStringLiteral("en")};
    return o;
}

}  // namespace dw::test
