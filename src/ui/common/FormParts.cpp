/*
 * Builds the small widgets and layouts the dialogs share: push buttons that are not default on
 * their own, tool-bar buttons around actions, icons looked up theme first, Ok and Cancel wired to
 * accept and reject, fixed-size columns, centred button rows and text panels. The font list keeps
 * each face's own name as item data, which FontChoice reads back.
 */
#include "ui/common/FormParts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace dw {

QPushButton* FormButton(QWidget* parent, const QString& text, const QString& name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Without auto-default a focused button does not take Enter; OkButton makes its own button the
    // default again.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QToolButton* ToolBarButton(QWidget* parent, QAction* action, const QString& name) {
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    const QString caption = action->iconText().trimmed();
    button->setAccessibleName(caption);
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The minimum size keeps a button with a short caption from shrinking below 57 by 52 pixels.
    button->setIconSize(QSize(32, 32));
    button->setMinimumSize(57, 52);
    return button;
}

void SetActionIcon(QAction* action, int fallback, const char* themeIcon) {
    action->setIcon(CommandIcon(themeIcon, fallback));
}

QIcon CommandIcon(const char* themeIcon, int fallback) {
    const QString name = QString::fromLatin1(themeIcon);
    // The desktop's theme first; else our own drawing of the same name; the
    // style's picture only where neither exists.
    const QString own = QStringLiteral(":/icons/") + name + QStringLiteral(".svg");
    // A bundled SVG of the same name becomes the fallback of the theme lookup; without one,
    // `fallback` is taken as a QStyle standard pixmap.
    if (QFile::exists(own)) return QIcon::fromTheme(name, QIcon(own));
    return QIcon::fromTheme(
        name, QApplication::style()->standardIcon(static_cast<QStyle::StandardPixmap>(fallback)));
}

QPushButton* OkButton(QDialog* dialog) {
    QPushButton* ok =
        FormButton(dialog, QCoreApplication::translate("FormParts", "Ok"), QStringLiteral("OkBtn"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    return ok;
}

QPushButton* CancelButton(QDialog* dialog) {
    QPushButton* cancel = FormButton(dialog, QCoreApplication::translate("FormParts", "Cancel"),
                                     QStringLiteral("CancelBtn"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return cancel;
}

QVBoxLayout* FixedColumn(QDialog* dialog) {
    auto* layout = new QVBoxLayout(dialog);
    // SetFixedSize gives the dialog its layout's size hint and stops the user from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return layout;
}

QBoxLayout* CentredButtons(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : buttons) row->addWidget(b);
    row->addStretch();
    return row;
}

QLabel* TextPanel(QWidget* parent, const QString& name) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setMargin(4);
    panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return panel;
}

QString FontShownAs(const QString& family) {
    // Blank names and names starting with "[" are answered unchanged, without asking the font
    // system.
    if (family.trimmed().isEmpty() || family.startsWith(QLatin1Char('['))) return family;
    const QString drawn = QFontInfo(QFont(family)).family();
    // Only when the family actually drawn differs, ignoring case, are both names shown, joined by
    // an arrow.
    if (drawn.isEmpty() || drawn.compare(family, Qt::CaseInsensitive) == 0) return family;
    return family + QStringLiteral(" \u2192 ") + drawn;
}

void AddFontChoices(QComboBox* list, const QString& current) {
    const QStringList installed = QFontDatabase::families();
    // A current face that is not installed goes first, shown with its substitute but keeping its
    // own name as data.
    if (!current.isEmpty() && !installed.contains(current, Qt::CaseInsensitive))
        list->addItem(FontShownAs(current), current);
    for (const QString& face : installed) list->addItem(face, face);
}

QString FontChoice(const QComboBox* list) {
    const QVariant face = list->currentData();
    // With no current entry the data is invalid, so the list's shown text is answered.
    return face.isValid() ? face.toString() : list->currentText();
}

}  // namespace dw
