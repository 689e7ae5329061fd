// datewright: the desktop program.
#include <QApplication>

#include "core/Version.h"
#include "ui/app/DesktopProgram.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Datewright"));
    // The window title is the program's own caption; the desktop entry names
    // the program to the desktop (its icon, its task bar entry). A display
    // name would be added to every title.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quillmoor.Datewright"));
    QApplication::setOrganizationName(QStringLiteral("Quillmoor"));
    QApplication::setApplicationVersion(QString::fromLatin1(dw::kProgramVersion));
    dw::DesktopProgram program({});
    if (!program.start(QApplication::arguments())) return 0;
    return QApplication::exec();
}
