// datewright: the desktop program.
#include <QApplication>

#include "core/Version.h"
#include "ui/app/DesktopProgram.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Datewright"));
    QApplication::setApplicationDisplayName(QStringLiteral("Datewright"));
    QApplication::setOrganizationName(QStringLiteral("Quillmoor"));
    QApplication::setApplicationVersion(QString::fromLatin1(dw::kProgramVersion));
    dw::DesktopProgram program({});
    if (!program.start(QApplication::arguments())) return 0;
    return QApplication::exec();
}
