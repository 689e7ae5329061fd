#pragma once

#include <QDialog>
#include <QString>
#include <array>

#include "output/PageGeometry.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dw {

class CommonDialogs;
class MessageSink;

// The fields of the export image settings as texts: sizes and margins in
// pixels, the background colour as a colour text ("255.255.255"; empty is
// none) and, for an ExportImage default item, its remark.
struct ExportImageSettingsValues {
    QString width, height, left, right, top, bottom;
    QString color;
    QString remark;
    bool operator==(const ExportImageSettingsValues&) const = default;
};

// The program's export image as those texts, and back (unreadable numbers
// count 0, an unreadable colour is none).
ExportImageSettingsValues ImageStatsOf(const ExportSettings& settings);
ExportSettings ExportSettingsOf(const ExportImageSettingsValues& values);

// The export image settings: image size, margins, the drawing size they
// leave and the background colour. It edits the program's export image
// (remark hidden) and a calendar's ExportImage default item (remark shown).
// Ok sets empty fields to "0" and refuses negative values and drawing sizes
// outside 10 ... 32000 with their error boxes.
class ExportImageSettingsDialog : public QDialog {
    Q_OBJECT
  public:
    ExportImageSettingsDialog(CommonDialogs& dialogs, MessageSink& sink, QWidget* parent = nullptr);

    void setValues(const ExportImageSettingsValues& values);
    ExportImageSettingsValues values() const;
    void setRemarkShown(bool shown);
    // The field that has the focus when the dialog shows, by the position
    // of the item's parameter: 0 Ok, 1 width, 2 height, 3 left, 4 right,
    // 5 top, 6 bottom margin, 7 the colour button, 8 the remark.
    void setFocusPosition(int position);

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void updateDrawingSize();
    void showColor();
    void chooseColor();

    CommonDialogs& dialogs_;
    MessageSink& sink_;
    QString color_;
    int focusPosition_ = 1;
    // width, height, left, right, top, bottom
    std::array<QLineEdit*, 6> fields_{};
    QLabel* drawWidth_ = nullptr;
    QLabel* drawHeight_ = nullptr;
    QLabel* colorPanel_ = nullptr;
    QPushButton* colorBtn_ = nullptr;
    QPushButton* okBtn_ = nullptr;
    QLabel* remarkLabel_ = nullptr;
    QLineEdit* remark_ = nullptr;
};

}  // namespace dw
