/*
 * Builds the date bar's day, month and year lists and their arrow pairs, and ties them to
 * DateControls. Each user action goes straight to a DateControls method, by list index or as a
 * step, and the bar keeps no date of its own. refresh reads the controls back: it resizes the day
 * list to the controls' day count and selects the three indexes with the lists' signals blocked.
 */
#include "ui/mainwindow/DateBar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace dw {

SpinButtons::SpinButtons(const QString& nextName, const QString& previousName,
                         const QString& nextCaption, const QString& previousCaption,
                         QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setAccessibleName(nextCaption);
    down_->setAccessibleName(previousCaption);
    up_->setToolTip(nextCaption);
    down_->setToolTip(previousCaption);
    up_->setObjectName(nextName);
    down_->setObjectName(previousName);
    // Auto-repeat makes a held button emit next or previous again and again; NoFocus keeps the
    // buttons out of the focus chain, leaving the focus on the lists.
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFixedSize(18, 12);
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, &SpinButtons::next);
    connect(down_, &QToolButton::clicked, this, &SpinButtons::previous);
}

DateBar::DateBar(DateControls& controls, QWidget* parent)
    : QWidget(parent),
      controls_(controls),
      day_(new QComboBox(this)),
      month_(new QComboBox(this)),
      year_(new QComboBox(this)),
      daySpin_(new SpinButtons(QStringLiteral("Next day"), QStringLiteral("Previous day"),
                               tr("Next day"), tr("Previous day"), this)),
      monthSpin_(new SpinButtons(QStringLiteral("Next month"), QStringLiteral("Previous month"),
                                 tr("Next month"), tr("Previous month"), this)),
      yearSpin_(new SpinButtons(QStringLiteral("Next year"), QStringLiteral("Previous year"),
                                tr("Next year"), tr("Previous year"), this)) {
    setObjectName(QStringLiteral("DatePanel"));
    day_->setObjectName(QStringLiteral("CurrentDayCB"));
    month_->setObjectName(QStringLiteral("CurrentMonthCB"));
    year_->setObjectName(QStringLiteral("CurrentYearCB"));
    //: Accessible name of the date bar's day of the month field.
    day_->setAccessibleName(tr("Day"));
    month_->setAccessibleName(tr("Month"));
    year_->setAccessibleName(tr("Year"));
    day_->setMaxVisibleItems(31);
    month_->setMaxVisibleItems(12);
    year_->setMaxVisibleItems(25);

    // Month names are added in calendar order, so chooseMonth receives the month's index in that
    // order.
    month_->addItems(NameTables::englishMonths());
    QStringList years;
    years.reserve(DateControls::kYearCount);
    // One entry per year from kFirstYear to kLastYear inclusive, so index i holds year kFirstYear
    // + i; kYearCount only sizes the reservation.
    for (int y = DateControls::kFirstYear; y <= DateControls::kLastYear; ++y)
        years << QString::number(y);
    year_->addItems(years);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    layout->addWidget(day_);
    layout->addWidget(daySpin_);
    layout->addSpacing(8);
    layout->addWidget(month_);
    layout->addWidget(monthSpin_);
    layout->addSpacing(8);
    layout->addWidget(year_);
    layout->addWidget(yearSpin_);

    // activated fires only on a user's choice, not on setCurrentIndex, so the selections made by
    // refresh never reach the controls.
    connect(year_, &QComboBox::activated, this, [this](int i) { controls_.chooseYear(i); });
    connect(month_, &QComboBox::activated, this, [this](int i) { controls_.chooseMonth(i); });
    connect(day_, &QComboBox::activated, this, [this](int i) { controls_.chooseDay(i); });
    connect(daySpin_, &SpinButtons::next, this, [this] { controls_.nextDay(); });
    connect(daySpin_, &SpinButtons::previous, this, [this] { controls_.previousDay(); });
    connect(monthSpin_, &SpinButtons::next, this, [this] { controls_.nextMonth(); });
    connect(monthSpin_, &SpinButtons::previous, this, [this] { controls_.previousMonth(); });
    connect(yearSpin_, &SpinButtons::next, this, [this] { controls_.nextYear(); });
    connect(yearSpin_, &SpinButtons::previous, this, [this] { controls_.previousYear(); });
    // The day list starts empty; this first refresh fills it and selects the controls' date.
    refresh();
}

void DateBar::refresh() {
    // Blocks the lists' signals so the removals, additions and selections below emit nothing.
    const QSignalBlocker blockDay(day_), blockMonth(month_), blockYear(year_);
    const int days = controls_.dayCount();
    // Trims or extends the list to the day count: going from 31 days to 28 removes 31, 30 and 29,
    // and going back adds 29 to 31. Entry d-1 always holds day d.
    if (day_->count() != days) {
        while (day_->count() > days) day_->removeItem(day_->count() - 1);
        for (int d = day_->count() + 1; d <= days; ++d) day_->addItem(QString::number(d));
    }
    // Set after the resize, so the index points into a list of the right length.
    day_->setCurrentIndex(controls_.dayIndex());
    month_->setCurrentIndex(controls_.monthIndex());
    year_->setCurrentIndex(controls_.yearIndex());
}

}  // namespace dw
