#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "document/Variables.h"

class QListView;
class QModelIndex;
class QPushButton;

namespace dw {

struct AppSettings;
class VariableListModel;

// The variable picker: the references of the system, user and local
// variables under their headers, one to pick. Long-lived: the main window
// makes one and the parameter editor and the Jump and Function dialogs
// share it. Header lines are drawn in `prefs.remarkcolor`.
class VariablePicker : public QDialog {
    Q_OBJECT
  public:
    explicit VariablePicker(const AppSettings& prefs, QWidget* parent = nullptr);

    // Opens modally over the variables of `users` and `locals`, the entry
    // equal to `current` selected (none when there is no such entry).
    // Answers the picked reference (e.g. "[Title]") on Ok, none on Cancel.
    std::optional<QString> pick(const QString& current, const UserVariableTable& users,
                                const LocalVariableTable& locals);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString selectedEntry() const;
    void updateOk();
    void entryActivated(const QModelIndex& index);

    VariableListModel* model_ = nullptr;
    QListView* varList_ = nullptr;
    QPushButton* okBtn_ = nullptr;
};

}  // namespace dw
