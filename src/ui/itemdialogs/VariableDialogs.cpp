/*
 * Implements the user and local variable dialogs and the value field the user dialog uses twice.
 * The user dialog's type list drives typeChanged, which switches both value fields between a text
 * field and a font list, shows or hides their pickers, and clears and enables the pick list. pick
 * then fills a field from the colour, picture or event file dialog. Both dialogs send Ok through
 * ConfirmVariable, which keeps them open with an error in the message sink until CheckVariable
 * passes, and EditVariableFields runs the dialog of the asked kind and copies its fields back on
 * Ok.
 */
#include "ui/itemdialogs/VariableDialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/MessageSink.h"
#include "script/ItemDialogRules.h"
#include "ui/common/FormParts.h"
#include "ui/common/ItemDialogParts.h"
#include "ui/common/ParamEditing.h"

namespace dw {

// Default or Current of a user variable: a text field, or a list of the
// installed fonts, with a "<" picker beside it for the types that have one.
class VariableValueField : public QWidget {
  public:
    // Both the text field and the font list are created and laid out, and setEditing shows just
    // one; the object names are built from `name`, such as Default, DefaultFonts and DefaultBtn.
    VariableValueField(const QString& name, QWidget* parent)
        : QWidget(parent),
          text_(MakeEdit(name)),
          fonts_(MakeList(name + QStringLiteral("Fonts"), {}, false)),
          picker_(new QPushButton(QStringLiteral("<"), this)) {
        picker_->setObjectName(name + QStringLiteral("Btn"));
        // Keeps the picker from becoming the dialog's default button, so Enter still reaches the
        // dialog's own default.
        picker_->setAutoDefault(false);
        picker_->setFixedWidth(25);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(text_, 1);
        row->addWidget(fonts_, 1);
        row->addWidget(picker_);
    }

    QPushButton* picker() const { return picker_; }
    // The widget shown for the current type, which is the one that should take the focus.
    QWidget* control() const { return fontList_ ? static_cast<QWidget*>(fonts_) : text_; }
    void setAccessibleCaption(const QString& caption) {
        text_->setAccessibleName(caption);
        fonts_->setAccessibleName(caption);
        //: %1 is the field's caption, such as "Default value".
        picker_->setAccessibleName(
            QCoreApplication::translate("dw::UserVariableDialog", "Choose %1").arg(caption));
    }

    // Takes the type's editor and initial value.
    void setEditing(const UserTypeEditing& editing, bool pickerAvailable) {
        // Runs on every type change: the font list is emptied each time, and for a font type
        // setText fills it again around the initial value.
        fontList_ = editing.fontList;
        text_->setVisible(!fontList_);
        fonts_->setVisible(fontList_);
        picker_->setVisible(editing.picker);
        // Shown by type but enabled by availability, so an Events field without an event file
        // picker shows a disabled button.
        picker_->setEnabled(pickerAvailable);
        fonts_->clear();
        setText(editing.initial);
    }
    // A font that is not installed is offered first in the list, with the
    // face drawn in its place, so that the value is kept.
    void setText(const QString& value) {
        // Chooses the control by the type last given to setEditing, so setEditing must come first.
        if (!fontList_) {
            text_->setText(value);
            return;
        }
        fonts_->clear();
        AddFontChoices(fonts_, value);
        // Selects by item data, not shown text; if no entry's data equals the value, findData
        // gives -1 and the list shows no selection.
        fonts_->setCurrentIndex(fonts_->findData(value));
    }
    // Reads from the control the type shows; the hidden one is ignored.
    QString text() const { return fontList_ ? FontChoice(fonts_) : text_->text(); }

  private:
    QLineEdit* text_;
    QComboBox* fonts_;
    QPushButton* picker_;
    bool fontList_ = false;
};

namespace {

// Ok of a variable dialog: the first check that fails says why and the
// dialog stays open; else it closes with Ok.
void ConfirmVariable(QDialog& dialog, const ItemDialogContext& ctx, VariableKind kind,
                     const VariableFields& fields, const QString& originalName) {
    // An empty text from CheckVariable means the variable passes.
    const QString problem = CheckVariable(kind, fields, originalName, ctx.users, ctx.locals);
    if (problem.isEmpty())
        dialog.accept();
    else
        ctx.sink.error(problem);
}

}  // namespace

// The type is set before the other fields and the focus is chosen after them, because a type
// change resets the pick list and both value fields.
UserVariableDialog::UserVariableDialog(const ItemDialogContext& context,
                                       const VariableFields& fields, const QString& originalName,
                                       int focusPosition, QWidget* parent)
    : QDialog(parent),
      ctx_(context),
      originalName_(originalName),
      name_(MakeEdit(QStringLiteral("VarName"))),
      type_(MakeList(QStringLiteral("VType"), UserVariableTypes(), false, ListEntries::Translated)),
      pickList_(new QPlainTextEdit),
      description_(MakeEdit(QStringLiteral("Description"))),
      default_(new VariableValueField(QStringLiteral("Default"), this)),
      current_(new VariableValueField(QStringLiteral("Current"), this)),
      remark_(MakeEdit(QStringLiteral("Remark"))) {
    setObjectName(QStringLiteral("UserVarForm"));
    setWindowTitle(tr("User Variable"));
    pickList_->setObjectName(QStringLiteral("PickList"));
    pickList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pickList_->setLineWrapMode(QPlainTextEdit::NoWrap);
    pickList_->setTabChangesFocus(true);
    default_->setAccessibleCaption(tr("Default value"));
    current_->setAccessibleCaption(tr("Current value"));

    auto* left = new QVBoxLayout;
    AddCaptioned(left, tr("Variable name"), name_);
    AddCaptioned(left, tr("Type"), type_);
    pickCaption_ = AddCaptioned(left, tr("Picklist values"), pickList_);
    auto* right = new QVBoxLayout;
    AddCaptioned(right, tr("Description"), description_);
    right->addWidget(new QLabel(tr("Default value")));
    right->addWidget(default_);
    right->addWidget(new QLabel(tr("Current value")));
    right->addWidget(current_);
    AddCaptioned(right, tr("Remark"), remark_);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addSpacing(12);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(DialogButtons(this, [this] { okClicked(); }));

    // Each picker calls pick with its own field, so one handler serves Default and Current.
    for (VariableValueField* field : {default_, current_})
        connect(field->picker(), &QPushButton::clicked, this, [this, field] { pick(field); });
    // Called once by hand before the connect, so both value fields get an editor for the initial
    // type even if the list never changes.
    typeChanged();
    connect(type_, &QComboBox::currentIndexChanged, this, [this] { typeChanged(); });
    FixDialogSize(this, {504, 284});

    name_->setText(fields.name);
    // Setting the type fires typeChanged, which clears the pick list and resets both values, so
    // the type has to come before them; an empty type leaves the list's current entry.
    if (!fields.type.isEmpty()) ShowInList(type_, fields.type);
    pickList_->setPlainText(fields.picklist.join(QLatin1Char('\n')));
    description_->setText(fields.description);
    default_->setText(fields.defaultValue);
    current_->setText(fields.current);
    remark_->setText(fields.remark);

    // The order must match the values of UserVarFocusField's result; the value fields offer
    // whichever control their type shows, which is why this runs after the type is set.
    QWidget* focusable[] = {
        name_, type_, pickList_, description_, default_->control(), current_->control(), remark_};
    // UserVarFocusField is told whether the pick list is enabled, which typeChanged set for the
    // shown type.
    focusable[static_cast<int>(UserVarFocusField(focusPosition, pickList_->isEnabled()))]
        ->setFocus();
}

// Switching type discards the pick list and puts each value field back to the type's initial
// value, so typed values do not carry over from one type to another.
void UserVariableDialog::typeChanged() {
    const QString type = ListText(type_);
    const UserTypeEditing editing = UserTypeEditingOf(type);
    // Only the Events picker depends on the context; every other type's picker is always enabled.
    const bool available = type == QLatin1String("Events") ? bool(ctx_.pickEventFiles) : true;
    default_->setEditing(editing, available);
    current_->setEditing(editing, available);
    pickList_->clear();
    pickList_->setEnabled(editing.picklist);
    pickCaption_->setEnabled(editing.picklist);
}

// An empty chosen text leaves the field as it was; event files are only taken when the picker
// returns true.
void UserVariableDialog::pick(VariableValueField* field) {
    const QString type = ListText(type_);
    const QString text = field->text();
    QString chosen;
    if (type == QLatin1String("Color")) {
        chosen = PickColorText(ctx_.dialogs, this, text);
    } else if (type == QLatin1String("Image")) {
        chosen = PickImageFile(ctx_.dialogs, ctx_.settings, this, text);
    } else if (type == QLatin1String("Events") && ctx_.pickEventFiles) {
        QString value = text;
        if (ctx_.pickEventFiles(this, value)) chosen = value;
    }
    if (!chosen.isEmpty()) field->setText(chosen);
}

VariableFields UserVariableDialog::fields() const {
    VariableFields f;
    f.name = name_->text();
    f.type = ListText(type_);
    // MemoLines turns the pick list's text back into a list of lines.
    f.picklist = MemoLines(pickList_->toPlainText());
    f.description = description_->text();
    f.defaultValue = default_->text();
    f.current = current_->text();
    f.remark = remark_->text();
    return f;
}

void UserVariableDialog::okClicked() {
    // Colours typed as #rrggbb or as names are stored as the calendar writes
    // them; a text that names no colour is refused by the field's name.
    if (ListText(type_) == QLatin1String("Color")) {
        // The captions name the field in messages about a colour it refuses.
        const std::pair<VariableValueField*, QString> colours[] = {{default_, tr("Default value")},
                                                                   {current_, tr("Current value")}};
        for (const auto& [field, caption] : colours) {
            QString value = field->text();
            // TakeColorInput may rewrite the value; on failure the failing field gets the focus
            // and the dialog stays open without running CheckVariable.
            if (!TakeColorInput(value, caption, ctx_.sink)) {
                field->control()->setFocus();
                return;
            }
            // The rewritten form goes back into the field so fields() reads it; Default comes
            // first, so a bad Default stops the loop before Current is touched.
            field->setText(value);
        }
    }
    ConfirmVariable(*this, ctx_, VariableKind::User, fields(), originalName_);
}

LocalVariableDialog::LocalVariableDialog(const ItemDialogContext& context,
                                         const VariableFields& fields, const QString& originalName,
                                         int focusPosition, QWidget* parent)
    : QDialog(parent),
      ctx_(context),
      originalName_(originalName),
      name_(MakeEdit(QStringLiteral("VarName"))),
      default_(MakeEdit(QStringLiteral("Default"))),
      remark_(MakeEdit(QStringLiteral("Remark"))) {
    setObjectName(QStringLiteral("LocalVarForm"));
    setWindowTitle(tr("Local Variable"));
    auto* layout = new QVBoxLayout(this);
    AddCaptioned(layout, tr("Variable name"), name_);
    AddCaptioned(layout, tr("Default value"), default_);
    AddCaptioned(layout, tr("Remark"), remark_);
    layout->addStretch();
    layout->addLayout(DialogButtons(this, [this] { okClicked(); }));
    FixDialogSize(this, {254, 211});

    name_->setText(fields.name);
    default_->setText(fields.defaultValue);
    remark_->setText(fields.remark);
    QWidget* focusable[] = {name_, default_, remark_};
    // A focusPosition outside 0..2 falls back to the name field, so 1 focuses the default value
    // and 5 or -1 the name.
    focusable[focusPosition >= 0 && focusPosition <= 2 ? focusPosition : 0]->setFocus();
}

VariableFields LocalVariableDialog::fields() const {
    VariableFields f;
    f.name = name_->text();
    f.defaultValue = default_->text();
    f.remark = remark_->text();
    return f;
}

void LocalVariableDialog::okClicked() {
    ConfirmVariable(*this, ctx_, VariableKind::Local, fields(), originalName_);
}

// `fields` is overwritten only when the dialog is accepted; the generic lambda serves both dialog
// classes, and any kind other than User gets the local dialog.
bool EditVariableFields(const ItemDialogContext& context, VariableKind kind, VariableFields& fields,
                        const QString& originalName, int focusPosition, QWidget* parent) {
    auto run = [&](auto& form) {
        if (form.exec() != QDialog::Accepted) return false;
        fields = form.fields();
        return true;
    };
    if (kind == VariableKind::User) {
        UserVariableDialog form(context, fields, originalName, focusPosition, parent);
        return run(form);
    }
    LocalVariableDialog form(context, fields, originalName, focusPosition, parent);
    return run(form);
}

}  // namespace dw
