#pragma once

#include <QCollator>
#include <QImage>
#include <QString>
#include <vector>

namespace dw {

// The calendar's category and author from its Information item, read from
// the start of the file only (at most `maxBytes`), so that a folder of many
// large calendars lists quickly. Empty texts for a file that cannot be read.
struct CalendarInformation {
    QString category;
    QString author;
};
CalendarInformation ReadCalendarInformation(const QString& path, qint64 maxBytes = 64 * 1024);

// One listed file of the calendar browser.
struct tfiledata {
    int left = 0;  // the cell in the thumbnail grid, pixels
    int top = 0;   // from the top of the whole grid
    QString path;  // the folder, ending in "/"
    QString name;  // file name with extension
    bool iscal = false;
    QString category;
    QString author;
    QImage thumb;  // null until read (the grid paints a placeholder)
};

// A group header of the grid.
struct tgroupdata {
    int top = 0;
    QString text;
};

enum class CalendarSort { FileName = 0, Category = 1, Author = 2 };

// The files of one folder as the calendar browser lists them: reading,
// sorting, the thumbnail grid's layout and the moves of the selection.
// Thumbnails are not read here (see ReadThumbnail).
class CalendarFolder {
  public:
    static constexpr int kMargin = 10;
    static constexpr int kCellWidth = 138;
    static constexpr int kCellHeight = 163;
    static constexpr int kSquare = 128;
    static constexpr int kHeaderHeight = 30;
    static constexpr int kHeaderAdvance = 40;

    // Reads `folder`: "*.dw2" files, or every file with `allFiles`, hidden
    // ones included. The file whose folder and name give `selectedPath`
    // becomes the selection.
    void read(const QString& folder, bool allFiles, const QString& selectedPath);
    // Sorts by the mode, ties by name, by the locale's case-insensitive
    // order, keeping the selected file selected.
    void sort(CalendarSort mode);
    // Lays the grid out for a thumbnail area `areaWidth` pixels wide.
    void layout(int areaWidth);

    const std::vector<tfiledata>& files() const { return files_; }
    std::vector<tfiledata>& files() { return files_; }
    const std::vector<tgroupdata>& groups() const { return groups_; }
    QString folder() const { return folder_; }
    CalendarSort mode() const { return mode_; }
    int gridHeight() const { return gridHeight_; }
    int columns() const { return columns_; }
    int selected() const { return selected_; }
    void select(int index);

    // The record whose square holds the grid point, or -1.
    int fileAt(int x, int y) const;
    // The selection after Left, Right, Up or Down: the previous or next
    // record, or the nearest one before or after in the same column. The
    // selection itself when there is none.
    int previous() const;
    int next() const;
    int above() const;
    int below() const;
    // The scroll position that shows the selected record in an area
    // `areaHeight` high scrolled to `position`.
    int scrollFor(int position, int areaHeight) const;

    // Renames a record's file to `newName` in its folder, with its thumbnail;
    // refuses to replace an existing file. False when the calendar could not
    // be renamed.
    bool rename(int index, const QString& newName);
    // Deletes a record's file and thumbnail, to the trash where there is one.
    bool remove(int index);

  private:
    std::vector<tfiledata> files_;
    std::vector<tgroupdata> groups_;
    QString folder_;
    CalendarSort mode_ = CalendarSort::Category;
    int selected_ = 0;
    int gridHeight_ = 0;
    int columns_ = 1;
};

// The thumbnail file of a listed file (its name with ".dwtn" for the
// extension), decoded; null when there is none or it cannot be read (the
// browser shows its "?" picture then). Safe to call from any thread.
QImage ReadThumbnail(const QString& folder, const QString& name);

}  // namespace dw
