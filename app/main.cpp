// datewright: the desktop program.
#include <QApplication>

#include "DesktopProgram.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Datewright"));
    QApplication::setApplicationDisplayName(QStringLiteral("Datewright"));
    QApplication::setOrganizationName(QStringLiteral("Quillmoor"));
    QApplication::setApplicationVersion(QStringLiteral("2.31"));
    dw::DesktopProgram program({});
    if (!program.start(QApplication::arguments())) return 0;
    return QApplication::exec();
}
