/*
 * Maps the program's dialog requests onto Qt's standard file, folder and colour dialogs, turning
 * the program's bar-separated filter text into Qt's ";;" form through QtFilter. The custom-colour
 * methods move the colour dialog's shared custom colours to and from "#rrggbb" text lines for the
 * settings.
 */
#include "ui/common/CommonDialogs.h"

#include <QColorDialog>
#include <QFileDialog>

namespace dw {

QString QtFilter(const QString& programFilter) {
    // Pairs of description and patterns; Qt reads the patterns from the
    // description's brackets, so the description is what counts. A pattern
    // list is put in brackets where the description lacks one.
    const QStringList parts = programFilter.split(QLatin1Char('|'));
    QStringList out;
    // Walks the parts two at a time, and a trailing part without patterns is dropped; "Datewright
    // files (*.dw2)|*.dw2|All files (*.*)|*.*" gives "Datewright files (*.dw2);;All files (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (patterns == QLatin1String("*.*")) patterns = QStringLiteral("*");
        QString description = parts[i];
        const qsizetype open = description.indexOf(QLatin1Char('('));
        // Any bracketed part of the description is cut off and rebuilt from the pattern part, so
        // the patterns decide what Qt filters.
        if (open >= 0) description = description.left(open).trimmed();
        out << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return out.join(QStringLiteral(";;"));
}

QString SystemDialogs::openFile(QWidget* parent, const FileDialogRequest& request) {
    return QFileDialog::getOpenFileName(parent, request.title, request.start,
                                        QtFilter(request.filter));
}

QString SystemDialogs::saveFile(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent, request.title, request.start, QtFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Cancel, or no file chosen, answers the empty text.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString SystemDialogs::folder(QWidget* parent, const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, title, start);
}

std::optional<QColor> SystemDialogs::color(QWidget* parent, const QColor& initial) {
    const QColor chosen = QColorDialog::getColor(initial, parent);
    // The colour dialog answers an invalid colour on cancel.
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

QStringList SystemDialogs::customColors() const {
    QStringList lines;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        lines << QColorDialog::customColor(i).name();
    return lines;
}

void SystemDialogs::setCustomColors(const QStringList& lines) {
    // Stops at the shorter of the dialog's slots and the lines; a line that reads as no colour
    // leaves its slot unchanged.
    for (int i = 0; i < QColorDialog::customCount() && i < lines.size(); ++i) {
        const QColor c = QColor::fromString(lines[i].trimmed());
        if (c.isValid()) QColorDialog::setCustomColor(i, c);
    }
}

}  // namespace dw
