#pragma once

#include <QDialog>

#include "document/Variables.h"
#include "ui/itemdialogs/ItemDialogContext.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace dw {

class VariableValueField;

// The User Variable dialog: name, type, the pick list of a Picklist,
// description, default and current value (text fields, or lists of the
// installed fonts for a Font, with a "<" picker for colours, pictures and
// event files) and remark. Ok checks the variable and says what is wrong
// through the message sink, staying open.
class UserVariableDialog : public QDialog {
    Q_OBJECT
  public:
    // Filled from `fields`; `originalName` is the name the variable had
    // (empty for a new one), which it may keep; the field of the focused
    // parameter's position (from 0) takes the focus.
    UserVariableDialog(const ItemDialogContext& context, const VariableFields& fields,
                       const QString& originalName, int focusPosition, QWidget* parent = nullptr);

    VariableFields fields() const;

  private:
    void typeChanged();
    void pick(VariableValueField* field);
    void okClicked();

    const ItemDialogContext& ctx_;
    QString originalName_;
    QLineEdit* name_;
    QComboBox* type_;
    QLabel* pickCaption_;
    QPlainTextEdit* pickList_;
    QLineEdit* description_;
    VariableValueField* default_;
    VariableValueField* current_;
    QLineEdit* remark_;
};

// The Local Variable dialog: name, default value, remark; Ok checks the
// name.
class LocalVariableDialog : public QDialog {
    Q_OBJECT
  public:
    LocalVariableDialog(const ItemDialogContext& context, const VariableFields& fields,
                        const QString& originalName, int focusPosition, QWidget* parent = nullptr);

    VariableFields fields() const;

  private:
    void okClicked();

    const ItemDialogContext& ctx_;
    QString originalName_;
    QLineEdit* name_;
    QLineEdit* default_;
    QLineEdit* remark_;
};

// Shows the dialog of `kind`; on Ok `fields` become the dialog's.
bool EditVariableFields(const ItemDialogContext& context, VariableKind kind, VariableFields& fields,
                        const QString& originalName, int focusPosition, QWidget* parent);

}  // namespace dw
