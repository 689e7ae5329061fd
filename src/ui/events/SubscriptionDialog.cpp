/*
 * A modal form for one online calendar subscription: its web address, user, password, date range
 * and the event file the calendar is kept in. setSubscription fills the fields from an existing
 * subscription, and subscription() builds the result on a copy of it, so fields the form does not
 * show carry over. accept checks the address through FetchUrl, then the event file name, then the
 * range order. On a problem it reports to the message sink and focuses the field instead of
 * closing. A from and to of 0 stand for the default range that the checkbox names.
 */
#include "ui/events/SubscriptionDialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QUrl>

#include "core/MessageSink.h"
#include "sync/CalendarFetch.h"

namespace dw {

namespace {

// The date edits work in QDate, so day serials cross over through their year, month and day parts.
QDate ToDate(DaySerial serial) {
    const YMD d = DecodeDate(serial);
    return QDate(d.year, d.month, d.day);
}

DaySerial ToSerial(const QDate& date) {
    return EncodeDate(date.year(), date.month(), date.day());
}

}  // namespace

SubscriptionDialog::SubscriptionDialog(MessageSink& sink, QString eventFolder, QWidget* parent)
    : QDialog(parent), sink_(sink), eventFolder_(std::move(eventFolder)) {
    setObjectName(QStringLiteral("SubscriptionForm"));
    setWindowTitle(tr("Subscribe to online calendar"));
    auto* form = new QFormLayout(this);
    url_ = new QLineEdit(this);
    //: Two shapes of web address: translate "or" (and USER, NAME if you like).
    url_->setPlaceholderText(tr("https://.../calendar.ics or .../dav/calendars/USER/NAME/"));
    url_->setMinimumWidth(420);
    user_ = new QLineEdit(this);
    password_ = new QLineEdit(this);
    password_->setEchoMode(QLineEdit::Password);
    defaultRange_ = new QCheckBox(tr("Last year to nine years ahead"), this);
    defaultRange_->setChecked(true);
    // For the current year Y, the default range runs from Y-1-01-01 to Y+9-12-31.
    const int year = DecodeDate(Today()).year;
    from_ = new QDateEdit(QDate(year - 1, 1, 1), this);
    to_ = new QDateEdit(QDate(year + 9, 12, 31), this);
    for (QDateEdit* e : {from_, to_}) {
        e->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        e->setCalendarPopup(true);
        // They start disabled because the default-range box starts checked; the toggled handler
        // enables them when it is cleared.
        e->setEnabled(false);
    }
    connect(defaultRange_, &QCheckBox::toggled, this, [this](bool on) {
        from_->setEnabled(!on);
        to_->setEnabled(!on);
    });
    file_ = new QLineEdit(this);
    //: Keep ".ev2": event files end in it.
    file_->setPlaceholderText(tr("Name.ev2 (in the Events folder)"));
    form->addRow(tr("&URL:"), url_);
    form->addRow(tr("U&ser:"), user_);
    form->addRow(tr("&Password:"), password_);
    form->addRow(tr("Range:"), defaultRange_);
    form->addRow(tr("&From:"), from_);
    form->addRow(tr("&To:"), to_);
    form->addRow(tr("&Event file:"), file_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SubscriptionDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SubscriptionDialog::reject);
    form->addRow(buttons);
}

void SubscriptionDialog::setSubscription(const Subscription& s) {
    base_ = s;
    url_->setText(s.url);
    user_->setText(s.user);
    file_->setText(QDir::toNativeSeparators(s.eventFile));
    // From and to both 0 mean the default range; the date edits then keep the range set in the
    // constructor.
    const bool byDefault = s.from == 0 && s.to == 0;
    defaultRange_->setChecked(byDefault);
    if (!byDefault) {
        from_->setDate(ToDate(s.from));
        to_->setDate(ToDate(s.to));
    }
    // The stored password is not put in the field; the placeholder marks the empty field as
    // unchanged.
    password_->setPlaceholderText(tr("(unchanged)"));
}

QString SubscriptionDialog::eventFilePath() const {
    // Example: "Work" becomes "Work.ev2" in the event folder, while an absolute path with its own
    // suffix is only cleaned. Blank text gives an empty path, which accept refuses.
    QString name = QDir::fromNativeSeparators(file_->text().trimmed());
    if (name.isEmpty()) return {};
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".ev2");
    if (QDir::isRelativePath(name)) name = QDir(eventFolder_).filePath(name);
    return QDir::cleanPath(name);
}

Subscription SubscriptionDialog::subscription() const {
    // The password is not part of this result; callers read it through password().
    Subscription s = base_;
    s.url = url_->text().trimmed();
    s.user = user_->text().trimmed();
    s.eventFile = eventFilePath();
    if (defaultRange_->isChecked()) {
        s.from = s.to = 0;
    } else {
        s.from = ToSerial(from_->date());
        s.to = ToSerial(to_->date());
    }
    return s;
}

QString SubscriptionDialog::password() const {
    return password_->text();
}

void SubscriptionDialog::accept() {
    QUrl url;
    QString user = user_->text().trimmed(), problem;
    // Only the pass or fail answer is used here; subscription() reads the fields again.
    if (!FetchUrl(url_->text(), url, &user, problem)) {
        sink_.errorWithDetail(tr("The URL cannot be used"), problem);
        url_->setFocus();
        return;
    }
    if (eventFilePath().isEmpty()) {
        sink_.error(tr("Enter the name of the event file"));
        file_->setFocus();
        return;
    }
    // The order check applies only to a chosen range, and equal dates pass.
    if (!defaultRange_->isChecked() && from_->date() > to_->date()) {
        sink_.error(tr("The range ends before it starts"));
        to_->setFocus();
        return;
    }
    QDialog::accept();
}

}  // namespace dw
