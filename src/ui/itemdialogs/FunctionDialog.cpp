/*
 * Runs the Function dialog. The entry chosen in the function list decides, through
 * FunctionDialogRows, which rows the tree shows, and a FunctionValueDelegate edits the tree's
 * value column. edit loads an item's rows with load, runs the dialog modally and, on acceptance,
 * writes back a Name row followed by the model's rows. okClicked accepts only when
 * CheckFunctionRows finds no problem; otherwise it reports the problem through the context's sink.
 */
#include "ui/itemdialogs/FunctionDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/MessageSink.h"
#include "document/ComponentSchemas.h"
#include "script/ItemDialogRules.h"
#include "ui/common/ItemDialogParts.h"

namespace dw {

// ---------------------------------------------------------------------------
// The dialog.

FunctionDialog::FunctionDialog(const ItemDialogContext& context, QWidget* parent)
    : QDialog(parent),
      ctx_(context),
      functions_(MakeList(QStringLiteral("CalcFunction"), FunctionNames(), false)),
      model_(new FunctionRowsModel(this)),
      tree_(new FunctionTree(this)) {
    setObjectName(QStringLiteral("FunctionForm"));
    //: The item's name as the calendar tree shows it.
    setWindowTitle(tr("Function"));
    functions_->setAccessibleName(tr("Function"));
    functions_->setMaxVisibleItems(24);
    tree_->setModel(model_);
    // Only the value column gets the custom editor; the delegate is a child of the tree and is
    // deleted with it.
    tree_->setItemDelegateForColumn(1, new FunctionValueDelegate(ctx_, tree_));
    tree_->header()->setStretchLastSection(true);
    tree_->header()->resizeSection(0, 125);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(functions_);
    layout->addWidget(tree_, 1);
    layout->addLayout(DialogButtons(
        this, [this] { okClicked(); }, QStringLiteral("Function.htm#functionref"), ctx_.showHelp));
    resize(406, 381);

    // The index is set before the connection exists, so the first function's rows are filled by
    // this one direct call.
    functions_->setCurrentIndex(0);
    functionChosen();
    connect(functions_, &QComboBox::currentIndexChanged, this, [this] { functionChosen(); });
}

// Each change of function replaces every row with the new function's rows, so values typed for the
// previous function are dropped.
void FunctionDialog::functionChosen() {
    function_ = ListText(functions_);
    model_->setRows(FunctionDialogRows(function_));
}

void FunctionDialog::load(const ItemRows& rows, const QString& focusName) {
    const QString name = RowValue(rows, u"Name");
    const int index = functions_->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    {
        // Without the blocker the index change would run functionChosen, overwriting function_
        // with the list's text and resetting the rows before the item's values are taken.
        const QSignalBlocker block(functions_);
        functions_->setCurrentIndex(index);
    }
    // A name not in the list gives index -1: the list shows no entry, yet function_ keeps the
    // stored name, so Ok writes it back unchanged.
    function_ = index >= 0 ? functions_->itemText(index) : name;
    ItemRows shown = FunctionDialogRows(function_);
    TakeValuesByName(shown, rows);
    model_->setRows(std::move(shown));

    // The first row whose name equals focusName gets its value cell selected and focused; when
    // none matches, the tree has no current cell and the list takes the focus.
    for (int i = 0; i < model_->rowCount(); ++i) {
        if (model_->row(i)->pname != focusName) continue;
        const QModelIndex at = model_->index(i, 1);
        tree_->setCurrentIndex(at);
        tree_->selectionModel()->select(at, QItemSelectionModel::ClearAndSelect);
        tree_->scrollTo(at);
        tree_->setFocus();
        return;
    }
    tree_->setCurrentIndex({});
    functions_->setFocus();
}

bool FunctionDialog::edit(ItemRows& rows, const QString& focusName) {
    load(rows, focusName);
    if (exec() != QDialog::Accepted) return false;
    // The Name row always comes first, followed by the model's rows in their current order.
    ItemRows result = {{false, ParamKind::Text, QStringLiteral("Name"), function_}};
    result.insert(result.end(), model_->rows().begin(), model_->rows().end());
    rows = std::move(result);
    return true;
}

void FunctionDialog::okClicked() {
    // On a problem the dialog stays open so the values can be corrected.
    const QString problem = CheckFunctionRows(model_->rows());
    if (problem.isEmpty())
        accept();
    else
        ctx_.sink.error(problem);
}

}  // namespace dw
