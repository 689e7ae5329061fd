/*
 * Shows the engine's messages and questions as modal Qt message boxes, captioned with the
 * application's display name. Each box sits over the window set as parent or, when none is set,
 * over whichever window is active at the moment of the call. Two private mappings translate
 * between the engine's MsgButton and QMessageBox's standard buttons, so confirm can build its box
 * from engine buttons and report the press back in engine terms.
 */
#include "ui/common/MessageBoxSink.h"

#include <QApplication>
#include <QMessageBox>

namespace dw {

namespace {

// Every MsgButton case returns inside the switch; the trailing Ok is reached only by a value
// outside the enum.
QMessageBox::StandardButton ToStandard(MsgButton button) {
    switch (button) {
        case MsgButton::Ok:
            return QMessageBox::Ok;
        case MsgButton::Cancel:
            return QMessageBox::Cancel;
        case MsgButton::Yes:
            return QMessageBox::Yes;
        case MsgButton::No:
            return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// exec() gives the pressed standard button as an int. Any value outside the four mapped ones
// yields `fallback`, which confirm sets to its escape button.
MsgButton FromStandard(int button, MsgButton fallback) {
    switch (button) {
        case QMessageBox::Ok:
            return MsgButton::Ok;
        case QMessageBox::Cancel:
            return MsgButton::Cancel;
        case QMessageBox::Yes:
            return MsgButton::Yes;
        case QMessageBox::No:
            return MsgButton::No;
        default:
            return fallback;
    }
}

}  // namespace

// The owner is resolved at each call, so a box shown before setParent still goes over the window
// active then.
QWidget* MessageBoxSink::owner() const {
    return parent_ ? parent_ : QApplication::activeWindow();
}

void MessageBoxSink::error(const QString& text) {
    QMessageBox::critical(owner(), QApplication::applicationDisplayName(), text);
}

void MessageBoxSink::errorWithDetail(const QString& text, const QString& detail) {
    // An empty detail falls back to the plain error box, so no empty informative area is shown.
    if (detail.isEmpty()) {
        error(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, owner());
    box.setInformativeText(detail);
    box.exec();
}

void MessageBoxSink::information(const QString& text) {
    QMessageBox::information(owner(), QApplication::applicationDisplayName(), text);
}

MsgButton MessageBoxSink::confirm(const QString& text, const std::vector<MsgButton>& buttons,
                                  MsgButton defaultButton) {
    // The box starts with NoButton so that only the requested buttons appear.
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                    QMessageBox::NoButton, owner());
    for (MsgButton b : buttons) box.addButton(ToStandard(b));
    box.setDefaultButton(ToStandard(defaultButton));
    // Closing the box with Escape or the title bar gives Cancel where the box
    // has one, otherwise the last button (No for Yes/No questions).
    const MsgButton escape =
        std::find(buttons.begin(), buttons.end(), MsgButton::Cancel) != buttons.end()
            ? MsgButton::Cancel
            : (buttons.empty() ? defaultButton : buttons.back());
    box.setEscapeButton(ToStandard(escape));
    // An unmapped exec() result is reported as the escape choice, the same as closing the box.
    return FromStandard(box.exec(), escape);
}

}  // namespace dw
