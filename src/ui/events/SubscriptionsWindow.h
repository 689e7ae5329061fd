#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTableView;

namespace dw {

class MessageSink;
class SubscriptionListModel;
class SubscriptionManager;

// The Subscriptions window of the events editor: the online calendars with
// their last sync, and Sync now, Edit and Remove (which keeps the event
// file). Syncs run in the background; the window stays usable.
class SubscriptionsWindow : public QDialog {
    Q_OBJECT
  public:
    SubscriptionsWindow(SubscriptionManager& manager, MessageSink& sink, QString eventFolder,
                        QWidget* parent = nullptr);

    void syncNow();
    void editSelected();
    void removeSelected();

    QTableView* view() const { return view_; }
    SubscriptionListModel& model() const { return *model_; }
    QLabel* statusLabel() const { return status_; }
    // Runs the Edit dialog; tests put their own here.
    std::function<bool(class SubscriptionDialog&)> runDialog;

  private:
    int selectedRow();

    SubscriptionManager& manager_;
    MessageSink& sink_;
    QString eventFolder_;
    SubscriptionListModel* model_;
    QTableView* view_;
    QLabel* status_;
};

}  // namespace dw
