#pragma once

#include <QStyledItemDelegate>
#include <functional>

#include "ui/editor/UserVariablesModel.h"

namespace dw {

class CommonDialogs;
class MessageSink;
struct MainWindowSettings;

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
    // Commits the value of the editor `panel` and closes it, once.
    void finishEditing(QWidget* panel) const;

  Q_SIGNALS:
    // The text in the open editor, for the sample.
    void editing(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void pick(QWidget* editor, const QString& type) const;
    // The editor panel a part (the list, its line, the button) belongs to.
    static QWidget* EditorOf(QObject* part);

    UserVariablesModel& model_;
    OptionsContext ctx_;
    mutable int editorHeight_ = 0;
    // A picker's dialog is open: the focus leaving is no leaving.
    mutable bool picking_ = false;
};

}  // namespace dw
