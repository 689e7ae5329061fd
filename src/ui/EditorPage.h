#pragma once

#include <QWidget>

#include "CalendarEditor.h"

class QLabel;
class QTreeView;

namespace dw {

class CalendarTreeModel;
class TreeCommands;
struct AppSettings;

// The Editor tab: the calendar tree `CalTree` with its status line and the
// side bar of commands. The tree's current node is the calendar's focus;
// the commands act on it.
class EditorPage : public QWidget, private EditObserver {
    Q_OBJECT
  public:
    EditorPage(CalendarEditor& editor, TreeCommands& commands, const AppSettings& prefs,
               QWidget* parent = nullptr);
    ~EditorPage() override;

    QTreeView* tree() const { return tree_; }
    CalendarTreeModel* model() const { return model_; }
    QLabel* status() const { return status_; }
    // The name of the section holding the focus, empty for none.
    QString currentSection() const;
    // Shows the calendar's focus in the tree (after a command moved it).
    void showFocus();

  Q_SIGNALS:
    void focusChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void stateChanged(bool content) override;
    void currentChanged();

    CalendarEditor& editor_;
    TreeCommands& commands_;
    CalendarTreeModel* model_;
    QTreeView* tree_;
    QLabel* status_;
    bool syncing_ = false;
};

}  // namespace dw
