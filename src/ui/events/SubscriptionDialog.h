#pragma once

#include <QDialog>
#include <QString>

#include "sync/Subscription.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;

namespace dw {

class MessageSink;

// File > Subscribe to online calendar... of the events editor, and Edit
// of the Subscriptions window: the calendar's URL, the user name and
// password, the range of expanded occurrences and the event file, whose
// name without a folder goes into the Events folder.
class SubscriptionDialog : public QDialog {
    Q_OBJECT
  public:
    SubscriptionDialog(MessageSink& sink, QString eventFolder, QWidget* parent = nullptr);

    // Fills the fields from a subscription (Edit); the password stays empty
    // and an empty password keeps the one known.
    void setSubscription(const Subscription& subscription);
    // The subscription the fields describe (valid after accept()).
    Subscription subscription() const;
    QString password() const;

    QLineEdit* urlEdit() const { return url_; }
    QLineEdit* userEdit() const { return user_; }
    QLineEdit* passwordEdit() const { return password_; }
    QLineEdit* fileEdit() const { return file_; }
    QCheckBox* defaultRangeBox() const { return defaultRange_; }
    QDateEdit* fromEdit() const { return from_; }
    QDateEdit* toEdit() const { return to_; }

  public Q_SLOTS:
    void accept() override;

  private:
    QString eventFilePath() const;

    MessageSink& sink_;
    QString eventFolder_;
    Subscription base_;
    QLineEdit* url_;
    QLineEdit* user_;
    QLineEdit* password_;
    QLineEdit* file_;
    QCheckBox* defaultRange_;
    QDateEdit* from_;
    QDateEdit* to_;
};

}  // namespace dw
