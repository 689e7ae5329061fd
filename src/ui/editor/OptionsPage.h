#pragma once

#include <QWidget>

#include "ui/editor/OptionDelegate.h"

class QLabel;
class QTreeView;

namespace dw {

class CommonDialogs;
class MessageSink;
struct AppSettings;
struct MainWindowSettings;

// The Options tab: `UserTree` and the sample panel `OptPanel`.
class OptionsPage : public QWidget {
    Q_OBJECT
  public:
    OptionsPage(CalendarEditor& editor, OptionsContext context, QWidget* parent = nullptr);

    QTreeView* tree() const { return tree_; }
    UserVariablesModel* model() const { return model_; }
    QLabel* sample() const { return sample_; }
    // Redraws the sample for the focused row, showing `value` (the open
    // editor's text) or the row's value when none is given.
    void updateSample(const QString* value = nullptr);
    // Commits a value typed into an open editor and closes the editor:
    // every command that reads the calendar calls this first.
    void commitPendingEdit();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    UserVariablesModel* model_;
    OptionDelegate* delegate_;
    QTreeView* tree_;
    QLabel* sample_;
};

}  // namespace dw
