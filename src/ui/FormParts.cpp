/*
 * Small builders for the program's dialogs: push buttons that Enter does not press by accident, Ok
 * and Cancel buttons tied to accept and reject, a fixed-size column layout, a centred row of
 * buttons and a sunken text panel.
 */
#include "FormParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dw {

QPushButton* FormButton(QWidget* parent, const QString& text, const QString& name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // A button that is not auto-default does not become the default when it takes focus, so Enter
    // goes to the dialog's chosen default.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QPushButton* OkButton(QDialog* dialog) {
    QPushButton* ok = FormButton(dialog, QStringLiteral("Ok"), QStringLiteral("OkBtn"));
    // Ok is the only default made here, so Enter in the dialog accepts it.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    return ok;
}

QPushButton* CancelButton(QDialog* dialog) {
    QPushButton* cancel = FormButton(dialog, QStringLiteral("Cancel"), QStringLiteral("CancelBtn"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return cancel;
}

QVBoxLayout* FixedColumn(QDialog* dialog) {
    auto* layout = new QVBoxLayout(dialog);
    // The dialog takes its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return layout;
}

QBoxLayout* CentredButtons(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    // Stretches on both sides keep the buttons centred whatever the width.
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
    // Text can be selected and copied but not edited.
    panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return panel;
}

}  // namespace dw
