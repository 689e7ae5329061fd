/*
 * Builds the event dialog's controls in two columns above a next-dates line, and keeps them
 * consistent through dependency rules. Timed decides whether the time boxes are live, Recur
 * enables Every and Interval, and Interval decides which of Month, the day list or the weekday
 * text, and Offset apply. fill() sets each control in turn and runs its rule right after it, while
 * filling_ holds back the next-dates refresh and recurChanged's stop-date push until the end.
 * event() reads the controls back into a record, accept() normalises times and colour and
 * validates before closing, and EditEvent wraps one modal run.
 */
#include "ui/events/EventDialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/MessageSink.h"
#include "core/Values.h"
#include "events/EventEditing.h"
#include "events/Occurrences.h"
#include "ui/common/ItemDialogParts.h"
#include "ui/common/ParamEditing.h"

namespace dw {
namespace {

// Four, two and two required digits separated by hyphens, with a space shown for unfilled places;
// the ten characters match the maximum length set on the date boxes.
const QString kDateMask = QStringLiteral("9999-99-99; ");
// Two digits, a colon, two digits, a letter made lower case, and "m".
const QString kTimeMask = QStringLiteral("99:99<am; ");

// Selects the entry equal to `text`, none when the list lacks it, without
// running the list's change rule.
void Choose(QComboBox* list, const QString& text) {
    // With signals blocked, currentIndexChanged runs neither the list's rule nor the next-dates
    // refresh, so callers run the rule themselves when they need it.
    const QSignalBlocker block(list);
    ShowInList(list, text);
}

// A number box shows `value`, or nothing.
void ShowNumber(QSpinBox* box, std::optional<int> value) {
    const QSignalBlocker block(box);
    if (value)
        box->setValue(*value);  // also shows the value in a cleared box
    else
        box->clear();
}

QString NumberText(const QSpinBox* box) {
    // A disabled box yields empty text, so Every and Offset are stored blank when the interval
    // does not use them, whatever number the box last held.
    return box->isEnabled() ? QString::number(box->value()) : QString();
}

QString MaskedText(const QLineEdit* box) {
    // A masked box is read through displayText(), which keeps the mask's separators and unfilled
    // places, so character positions stay fixed; fixTimeHalf depends on this.
    return box->inputMask().isEmpty() ? box->text() : box->displayText();
}

QToolButton* ArrowButton(QWidget* parent, const QString& name, const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral("<"));
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    // Tab focus only, so clicking a button leaves the keyboard focus in the field beside it.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// A control with a "<" button at its right.
QWidget* WithButton(QWidget* control, QToolButton* button) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // Stretch 1 gives the control all the spare width, and the button keeps its natural size.
    row->addWidget(control, 1);
    row->addWidget(button);
    return box;
}

}  // namespace

EventDialog::EventDialog(EventDialogContext& context, EventDialogMode mode, QWidget* parent)
    : QDialog(parent), ctx_(context) {
    setObjectName(QStringLiteral("EventEditForm"));
    setWindowTitle(mode == EventDialogMode::Add    ? tr("Add Event")
                   : mode == EventDialogMode::Copy ? tr("Copy Event")
                                                   : tr("Edit Event"));

    caption_ = MakeEdit(QStringLiteral("EventName"));
    color_ = MakeEdit(QStringLiteral("EventColor"));
    priority_ = MakeList(QStringLiteral("EventPriority"),
                         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                          QStringLiteral("4"), QStringLiteral("5")},
                         false);
    // The rules below compare ListText against these English words, whatever the list shows.
    const QStringList yesNo = {QStringLiteral("Yes"), QStringLiteral("No")};
    timed_ = MakeList(QStringLiteral("TimedEvent"), yesNo, false, ListEntries::Translated);
    startDate_ = MakeEdit(QStringLiteral("StartDate"));
    startTime_ = MakeEdit(QStringLiteral("StartTime"));
    stopDate_ = MakeEdit(QStringLiteral("StopDate"));
    stopTime_ = MakeEdit(QStringLiteral("StopTime"));
    for (QLineEdit* date : {startDate_, stopDate_}) {
        date->setInputMask(kDateMask);
        date->setMaxLength(10);
    }
    // The time boxes get no mask here; setTimeBoxes adds one once Timed is Yes. Seven characters
    // fit a value such as "12:00am". The filter lets leaving a box complete its am/pm half.
    for (QLineEdit* time : {startTime_, stopTime_}) {
        time->setMaxLength(7);
        time->installEventFilter(this);
    }
    recur_ = MakeList(QStringLiteral("RecurEvent"), yesNo, false, ListEntries::Translated);
    every_ = new QSpinBox;
    every_->setObjectName(QStringLiteral("Every"));
    // The lower bound of 1 keeps a repeat count of zero or less out of the box.
    every_->setRange(1, 999999);
    interval_ =
        MakeList(QStringLiteral("Interval"), EventIntervalNames(), false, ListEntries::Translated);
    interval_->setMaxVisibleItems(13);
    month_ = MakeList(QStringLiteral("EventMonth"), NameTables::englishMonths(), false,
                      ListEntries::Translated);
    month_->setMaxVisibleItems(12);
    dayList_ =
        MakeList(QStringLiteral("EventDay"), MonthDayValues(), false, ListEntries::Translated);
    dayText_ = MakeEdit(QStringLiteral("EventDayText"));
    // The list serves days of the month and the text serves weekdays. The stack is fixed to the
    // taller of the two heights, so switching pages does not shift the controls below.
    dayStack_ = new QStackedWidget;
    dayStack_->addWidget(dayList_);
    dayStack_->addWidget(dayText_);
    dayStack_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    dayStack_->setFixedHeight(
        std::max(dayList_->sizeHint().height(), dayText_->sizeHint().height()));
    // Its checked state mirrors whether the weekday list is open; toggling it runs showWeekdays.
    dayToggle_ = ArrowButton(this, QStringLiteral("DayBtn"), tr("Display day list"));
    dayToggle_->setCheckable(true);
    offset_ = new QSpinBox;
    offset_->setObjectName(QStringLiteral("Offset"));
    offset_->setRange(-999999, 999999);
    image_ = MakeEdit(QStringLiteral("ImageFile"));

    // The weekday list opens under the Day box, over the controls below.
    weekdays_ = new QListWidget(this);
    weekdays_->setObjectName(QStringLiteral("DowList"));
    weekdays_->setAccessibleName(tr("Weekdays"));
    // One checkable item per day. Item i stands for WeekdayAbbreviations()[i], an index pairing
    // that weekdayTicked and fill both use.
    for (const QString& day : NameTables::englishDays()) {
        auto* item = new QListWidgetItem(ShownListWord(day), weekdays_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    // The list is a direct child of the dialog and sits in no layout, so showWeekdays can place it
    // over other controls.
    weekdays_->hide();
    weekdays_->installEventFilter(this);

    auto* colorButton = ArrowButton(this, QStringLiteral("ColorBtn"), tr("Show available colors"));
    auto* todayButton = ArrowButton(this, QStringLiteral("TodayBtn"), tr("Set to today's date"));
    auto* startButton = ArrowButton(this, QStringLiteral("StartDateBtn"), tr("Set to start date"));
    auto* imageButton = ArrowButton(this, QStringLiteral("ImageBtn"), tr("Browse for image"));

    auto* left = new QVBoxLayout;
    AddCaptioned(left, tr("Event caption"), caption_);
    // The buddy is the edit inside the wrapper, so the caption's shortcut focuses the field rather
    // than the container.
    AddCaptioned(left, tr("Color (leave blank for default)"), WithButton(color_, colorButton))
        ->setBuddy(color_);
    AddCaptioned(left, tr("Priority"), priority_);
    AddCaptioned(left, tr("Timed event?"), timed_);
    AddCaptioned(left, tr("Start date (yyyy-mm-dd)"), WithButton(startDate_, todayButton))
        ->setBuddy(startDate_);
    AddCaptioned(left, tr("Start time"), startTime_);
    AddCaptioned(left, tr("Stop date (yyyy-mm-dd)"), WithButton(stopDate_, startButton))
        ->setBuddy(stopDate_);
    AddCaptioned(left, tr("Stop time"), stopTime_);
    left->addStretch();
    auto* right = new QVBoxLayout;
    AddCaptioned(right, tr("Recurring event?"), recur_);
    AddCaptioned(right, tr("Every"), every_);
    AddCaptioned(right, tr("Interval"), interval_);
    AddCaptioned(right, tr("Month"), month_);
    //: The day of the month (or the weekday) an event falls on.
    AddCaptioned(right, tr("Day"), WithButton(dayStack_, dayToggle_))->setBuddy(dayList_);
    // The controls inside a box with its "<" button carry the caption too.
    dayList_->setAccessibleName(tr("Day"));
    dayText_->setAccessibleName(tr("Day"));
    color_->setAccessibleName(tr("Color"));
    startDate_->setAccessibleName(tr("Start date"));
    stopDate_->setAccessibleName(tr("Stop date"));
    image_->setAccessibleName(tr("Image file"));
    AddCaptioned(right, tr("Offset"), offset_);
    AddCaptioned(right, tr("Image file"), WithButton(image_, imageButton))->setBuddy(image_);
    right->addStretch();

    auto* columns = new QHBoxLayout;
    columns->setSpacing(16);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    next_ = new QLabel(this);
    next_->setObjectName(QStringLiteral("NextDates"));
    next_->setWordWrap(true);
    next_->setFrameShape(QFrame::StyledPanel);
    // The minimum is two text lines plus padding, leaving room for a wrapped list of dates.
    next_->setMinimumHeight(next_->fontMetrics().height() * 2 + 8);
    next_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(next_);
    layout->addLayout(DialogButtons(
        this, [this] { accept(); }, QStringLiteral("2410"), ctx_.showHelp));
    // This is looked up by object name among the children DialogButtons made; fill falls back to
    // it for focus.
    ok_ = findChild<QPushButton*>(QStringLiteral("OkBtn"));
    setMinimumWidth(520);

    // The dependency rules run on every change of their controls.
    connect(timed_, &QComboBox::currentIndexChanged, this, [this] { timedChanged(); });
    connect(recur_, &QComboBox::currentIndexChanged, this, [this] { recurChanged(); });
    connect(interval_, &QComboBox::currentIndexChanged, this, [this] { intervalChanged(); });
    connect(dayToggle_, &QToolButton::toggled, this, [this](bool on) { showWeekdays(on); });
    connect(weekdays_, &QListWidget::itemChanged, this, [this] { weekdayTicked(); });
    // textEdited fires only on typing, not on setText, so weekdayTicked writing the text does not
    // come back here.
    connect(dayText_, &QLineEdit::textEdited, this, [this] {
        // The text is made by the ticks: typing opens the list instead.
        weekdayTicked();
        dayToggle_->setChecked(true);
    });
    connect(colorButton, &QToolButton::clicked, this, [this] {
        const QString chosen = PickColorText(ctx_.dialogs, this, color_->text());
        if (!chosen.isEmpty()) color_->setText(chosen);
    });
    connect(todayButton, &QToolButton::clicked, this,
            [this] { startDate_->setText(StoredDateText(Today())); });
    // The masked text is copied, so the stop box receives the start date in the same fixed layout.
    connect(startButton, &QToolButton::clicked, this,
            [this] { stopDate_->setText(MaskedText(startDate_)); });
    connect(imageButton, &QToolButton::clicked, this, [this] {
        const QString chosen = PickImageFile(ctx_.dialogs, ctx_.settings, this, image_->text());
        if (!chosen.isEmpty()) image_->setText(chosen);
    });

    // The next dates follow every change.
    for (QLineEdit* box : {caption_, startDate_, startTime_, stopDate_, stopTime_, dayText_})
        connect(box, &QLineEdit::textChanged, this, [this] { updateNextDates(); });
    for (QComboBox* list : {timed_, recur_, interval_, month_, dayList_})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { updateNextDates(); });
    for (QSpinBox* box : {every_, offset_})
        connect(box, &QSpinBox::valueChanged, this, [this] { updateNextDates(); });

    // Filling from a new event runs every rule once, so the controls are consistent even before
    // EditEvent fills them again.
    fill(NewEvent());
}

EventDialog::~EventDialog() = default;

void EventDialog::setTimeBoxes(bool timed) {
    for (QLineEdit* box : {startTime_, stopTime_}) {
        box->setEnabled(timed);
        // The mask is set before the text, so "12:00am" is laid into it.
        if (timed) {
            box->setInputMask(kTimeMask);
            box->setText(QStringLiteral("12:00am"));
        } else {
            box->setInputMask({});
            // Without its mask a cleared box reads as empty, so event() stores no time for an
            // untimed event.
            box->clear();
        }
    }
}

void EventDialog::timedChanged() {
    setTimeBoxes(ListText(timed_) == QLatin1String("Yes"));
}

void EventDialog::recurChanged() {
    // An event the user makes recur runs on: a stop date still equal to the
    // start date (a one-off event's) would end the rule where it starts.
    if (!filling_ && ListText(recur_) == QLatin1String("Yes") &&
        stopDate_->text() == startDate_->text())
        stopDate_->setText(QStringLiteral("3999-12-31"));
    // Turning recurrence on resets Every to 1 and Interval to Year; turning it off blanks and
    // disables both. Each switch discards earlier choices, which is why fill sets its stored
    // values only after calling this.
    if (ListText(recur_) == QLatin1String("Yes")) {
        every_->setEnabled(true);
        ShowNumber(every_, 1);
        interval_->setEnabled(true);
        Choose(interval_, QStringLiteral("Year"));
    } else {
        ShowNumber(every_, std::nullopt);
        every_->setEnabled(false);
        Choose(interval_, {});
        interval_->setEnabled(false);
    }
    // Choose blocked the interval's own signal, so its rule is run here directly.
    intervalChanged();
}

void EventDialog::intervalChanged() {
    const QString interval = ListText(interval_);
    const bool week = interval == QLatin1String("Week");
    const bool yearOrMonth =
        interval == QLatin1String("Year") || interval == QLatin1String("Month");
    // Any interval change closes the weekday list; the "<" button is shown only for Week.
    dayToggle_->setChecked(false);
    dayToggle_->setVisible(week);
    if (week) {
        dayStack_->setCurrentWidget(dayText_);
        dayText_->setEnabled(true);
        // Blocked so the default ticks do not run weekdayTicked; the text is written directly on
        // the next line instead.
        const QSignalBlocker block(weekdays_);
        for (int i = 0; i < weekdays_->count(); ++i)
            weekdays_->item(i)->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
        dayText_->setText(QStringLiteral("Sun "));
    } else {
        dayStack_->setCurrentWidget(dayList_);
        dayList_->setEnabled(yearOrMonth);
        // Year and Month start on day 1; other intervals leave the list blank and disabled.
        Choose(dayList_, yearOrMonth ? QStringLiteral("1") : QString());
    }
    const bool year = interval == QLatin1String("Year");
    month_->setEnabled(year);
    Choose(month_, year ? QStringLiteral("January") : QString());
    // Offset applies only when an interval is chosen and it is neither Day nor Week, and then it
    // starts at 0. For example, with Recur set to No the interval is blank, so Offset, Month and
    // the day list are all blank and disabled.
    if (!interval.isEmpty() && interval != QLatin1String("Day") && !week) {
        offset_->setEnabled(true);
        ShowNumber(offset_, 0);
    } else {
        ShowNumber(offset_, std::nullopt);
        offset_->setEnabled(false);
    }
}

bool EventDialog::dayIsText() const {
    return dayStack_->currentWidget() == dayText_;
}

void EventDialog::weekdayTicked() {
    QString text;
    // The text lists the ticked items in list order, each abbreviation followed by a space, so
    // ticking items 0 and 2 gives "<abbr0> <abbr2> ".
    for (int i = 0; i < weekdays_->count(); ++i)
        if (weekdays_->item(i)->checkState() == Qt::Checked)
            text += WeekdayAbbreviations()[i] + QLatin1Char(' ');
    // The text is set only when it differs, which avoids a needless textChanged and next-dates
    // refresh.
    if (dayText_->text() != text) dayText_->setText(text);
}

void EventDialog::showWeekdays(bool shown) {
    if (shown) {
        // Two pixels under the Day box, as wide as it, seven rows high.
        const QPoint below = dayStack_->mapTo(this, QPoint(0, dayStack_->height() + 2));
        // The height is seven times the first row's height plus the frame at top and bottom.
        const int rows = weekdays_->sizeHintForRow(0) * 7 + 2 * weekdays_->frameWidth();
        weekdays_->setGeometry(below.x(), below.y(), dayStack_->width(), rows);
        weekdays_->raise();
        weekdays_->show();
        // The first row is made current and focused, so arrow keys and Space work at once.
        weekdays_->setCurrentRow(0);
        weekdays_->setFocus();
    } else if (weekdays_->isVisible()) {
        weekdays_->hide();
        if (dayText_->isVisible()) dayText_->setFocus();
    }
}

bool EventDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == weekdays_) {
        if (event->type() == QEvent::FocusOut && !weekdays_->isHidden()) {
            // Leaving the list closes it and releases the button.
            weekdays_->hide();
            // Blocked so the toggled signal does not run showWeekdays again on a list that is
            // already hidden.
            const QSignalBlocker block(dayToggle_);
            dayToggle_->setChecked(false);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Moving focus to the text triggers the FocusOut branch above, which closes the list.
            // Consuming the key keeps Return and Escape from also accepting or rejecting the
            // dialog.
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
                dayText_->setFocus();
                return true;
            }
            if (key == Qt::Key_Space) {
                // Flipping the tick emits itemChanged, which rebuilds the weekday text.
                if (QListWidgetItem* item = weekdays_->currentItem())
                    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked
                                                                          : Qt::Checked);
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == startTime_ || watched == stopTime_)
            fixTimeHalf(static_cast<QLineEdit*>(watched));
    }
    return QDialog::eventFilter(watched, event);
}

void EventDialog::fixTimeHalf(QLineEdit* box) {
    QString text = MaskedText(box);
    // Nothing changes if the text is shorter than six characters (an unmasked, disabled box is
    // empty) or if the sixth character already holds 'a' or 'p'.
    if (text.size() < 6 || text[5] == QLatin1Char('a') || text[5] == QLatin1Char('p')) return;
    // A time typed without its half of the day is read on a 24-hour clock
    // and written as the event file keeps times: "17:00" is "05:00pm",
    // "00:30" is "12:30am", "09:15" is "09:15am".
    bool ok = false;
    const int hour = text.left(2).toInt(&ok);
    if (ok && hour <= 23) {
        const int twelve = hour % 12 == 0 ? 12 : hour % 12;
        // mid(2, 3) keeps ":mm", and the suffix supplies the half of the day along with the
        // trailing "m".
        text = QStringLiteral("%1").arg(twelve, 2, 10, QLatin1Char('0')) + text.mid(2, 3) +
               (hour >= 12 ? QStringLiteral("pm") : QStringLiteral("am"));
    } else {
        // An hour that does not parse or exceeds 23 is kept as typed and only given "a": "25:00"
        // becomes "25:00am", which validation then judges.
        text[5] = QLatin1Char('a');
    }
    box->setText(text);
}

void EventDialog::fill(const TEventRec& e, int focusColumn) {
    // Held for the whole fill: recurChanged then leaves the stop date alone, and updateNextDates
    // waits until the end.
    filling_ = true;
    caption_->setText(e.Event);
    color_->setText(e.Color);
    Choose(priority_, e.Priority);
    Choose(timed_, e.Timed);
    // Timed goes first because setTimeBoxes overwrites the times with "12:00am" or clears them;
    // each stored time is written only if its box came out enabled.
    timedChanged();
    startDate_->setText(e.StartDate);
    stopDate_->setText(e.StopDate);
    if (startTime_->isEnabled()) startTime_->setText(e.StartTime);
    if (stopTime_->isEnabled()) stopTime_->setText(e.StopTime);
    Choose(recur_, e.Recur);
    // recurChanged resets Every and Interval, so their stored values are applied after it.
    recurChanged();
    if (every_->isEnabled()) {
        std::int32_t every = 0;
        // An Every that does not parse shows 1.
        ShowNumber(every_, TryTextToInt(e.Every, every) ? std::optional<int>(every) : 1);
    }
    Choose(interval_, e.Interval);
    // The interval's rule chooses the day control and enables Month and Offset, so the stored Day,
    // Month and Offset are applied after it.
    intervalChanged();
    if (!dayIsText()) {
        if (dayList_->isEnabled()) Choose(dayList_, e.Day);
    } else {
        const QSignalBlocker block(weekdays_);
        // Each abbreviation found anywhere in the stored Day text gets a tick; the text is then
        // rebuilt once from the ticks in list order.
        for (int i = 0; i < weekdays_->count(); ++i)
            weekdays_->item(i)->setCheckState(
                e.Day.contains(WeekdayAbbreviations()[i]) ? Qt::Checked : Qt::Unchecked);
        weekdayTicked();
    }
    if (month_->isEnabled()) Choose(month_, e.Month);
    if (offset_->isEnabled()) {
        std::int32_t offset = 0;
        ShowNumber(offset_, TryTextToInt(e.Offset, offset) ? std::optional<int>(offset) : 0);
    }
    image_->setText(e.Image);
    filling_ = false;
    // One refresh now that filling_ is clear, instead of one for every control set above.
    updateNextDates();

    QWidget* focus = controlOfColumn(focusColumn);
    // Focus falls back to Ok when the column has no control (dates, times, unknown numbers) or the
    // control is disabled, such as Month for a Week interval.
    if (!focus || !focus->isEnabled()) focus = ok_;
    focus->setFocus();
}

QWidget* EventDialog::controlOfColumn(int column) const {
    switch (column) {
        case 0:
            return caption_;
        case 1:
            return color_;
        case 2:
            return priority_;
        case 3:
            return timed_;
        case 8:
            return recur_;
        case 9:
            return every_;
        case 10:
            return interval_;
        case 11:
            return month_;
        case 12:
            return dayIsText() ? static_cast<QWidget*>(dayText_) : dayList_;
        case 13:
            return offset_;
        case 14:
            return image_;
        default:
            return nullptr;
    }
}

TEventRec EventDialog::event() const {
    TEventRec e;
    e.Event = caption_->text();
    e.Color = color_->text();
    e.Priority = ListText(priority_);
    e.Timed = ListText(timed_);
    e.StartDate = MaskedText(startDate_);
    e.StartTime = MaskedText(startTime_);
    e.StopDate = MaskedText(stopDate_);
    e.StopTime = MaskedText(stopTime_);
    e.Recur = ListText(recur_);
    e.Every = NumberText(every_);
    e.Interval = ListText(interval_);
    e.Month = ListText(month_);
    // The day is read from whichever page the interval chose.
    e.Day = dayIsText() ? dayText_->text() : ListText(dayList_);
    e.Offset = NumberText(offset_);
    e.Image = image_->text();
    return e;
}

void EventDialog::accept() {
    // A time box left by clicking Ok is put right first, as leaving it does.
    fixTimeHalf(startTime_);
    fixTimeHalf(stopTime_);
    // A colour typed as #rrggbb or as a name is stored as event files write
    // colours; a text that names no colour is refused by the field's name.
    QString colour = color_->text();
    if (!TakeColorInput(colour, tr("Color"), ctx_.sink)) {
        color_->setFocus();
        return;
    }
    // The normalised colour is written back, so event() below and the caller after closing both
    // read it.
    color_->setText(colour);
    const QString problem = EventValidationMessage(event());
    // An empty message means the event is valid; otherwise the message goes to the sink and the
    // dialog stays open.
    if (!problem.isEmpty()) {
        ctx_.sink.error(problem);
        return;
    }
    QDialog::accept();
}

void EventDialog::updateNextDates() {
    if (filling_) return;
    const TEventRec e = event();
    const std::vector<DaySerial> dates =
        NextEventDates(e, ctx_.today, 5, ctx_.timezone, ctx_.astronomy);
    QString text;
    // No dates can mean the event is incomplete or that it has no occurrence from today on; the
    // validation message tells the two apart.
    if (dates.empty() && !EventValidationMessage(e).isEmpty()) {
        text = tr("Next dates: none while the event is incomplete");
    } else if (dates.empty()) {
        text = tr("Next dates: none from %1 on").arg(StoredDateText(ctx_.today));
    } else {
        QStringList shown;
        for (DaySerial d : dates)
            shown << ShownListWord(WeekdayAbbreviations()[DayOfWeek(d) - 1]) + QLatin1Char(' ') +
                         StoredDateText(d);
        //: %1 is a list of dates such as "Mon 2025-03-03, Mon 2025-03-10".
        text = tr("Next dates: %1").arg(shown.join(QStringLiteral(", ")));
    }
    next_->setText(text);
}

bool EditEvent(EventDialogContext& context, EventDialogMode mode, TEventRec& event, int focusColumn,
               QWidget* parent) {
    // The dialog lives on the stack and is destroyed when this returns.
    EventDialog form(context, mode, parent);
    // Add comes filled too: with the new event's dates (the day shown in
    // the main window), not the dialog's own defaults.
    form.fill(event, mode == EventDialogMode::Edit ? focusColumn : 0);
    // On Cancel the caller's event is left untouched and false is returned.
    if (form.exec() != QDialog::Accepted) return false;
    // modified is not a dialog field, and form.event() builds a fresh record, so the flag is
    // carried across by hand.
    const bool modified = event.modified;
    event = form.event();
    event.modified = modified;
    return true;
}

}  // namespace dw
