#pragma once

#include <QDialog>
#include <functional>

#include "core/Dates.h"
#include "events/EventRecord.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace dw {

class AstronomyCache;
class CommonDialogs;
class MessageSink;
struct MainWindowSettings;

// What the event dialog reads and calls.
struct EventDialogContext {
    MessageSink& sink;
    CommonDialogs& dialogs;        // colour and picture dialogs
    MainWindowSettings& settings;  // LastImageDir
    AstronomyCache& astronomy;     // for the next dates of the event
    int timezone = 0;              // whole hours, for seasons and moon phases
    DaySerial today = 0;           // the first day the next dates are looked for
    std::function<void(const QString& topic)> showHelp = {};
};

enum class EventDialogMode { Add, Copy, Edit };

// The event dialog: every field of an event as a control, kept consistent
// as the recurrence choices change, checked before Ok closes it. Below the
// fields a line shows the next dates on which the event as it stands occurs.
class EventDialog : public QDialog {
    Q_OBJECT
  public:
    EventDialog(EventDialogContext& context, EventDialogMode mode, QWidget* parent = nullptr);
    ~EventDialog() override;

    // Fills the controls from `event` in the dialog's order, each step
    // running the dependency rules, and focuses the control of the list
    // column `focusColumn` (Edit), or the caption (Add, Copy).
    void fill(const TEventRec& event, int focusColumn = 0);
    // The event as the controls hold it.
    TEventRec event() const;
    // Ok: checks the event; a failure shows its message and keeps the
    // dialog open.
    void accept() override;

    // The controls, for tests and assistive tools.
    QLineEdit* caption() const { return caption_; }
    QLineEdit* color() const { return color_; }
    QComboBox* priority() const { return priority_; }
    QComboBox* timed() const { return timed_; }
    QLineEdit* startDate() const { return startDate_; }
    QLineEdit* startTime() const { return startTime_; }
    QLineEdit* stopDate() const { return stopDate_; }
    QLineEdit* stopTime() const { return stopTime_; }
    QComboBox* recur() const { return recur_; }
    QSpinBox* every() const { return every_; }
    QComboBox* interval() const { return interval_; }
    QComboBox* month() const { return month_; }
    QComboBox* dayList() const { return dayList_; }
    QLineEdit* dayText() const { return dayText_; }
    QToolButton* dayToggle() const { return dayToggle_; }
    QListWidget* weekdays() const { return weekdays_; }
    QSpinBox* offset() const { return offset_; }
    QLineEdit* image() const { return image_; }
    QLabel* nextDates() const { return next_; }
    QPushButton* okButton() const { return ok_; }
    // The control carrying the list column `column`; none for the dates and
    // times (columns 4 to 7).
    QWidget* controlOfColumn(int column) const;
    // The day's control as the interval wants it: the weekday text for
    // "Week", the list otherwise.
    bool dayIsText() const;

    // The dependency rules, as a change of each control runs them.
    void timedChanged();
    void recurChanged();
    void intervalChanged();
    void showWeekdays(bool shown);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void weekdayTicked();
    void fixTimeHalf(QLineEdit* box);
    void updateNextDates();
    void setTimeBoxes(bool timed);

    EventDialogContext& ctx_;
    QLineEdit* caption_;
    QLineEdit* color_;
    QComboBox* priority_;
    QComboBox* timed_;
    QLineEdit* startDate_;
    QLineEdit* startTime_;
    QLineEdit* stopDate_;
    QLineEdit* stopTime_;
    QComboBox* recur_;
    QSpinBox* every_;
    QComboBox* interval_;
    QComboBox* month_;
    QStackedWidget* dayStack_;
    QComboBox* dayList_;
    QLineEdit* dayText_;
    QToolButton* dayToggle_;
    QListWidget* weekdays_;
    QSpinBox* offset_;
    QLineEdit* image_;
    QLabel* next_;
    QPushButton* ok_ = nullptr;
    bool filling_ = false;
};

// Shows the event dialog for `event` in `mode`; on Ok `event` becomes what
// the dialog holds.
bool EditEvent(EventDialogContext& context, EventDialogMode mode, TEventRec& event, int focusColumn,
               QWidget* parent);

}  // namespace dw
