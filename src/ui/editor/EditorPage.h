#pragma once

#include <QWidget>

#include "document/CalendarEditor.h"

class QAction;
class QLabel;
class QTreeView;
class QVBoxLayout;

namespace dw {

class CalendarTreeModel;
class TreeCommands;
struct AppSettings;

// The Editor tab: the calendar tree `CalTree` with its status line and the
// side bar of commands. The tree shows the calendar's focus and sets it when
// the user moves; the commands act on it.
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
    // A button of the side bar showing `action` (its icon text as caption,
    // its tool tip as hint), named `objectName`; a space between groups.
    void addSideBarButton(QAction* action, const QString& objectName);
    void addSideBarSpace();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void focusChanged() override;
    void currentChanged();
    // Shows the calendar's focus in the tree and the status line.
    void showFocus();

    CalendarEditor& editor_;
    TreeCommands& commands_;
    CalendarTreeModel* model_;
    QTreeView* tree_;
    QLabel* status_;
    QVBoxLayout* sideBar_ = nullptr;
    bool syncing_ = false;
};

}  // namespace dw
