/*
 * A three-column table over CalendarFolder's file records: name, category and author, one row per
 * file in the folder's current order. It keeps no copy of the records; it reads the folder shared
 * with the browser each time a view asks. After any change to the files (reading, sorting,
 * renaming, deleting), refresh must be called so that views drop their old rows and indexes.
 */
#include "ui/browser/CalendarListModel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "core/SettingsStore.h"

namespace dw {

// A flat table: a valid parent would ask for child rows, and there are none.
int CalendarListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(folder_.files().size());
}

int CalendarListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant CalendarListModel::data(const QModelIndex& index, int role) const {
    // An index beyond the files, left over before a refresh, gives an empty value rather than
    // reading past the vector.
    if (role != Qt::DisplayRole || index.row() >= rowCount()) return {};
    const tfiledata& f = folder_.files()[static_cast<size_t>(index.row())];
    switch (index.column()) {
        case 0:
            return f.name;
        case 1:
            return f.category;
        // Column 2 and any higher column show the author.
        default:
            return f.author;
    }
}

QVariant CalendarListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The titles are only marked here and translated on each call, so a language installed later
    // shows up too.
    const char* titles[] = {QT_TRANSLATE_NOOP("dw::CalendarListModel", "Name"),
                            QT_TRANSLATE_NOOP("dw::CalendarListModel", "Category"),
                            QT_TRANSLATE_NOOP("dw::CalendarListModel", "Author")};
    // The clamp keeps the array in range: a section of 5 gets "Author" and -1 gets "Name".
    return QCoreApplication::translate("dw::CalendarListModel", titles[std::clamp(section, 0, 2)]);
}

void CalendarListModel::refresh() {
    // The records have already changed in the folder. An empty reset just tells the views to drop
    // every row, index and selection and ask again.
    beginResetModel();
    endResetModel();
}

}  // namespace dw
