#pragma once

#include <QAbstractItemModel>
#include <QIcon>

#include "core/AppSettings.h"
#include "document/CalendarEditor.h"

namespace dw {

class TreeCommands;

// The calendar as a two-column tree ("Data", "Remark") over the document's
// nodes. It follows the edit layer row by row, so views keep their
// selection and expanded items across edits. Each index points at its node.
class CalendarTreeModel : public QAbstractItemModel, private EditObserver {
    Q_OBJECT
  public:
    CalendarTreeModel(CalendarEditor& editor, const AppSettings& prefs, QObject* parent = nullptr);
    ~CalendarTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    DocNode* node(const QModelIndex& index) const;
    QModelIndex indexOf(const DocNode* node, int column = 0) const;

    // The commands a drop runs: the dragged item is focused and moved to
    // the dropped row of its section through them. Without, drops do
    // nothing.
    void setCommands(TreeCommands* commands) { commands_ = commands; }

    // The preferences' colours changed.
    void refreshColours();

    // The button drawn in front of item nodes.
    QIcon itemButton() const;

  private:
    TreeCommands* commands_ = nullptr;
    void aboutToChange(const EditChange& change) override;
    void changed(const EditChange& change) override;

    CalendarEditor& editor_;
    const AppSettings& prefs_;
    mutable QIcon button_;
};

}  // namespace dw
