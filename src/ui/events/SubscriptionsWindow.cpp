/*
 * Builds the Subscriptions dialog over a SubscriptionListModel and forwards its buttons to the
 * shared SubscriptionManager. The window holds no subscription data of its own. The table reads
 * the manager through the model, and the manager's progress lines go to the status label. Edit
 * runs a SubscriptionDialog through runDialog, then passes the result to replace() and asks for a
 * sync.
 */
#include "ui/events/SubscriptionsWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/MessageSink.h"
#include "ui/events/SubscriptionDialog.h"
#include "ui/events/SubscriptionListModel.h"
#include "ui/events/SubscriptionManager.h"

namespace dw {

SubscriptionsWindow::SubscriptionsWindow(SubscriptionManager& manager, MessageSink& sink,
                                         QString eventFolder, QWidget* parent)
    : QDialog(parent), manager_(manager), sink_(sink), eventFolder_(std::move(eventFolder)) {
    setObjectName(QStringLiteral("SubscriptionsForm"));
    setWindowTitle(tr("Subscriptions"));
    // By default the dialog runs modally, and only Accepted counts as confirmed.
    runDialog = [](SubscriptionDialog& dialog) { return dialog.exec() == QDialog::Accepted; };
    auto* layout = new QVBoxLayout(this);
    model_ = new SubscriptionListModel(manager_, this);
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("SubscriptionList"));
    view_->setAccessibleName(tr("Subscriptions"));
    view_->setModel(model_);
    // Whole rows, one at a time, so the current index's row names exactly one subscription.
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->setColumnWidth(0, 260);
    layout->addWidget(view_, 1);
    auto* buttons = new QHBoxLayout;
    // Makes a button owned by the window, connects its click to the given member, such as syncNow,
    // and appends it to the button row.
    const auto button = [&](const QString& text, void (SubscriptionsWindow::*run)()) {
        auto* b = new QPushButton(text, this);
        connect(b, &QPushButton::clicked, this, run);
        buttons->addWidget(b);
        return b;
    };
    button(tr("&Sync now"), &SubscriptionsWindow::syncNow);
    button(tr("&Edit..."), &SubscriptionsWindow::editSelected);
    button(tr("&Remove"), &SubscriptionsWindow::removeSelected);
    buttons->addStretch(1);
    auto* close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("SubscriptionStatus"));
    layout->addWidget(status_);
    connect(&manager_, &SubscriptionManager::progress, status_, &QLabel::setText);
    // The clicked index is not used: the click has already made that row current, and editSelected
    // reads the current index.
    connect(view_, &QTableView::doubleClicked, this, [this] { editSelected(); });
    resize(760, 320);
}

// Uses the current index rather than the selection. Gives -1 after telling the user when there is
// none.
int SubscriptionsWindow::selectedRow() {
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid()) {
        sink_.error(tr("No subscription selected"));
        return -1;
    }
    return current.row();
}

void SubscriptionsWindow::syncNow() {
    // Without a selection every subscription is synced.
    const QModelIndex current = view_->currentIndex();
    if (current.isValid())
        manager_.sync(current.row());
    else
        manager_.syncAll();
}

void SubscriptionsWindow::editSelected() {
    const int row = selectedRow();
    if (row < 0) return;
    SubscriptionDialog dialog(sink_, eventFolder_, this);
    dialog.setSubscription(manager_.subscriptions()[static_cast<size_t>(row)]);
    if (!runDialog(dialog)) return;
    // The sync is requested even when nothing changed. If the URL, range or file changed,
    // replace() has already cleared the tags, so a full fetch follows.
    manager_.replace(row, dialog.subscription(), dialog.password());
    manager_.sync(row);
}

void SubscriptionsWindow::removeSelected() {
    const int row = selectedRow();
    if (row < 0) return;
    // No is the default, so pressing Enter doesn't remove anything.
    const MsgButton answer = sink_.confirm(tr("Remove the subscription? Its event file is kept."),
                                           {MsgButton::Yes, MsgButton::No}, MsgButton::No);
    if (answer == MsgButton::Yes) manager_.remove(row);
}

}  // namespace dw
