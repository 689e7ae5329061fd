/*
 * Builds the Jump dialog, moves its controls to and from a JumpFields value and rebuilds the
 * item's rows on Ok. The constructor lays out the controls, shows the fields derived from the rows
 * and only then connects the Conditional box. Toggling Conditional reads all fields, lets
 * ApplyConditionalRule adjust them and shows them again. Ok runs CheckJump and either accepts or
 * reports the problem through the message sink, and EditJumpRows turns the accepted fields into
 * rows.
 */
#include "ui/itemdialogs/JumpDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/MessageSink.h"
#include "script/ScriptRun.h"
#include "ui/common/ItemDialogParts.h"

namespace dw {

JumpDialog::JumpDialog(const ItemDialogContext& context, const ItemRows& rows,
                       const QString& focusName, QWidget* parent)
    : QDialog(parent),
      ctx_(context),
      target_(MakeList(QStringLiteral("JumpCB"), JumpTargetChoices(context.labels), false)),
      conditional_(new QCheckBox(tr("Conditional jump"))),
      enabled_(new QCheckBox(tr("Enabled"))),
      condition_(new QGroupBox(tr("Condition"))),
      value1_(
          MakeList(QStringLiteral("v1"), JumpValueChoices(context.users, context.locals), true)),
      test_(MakeList(QStringLiteral("TestCB"), JumpTestNames(), false, ListEntries::Translated)),
      value2_(
          MakeList(QStringLiteral("v2"), JumpValueChoices(context.users, context.locals), true)),
      asNumbers_(new QRadioButton(tr("Compare as numbers"))),
      asStrings_(new QRadioButton(tr("Compare as strings"))),
      label_(MakeEdit(QStringLiteral("LabelEdit"))),
      remark_(MakeEdit(QStringLiteral("RemarkEdit"))) {
    setObjectName(QStringLiteral("JumpForm"));
    //: The item's name as the calendar tree shows it.
    setWindowTitle(tr("Jump"));
    conditional_->setObjectName(QStringLiteral("CondJumpCB"));
    enabled_->setObjectName(QStringLiteral("EnabledCB"));
    condition_->setObjectName(QStringLiteral("ConditionGroup"));
    asNumbers_->setObjectName(QStringLiteral("AsNumbers"));
    asStrings_->setObjectName(QStringLiteral("AsStrings"));
    // Starting state of the widgets; showFields below overwrites all three from the rows.
    conditional_->setChecked(true);
    enabled_->setChecked(true);
    asNumbers_->setChecked(true);

    auto* left = new QVBoxLayout;
    AddCaptioned(left, tr("Jump to label"), target_);
    left->addWidget(conditional_);
    left->addWidget(enabled_);
    AddCaptioned(left, tr("Label"), label_);
    AddCaptioned(left, tr("Remark"), remark_);
    left->addStretch();
    auto* inside = new QVBoxLayout(condition_);
    AddCaptioned(inside, tr("First variable/value"), value1_);
    //: The comparison of the two values (=, <, >, ...).
    AddCaptioned(inside, tr("Test"), test_);
    AddCaptioned(inside, tr("Second variable/value"), value2_);
    auto* radios = new QHBoxLayout;
    radios->addWidget(asNumbers_);
    radios->addWidget(asStrings_);
    radios->addStretch();
    inside->addLayout(radios);
    inside->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addSpacing(8);
    columns->addWidget(condition_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(DialogButtons(
        this, [this] { okClicked(); }, QStringLiteral("Jump.htm#jumpref"), ctx_.showHelp));
    FixDialogSize(this, {513, 288});

    // JumpFieldsOf gets the same target choices the target list was filled with.
    showFields(JumpFieldsOf(rows, JumpTargetChoices(context.labels)));
    // Connected only after the fields are shown, so filling them from the rows does not run
    // conditionalChanged.
    connect(conditional_, &QCheckBox::toggled, this, [this] { conditionalChanged(); });

    // Maps each row name to the control that edits it; "Type" goes to whichever radio button
    // showFields checked.
    const std::pair<const char*, QWidget*> focusByName[] = {
        {"Target", target_},
        {"Conditional", conditional_},
        {"Enabled", enabled_},
        {"Value1", value1_},
        {"Test", test_},
        {"Value2", value2_},
        {"Label", label_},
        {"Remark", remark_},
        {"Type", asStrings_->isChecked() ? asStrings_ : asNumbers_}};
    // Ok keeps the focus unless a name matches an enabled control; the Condition group's controls
    // report disabled while the group is, so for a jump that is not conditional they fall back to
    // Ok.
    QWidget* focus = findChild<QPushButton*>(QStringLiteral("OkBtn"));
    for (const auto& [name, control] : focusByName)
        if (focusName == QLatin1String(name) && control->isEnabled()) focus = control;
    focus->setFocus();
}

// Writes every field into its control; enabling the Condition group just when the jump is
// conditional also enables or disables its lists and radio buttons.
void JumpDialog::showFields(const JumpFields& f) {
    ShowInList(target_, f.target);
    conditional_->setChecked(f.conditional);
    enabled_->setChecked(f.enabled);
    ShowInList(value1_, f.value1);
    ShowInList(test_, f.test);
    ShowInList(value2_, f.value2);
    (f.strings ? asStrings_ : asNumbers_)->setChecked(true);
    label_->setText(f.label);
    remark_->setText(f.remark);
    condition_->setEnabled(f.conditional);
}

// Goes through a JumpFields value so ApplyConditionalRule can adjust the fields together;
// showFields then also updates the group's enabled state.
void JumpDialog::conditionalChanged() {
    JumpFields f = fields();
    ApplyConditionalRule(f);
    showFields(f);
}

// value1_ and value2_ are read with currentText, while target and test go through ListText, as
// they were filled through MakeList with its choices.
JumpFields JumpDialog::fields() const {
    JumpFields f;
    f.target = ListText(target_);
    f.conditional = conditional_->isChecked();
    f.enabled = enabled_->isChecked();
    f.value1 = value1_->currentText();
    f.test = ListText(test_);
    f.value2 = value2_->currentText();
    f.strings = asStrings_->isChecked();
    f.label = label_->text();
    f.remark = remark_->text();
    return f;
}

// An empty text from CheckJump means the fields pass; otherwise the dialog stays open.
void JumpDialog::okClicked() {
    const QString problem = CheckJump(fields());
    if (problem.isEmpty())
        accept();
    else
        ctx_.sink.error(problem);
}

// `rows` is replaced only on Ok, and then whole from the fields rather than merged into the old
// rows; on Cancel it stays as passed and false is returned.
bool EditJumpRows(const ItemDialogContext& context, ItemRows& rows, const QString& focusName,
                  QWidget* parent) {
    JumpDialog form(context, rows, focusName, parent);
    if (form.exec() != QDialog::Accepted) return false;
    rows = JumpRowsOf(form.fields());
    return true;
}

}  // namespace dw
