#pragma once

#include <functional>

#include "core/Dates.h"

namespace dw {

// The main window's date bar without the widgets: a year list (1600 to
// 3999), a month list and a day list of the chosen month, and the page date
// they make. The desktop program binds its combo boxes and spin buttons to
// it; a calendar's DateSet item moves it the same way.
class DateControls {
  public:
    static constexpr int kFirstYear = 1600;
    static constexpr int kLastYear = 3999;
    static constexpr int kYearCount = kLastYear - kFirstYear + 1;

    explicit DateControls(DaySerial today);

    // Called after every change of the page date: the owner empties its image
    // and event caches and repaints.
    std::function<void()> changed;

    const CurrentDate& current() const { return current_; }
    int yearIndex() const { return current_.year - kFirstYear; }
    int monthIndex() const { return current_.month - 1; }
    int dayIndex() const { return current_.day - 1; }
    // Entries of the day list: the days of the chosen month.
    int dayCount() const { return DaysInMonth(current_.month, current_.year); }

    // Choosing an entry of a list. The year rule goes on to the month rule,
    // which refills the day list (keeping the day, lowered to the month's last
    // day) and goes on to the day rule, which sets the page date. Indexes
    // outside a list are held at its ends.
    void chooseYear(int index);
    void chooseMonth(int index);
    void chooseDay(int index);
    // Sets all three parts at once, as the lists would.
    void setDate(int year, int month, int day);

    // The spin buttons. A step that would leave 1600-3999 does nothing.
    void nextDay();
    void previousDay();
    void nextMonth();
    void previousMonth();
    void nextYear();
    void previousYear();

  private:
    void apply(int year, int month, int day);
    CurrentDate current_;
};

class DocNode;

// Applies a DateSet item: for Year, Month and Day in turn, "No change" keeps
// that part, "PC clock" takes it from `today`, any other value is read as a
// whole number (today's part when it is not one) and chosen in its list.
void ApplyDateSet(const DocNode& item, DateControls& controls, DaySerial today);

}  // namespace dw
