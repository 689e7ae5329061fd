/*
 * A modal list dialog for picking one variable reference. pick refills the model from the current
 * tables, selects the entry equal to the current value, runs exec and answers the selection only
 * when it is a reference. Ok is enabled only while a reference is selected. Double-click and Enter
 * both go through entryActivated, which accepts only for references, so a header line never closes
 * the dialog.
 */
#include "ui/parameters/VariablePicker.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/AppSettings.h"
#include "ui/parameters/VariableListModel.h"

namespace dw {

VariablePicker::VariablePicker(const AppSettings& prefs, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VarPickForm"));
    setWindowTitle(tr("Variables"));
    resize(271, 443);

    // The model keeps a reference to prefs.remarkcolor, so prefs must outlive this dialog.
    model_ = new VariableListModel(prefs.remarkcolor, this);
    varList_ = new QListView(this);
    varList_->setObjectName(QStringLiteral("VarList"));
    varList_->setAccessibleName(tr("Variables"));
    varList_->setModel(model_);
    varList_->setSelectionMode(QAbstractItemView::SingleSelection);
    varList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    varList_->setUniformItemSizes(true);
    // Lets Enter on the list be handled by entryActivated instead of reaching the dialog's default
    // button.
    varList_->installEventFilter(this);

    okBtn_ = new QPushButton(tr("Ok"), this);
    okBtn_->setObjectName(QStringLiteral("OkBtn"));
    okBtn_->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    // Cancel never becomes the default button when it gets focus, so Enter cannot reject.
    cancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okBtn_);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(varList_, 1);
    layout->addLayout(buttons);

    connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after setModel because setModel gives the view a new selection model.
    connect(varList_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VariablePicker::updateOk);
    connect(varList_, &QListView::doubleClicked, this, &VariablePicker::entryActivated);
}

std::optional<QString> VariablePicker::pick(const QString& current, const UserVariableTable& users,
                                            const LocalVariableTable& locals) {
    // Rebuilt on each open, so variables added or renamed since the last pick show.
    model_->setEntries(VariablePickEntries(users, locals));
    // An exact match, e.g. current "[Title]" selects that row; any other text selects nothing.
    const int row = static_cast<int>(model_->entries().indexOf(current));
    if (row >= 0) {
        varList_->setCurrentIndex(model_->index(row));
        varList_->scrollTo(model_->index(row));
    } else {
        varList_->selectionModel()->clear();
    }
    // Ok's state is set from the selection just made rather than relying on signals from the
    // reset.
    updateOk();
    varList_->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    const QString picked = selectedEntry();
    // An accepted dialog with no selection or a header line selected answers none, the same as
    // Cancel.
    if (!IsPickableEntry(picked)) return std::nullopt;
    return picked;
}

bool VariablePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == varList_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter on a header line does nothing, not even close the dialog.
            entryActivated(varList_->currentIndex());
            // The key is consumed, so neither the list nor the dialog also acts on it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString VariablePicker::selectedEntry() const {
    const QModelIndexList rows = varList_->selectionModel()->selectedRows();
    // Single selection mode, so the first selected row is the only one.
    return rows.isEmpty() ? QString() : rows.first().data().toString();
}

void VariablePicker::updateOk() {
    okBtn_->setEnabled(IsPickableEntry(selectedEntry()));
}

void VariablePicker::entryActivated(const QModelIndex& index) {
    if (index.isValid() && IsPickableEntry(index.data().toString())) {
        // Selects the activated row so that selectedEntry, read in pick after exec returns, finds
        // it.
        varList_->setCurrentIndex(index);
        accept();
    }
}

}  // namespace dw
