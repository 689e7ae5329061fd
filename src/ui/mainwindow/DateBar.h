#pragma once

#include <QWidget>

#include "document/DateControls.h"

class QComboBox;
class QToolButton;

namespace dw {

// Two small arrow buttons stacked, standing for a spin control that never
// moves: up means next, down means previous.
class SpinButtons : public QWidget {
    Q_OBJECT
  public:
    // The names are the buttons' object names, the captions their tool tips
    // and names for assistive tools.
    SpinButtons(const QString& nextName, const QString& previousName, const QString& nextCaption,
                const QString& previousCaption, QWidget* parent = nullptr);
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

  Q_SIGNALS:
    void next();
    void previous();

  private:
    QToolButton* up_;
    QToolButton* down_;
};

// The date bar: day, month and year lists with their spin buttons, over the
// date bar rules of `DateControls`. The lists follow every change of the
// date, whoever made it.
class DateBar : public QWidget {
    Q_OBJECT
  public:
    explicit DateBar(DateControls& controls, QWidget* parent = nullptr);

    // Shows the controls' date in the lists (after a change made elsewhere,
    // such as a calendar's date setting).
    void refresh();

    QComboBox* dayBox() const { return day_; }
    QComboBox* monthBox() const { return month_; }
    QComboBox* yearBox() const { return year_; }
    SpinButtons* daySpin() const { return daySpin_; }
    SpinButtons* monthSpin() const { return monthSpin_; }
    SpinButtons* yearSpin() const { return yearSpin_; }

  private:
    DateControls& controls_;
    QComboBox* day_;
    QComboBox* month_;
    QComboBox* year_;
    SpinButtons* daySpin_;
    SpinButtons* monthSpin_;
    SpinButtons* yearSpin_;
};

}  // namespace dw
