#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include "ui/events/EventFileList.h"

namespace dw {

// The entries of an EventFileList for a list view; every change goes
// through here so that the view follows.
class EventFileListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit EventFileListModel(EventFileList& list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const EventFileList& list() const { return list_; }
    bool add(const QStringList& paths, MessageSink& sink);
    int remove(int selected, MessageSink& sink);
    int moveUp(int selected);
    int moveDown(int selected);

  private:
    EventFileList& list_;
};

}  // namespace dw
