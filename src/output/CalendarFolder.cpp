/*
 * Lists one folder's files for a calendar browser and keeps a selection among them. read gathers
 * the names, plus category and author from the head of each .dw2 file; sort orders them, and
 * layout then gives each record a cell and emits a group header wherever the sorted value changes.
 * That grouping holds only if sort ran with the same mode, and it must be redone after read.
 * above, below, fileAt and scrollFor use the cells that layout set. rename and remove change the
 * disk and carry the thumbnail file along.
 */
#include "output/CalendarFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/FlatXml.h"
#include "core/TextCodec.h"
#include "document/CalendarSession.h"
#include "render/ImageDecoders.h"

namespace dw {

// A file that cannot be opened yields empty texts. When "</Defaults>" is not among the first
// maxBytes, everything read is parsed.
CalendarInformation ReadCalendarInformation(const QString& path, qint64 maxBytes) {
    CalendarInformation info;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return info;
    QByteArray head = file.read(maxBytes);
    // The Information item sits in the Defaults section at the top; what
    // follows it is not needed.
    const qsizetype end = head.indexOf("</Defaults>");
    if (end >= 0) head.truncate(end);
    const QStringList lines = FlatXml::parse(DecodeFileText(head));
    info.category =
        FlatXml::lookup(lines, QStringLiteral("<Datewright><Defaults><Information><Category>"));
    info.author =
        FlatXml::lookup(lines, QStringLiteral("<Datewright><Defaults><Information><Author>"));
    return info;
}

QImage ReadThumbnail(const QString& folder, const QString& name) {
    const QString thumb = ThumbnailPathFor(name);
    // When the thumbnail path comes out as the name itself, there is no separate thumbnail file,
    // so null is returned.
    if (thumb == name) return {};
    QByteArray bytes;
    if (!ReadWholeFile(QDir(folder).filePath(thumb), bytes, 4 * 1024 * 1024)) return {};
    // A thumbnail is small; anything large is not one of ours.
    return DecodeJpeg(bytes, 1024 * 1024);
}

// Resets the selection to 0, so a `selectedPath` that is not found leaves the first record
// selected. The trailing slash lets folder_ + name form full paths. Entries come unsorted; sort is
// expected to follow.
void CalendarFolder::read(const QString& folder, bool allFiles, const QString& selectedPath) {
    files_.clear();
    groups_.clear();
    selected_ = 0;
    folder_ = folder;
    if (!folder_.isEmpty() && !folder_.endsWith(QLatin1Char('/'))) folder_ += QLatin1Char('/');
    if (folder_.isEmpty() || !QFileInfo(folder_).isDir()) return;
    const QDir dir(folder_);
    const QStringList names =
        dir.entryList(allFiles ? QStringList() : QStringList{QStringLiteral("*.dw2")},
                      QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    files_.reserve(static_cast<size_t>(names.size()));
    for (const QString& name : names) {
        // The index taken here is the position this record gets when it is pushed below.
        if (folder_ + name == selectedPath) selected_ = static_cast<int>(files_.size());
        tfiledata f;
        f.path = folder_;
        f.name = name;
        f.iscal = QFileInfo(name).suffix().toLower() == QLatin1String("dw2");
        if (f.iscal) {
            const CalendarInformation info = ReadCalendarInformation(folder_ + name);
            f.category = info.category;
            f.author = info.author;
        }
        files_.push_back(std::move(f));
    }
}

void CalendarFolder::select(int index) {
    // Clamps into range; with no files the selection is 0.
    selected_ = files_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(files_.size()) - 1);
}

void CalendarFolder::sort(CalendarSort mode) {
    mode_ = mode;
    // The selection is remembered by name because the sort moves records. It is found again by
    // name afterwards.
    const QString selectedName = selected_ < static_cast<int>(files_.size())
                                     ? files_[static_cast<size_t>(selected_)].name
                                     : QString();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto key = [mode](const tfiledata& f) -> const QString& {
        return mode == CalendarSort::Category ? f.category
               : mode == CalendarSort::Author ? f.author
                                              : f.name;
    };
    // Ties on the key fall back to the name. stable_sort keeps read order for records that still
    // compare equal.
    std::stable_sort(files_.begin(), files_.end(), [&](const tfiledata& a, const tfiledata& b) {
        const int c = collator.compare(key(a), key(b));
        if (c != 0) return c < 0;
        return collator.compare(a.name, b.name) < 0;
    });
    for (size_t i = 0; i < files_.size(); ++i)
        if (files_[i].name == selectedName) selected_ = static_cast<int>(i);
}

void CalendarFolder::layout(int areaWidth) {
    groups_.clear();
    // For example, areaWidth 600 gives (600 - 10) / 138 = 4 columns; never fewer than 1.
    columns_ = std::max(1, (areaWidth - kMargin) / kCellWidth);
    int column = 0, x = kMargin, y = kMargin;
    const bool grouped = mode_ != CalendarSort::FileName;
    //: A group of calendars in the browser; %1 is the category or author they share.
    const char* const header = mode_ == CalendarSort::Category
                                   ? QT_TRANSLATE_NOOP("Output", "Category: %1")
                                   : QT_TRANSLATE_NOOP("Output", "Author: %1");
    QString current;
    for (size_t i = 0; i < files_.size(); ++i) {
        tfiledata& f = files_[i];
        const QString& value = mode_ == CalendarSort::Category ? f.category : f.author;
        // Starts a group whenever the value differs from the previous record's. Only in FileName
        // mode are no headers made.
        if (grouped && (i == 0 || value != current)) {
            current = value;
            // After a partly filled row (column != 0), the header goes one cell height lower so it
            // does not overlap that row.
            const int top = column == 0 ? y : y + kCellHeight;
            //: Calendars without a category or author.
            const QString shown =
                value.isEmpty() ? QCoreApplication::translate("Output", "[none]") : value;
            groups_.push_back({top, QCoreApplication::translate("Output", header).arg(shown)});
            column = 0;
            x = kMargin;
            // Cells start kHeaderAdvance (40) below the header, which leaves room for its
            // kHeaderHeight (30).
            y = top + kHeaderAdvance;
        }
        f.left = x;
        f.top = y;
        if (++column >= columns_) {
            column = 0;
            x = kMargin;
            y += kCellHeight;
        } else {
            x += kCellWidth;
        }
    }
    // A partly filled last row adds one cell height. For example, 5 files in 4 columns with no
    // groups put the fifth at y = 173, so the height is 173 + 163 - 10 = 326.
    gridHeight_ = y + (column != 0 ? kCellHeight : 0) - kMargin;
}

int CalendarFolder::fileAt(int x, int y) const {
    for (size_t i = 0; i < files_.size(); ++i) {
        const tfiledata& f = files_[i];
        // Only the 128-pixel square is hit, not the whole 138 by 163 cell, so the gaps between
        // thumbnails give -1.
        if (x >= f.left && x < f.left + kSquare && y >= f.top && y < f.top + kSquare)
            return static_cast<int>(i);
    }
    return -1;
}

int CalendarFolder::previous() const {
    return std::max(0, selected_ - 1);
}

int CalendarFolder::next() const {
    return files_.empty() ? 0 : std::min(static_cast<int>(files_.size()) - 1, selected_ + 1);
}

int CalendarFolder::above() const {
    if (files_.empty()) return 0;
    // Searches back for the nearest record with the same left edge, so the search can cross group
    // headers.
    const int left = files_[static_cast<size_t>(selected_)].left;
    for (int i = selected_ - 1; i >= 0; --i)
        if (files_[static_cast<size_t>(i)].left == left) return i;
    return selected_;
}

int CalendarFolder::below() const {
    if (files_.empty()) return 0;
    const int left = files_[static_cast<size_t>(selected_)].left;
    for (int i = selected_ + 1; i < static_cast<int>(files_.size()); ++i)
        if (files_[static_cast<size_t>(i)].left == left) return i;
    return selected_;
}

int CalendarFolder::scrollFor(int position, int areaHeight) const {
    if (files_.empty()) return position;
    const int top = files_[static_cast<size_t>(selected_)].top;
    // A selection within the first row scrolls to the very top.
    if (top < kSquare) return 0;
    if (top < position) return top - kMargin;
    // When the selection is below the view, its cell's bottom is placed at the area's bottom. For
    // example, top 336, position 0 and height 400 give 336 + 163 - 400 = 99.
    if (top + kCellHeight > position + areaHeight) return top + kCellHeight - areaHeight;
    return position;
}

namespace {
// Renames within a folder without ever replacing a file of the new name.
bool RenameNoReplace(const QString& from, const QString& to) {
    if (QFileInfo::exists(to)) return false;
    return QFile::rename(from, to);
}
// To the desktop's trash where there is one, else deleted.
bool Discard(const QString& path) {
    QFile file(path);
    // Deletes the file outright when moving it to the trash fails.
    return file.moveToTrash() || file.remove();
}
}  // namespace

bool CalendarFolder::rename(int index, const QString& newName) {
    if (index < 0 || index >= static_cast<int>(files_.size())) return false;
    tfiledata& f = files_[static_cast<size_t>(index)];
    // Refuses a slash so the new name stays within the record's folder.
    if (newName.contains(QLatin1Char('/'))) return false;
    if (!RenameNoReplace(f.path + f.name, f.path + newName)) return false;
    const QString oldThumb = f.path + ThumbnailPathFor(f.name);
    // The thumbnail moves only after the calendar has been renamed; if this rename fails, the
    // result is still true.
    if (QFileInfo::exists(oldThumb)) RenameNoReplace(oldThumb, f.path + ThumbnailPathFor(newName));
    f.name = newName;
    return true;
}

bool CalendarFolder::remove(int index) {
    if (index < 0 || index >= static_cast<int>(files_.size())) return false;
    const tfiledata& f = files_[static_cast<size_t>(index)];
    // If the file cannot be discarded, the list and the selection stay as they were.
    if (!Discard(f.path + f.name)) return false;
    const QString thumb = f.path + ThumbnailPathFor(f.name);
    if (thumb != f.path + f.name && QFileInfo::exists(thumb)) Discard(thumb);
    files_.erase(files_.begin() + index);
    // Pulls the selection back onto the last record when it fell off the end; it is 0 once the
    // list is empty.
    if (selected_ >= static_cast<int>(files_.size()))
        selected_ = std::max(0, static_cast<int>(files_.size()) - 1);
    return true;
}

}  // namespace dw
