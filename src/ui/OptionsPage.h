#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QWidget>
#include <functional>

#include "CalendarEditor.h"

class QLabel;
class QTreeView;

namespace dw {

class CommonDialogs;
class MessageSink;
struct AppSettings;
struct MainWindowSettings;

// The calendar's options: one row per user variable, "Description" and
// "Value". A value set here is written into the calendar through the edit
// layer (one undo step each).
class UserVariablesModel : public QAbstractTableModel, private EditObserver {
    Q_OBJECT
  public:
    explicit UserVariablesModel(CalendarEditor& editor, QObject* parent = nullptr);
    ~UserVariablesModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const TUserVarRec* user(int row) const;

  private:
    void aboutToChange(const EditChange& change) override;
    void changed(const EditChange& change) override;
    bool rowsChange(const EditChange& change) const;

    CalendarEditor& editor_;
    bool resetting_ = false;
};

// What the options' value editors need from the program.
struct OptionsContext {
    MainWindowSettings& settings;  // LastImageDir, LastEventDir
    CommonDialogs& dialogs;
    MessageSink& sink;
    // The event file selection over an EventFiles text; true on Ok.
    std::function<bool(QWidget* parent, QString& value)> pickEventFiles;
};

// The in-place value editor: a list or text field by the variable's type,
// with "<" for colours, pictures and event files.
class OptionDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    OptionDelegate(UserVariablesModel& model, OptionsContext context, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    // Rows are as tall as the value editor, so that it covers its row only.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  Q_SIGNALS:
    // The text in the open editor, for the sample.
    void editing(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void pick(QWidget* editor, const QString& type) const;

    UserVariablesModel& model_;
    OptionsContext ctx_;
    mutable int editorHeight_ = 0;
};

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

  private:
    UserVariablesModel* model_;
    OptionDelegate* delegate_;
    QTreeView* tree_;
    QLabel* sample_;
};

}  // namespace dw
