#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "output/ImageExport.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

namespace dw {

// The export dialog: file format, colour depth, JPEG quality, full size or
// a thumbnail resampled from it (with its size and "Keep aspect ratio"),
// and "Set full size". Long-lived, so its choices persist between exports.
// Each time it shows it proposes a thumbnail of a tenth of the export image.
class ExportDialog : public QDialog {
    Q_OBJECT
  public:
    explicit ExportDialog(QWidget* parent = nullptr);

    // The export image's size, for the thumbnail proposed and the aspect
    // ratio (640 x 480 until set).
    void setImageSize(QSize size) { imageSize_ = size; }

    ExportRequest request() const;

  Q_SIGNALS:
    // "Set full size": the export image settings are wanted; whoever shows
    // them sets the new image size before this returns, and the thumbnail
    // size is proposed anew.
    void setupRequested();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void formatChosen();
    void sizeChosen();
    void proposeThumbnail();
    QSize exportImageSize() const;
    // A thumbnail side was typed: with "Keep aspect ratio" the other follows.
    void sideTyped(bool width);

    std::array<QRadioButton*, 4> formats_{};
    QButtonGroup* formatGroup_ = nullptr;
    QGroupBox* depthBox_ = nullptr;
    QVBoxLayout* depthLayout_ = nullptr;
    QButtonGroup* depthGroup_ = nullptr;
    QGroupBox* qualityBox_ = nullptr;
    QSpinBox* quality_ = nullptr;
    QRadioButton* full_ = nullptr;
    QRadioButton* thumbnail_ = nullptr;
    QGroupBox* thumbBox_ = nullptr;
    QSpinBox* thumbWidth_ = nullptr;
    QSpinBox* thumbHeight_ = nullptr;
    QCheckBox* keepAspect_ = nullptr;
    // Set while one side follows the other, so that they do not chase.
    bool following_ = false;
    QSize imageSize_{640, 480};
};

}  // namespace dw
