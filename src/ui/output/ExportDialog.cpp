/*
 * Builds the export dialog and keeps its controls consistent. Choosing a format rebuilds the
 * colour depth buttons and enables JPEG quality only for Jpg, and the size choice enables the
 * thumbnail group. With Keep aspect ratio, each thumbnail side typed sets the other from the
 * export image's size. The sides are proposed anew from that size on each show and after Set full
 * size, whose handler must update the size through setImageSize while setupRequested is being
 * emitted. request() reads the controls as they stand.
 */
#include "ui/output/ExportDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/common/FormParts.h"

namespace dw {

namespace {

// Indexed by the format button's id, so this order is the order of the radio buttons and of
// request()'s format; the loop below builds exactly four of them from it.
constexpr ImageFileFormat kFormats[] = {ImageFileFormat::Bmp, ImageFileFormat::Gif,
                                        ImageFileFormat::Jpg, ImageFileFormat::Png};

// Thumbnail side fields limited to 1 ... kMaxThumbnailSide, so a side can never be typed as zero.
QSpinBox* SizeField(QWidget* parent, const QString& name) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(1, kMaxThumbnailSide);
    return spin;
}

}  // namespace

ExportDialog::ExportDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ImageSaveForm"));
    setWindowTitle(tr("Export to image file"));

    auto* formatBox = new QGroupBox(tr("File format"), this);
    formatBox->setObjectName(QStringLiteral("FormatGroup"));
    auto* formatRow = new QHBoxLayout(formatBox);
    formatGroup_ = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        const QString name = ImageFormatName(kFormats[i]);
        formats_[i] = new QRadioButton(name, formatBox);
        formats_[i]->setObjectName(name + QStringLiteral("Btn"));
        formatGroup_->addButton(formats_[i], i);
        formatRow->addWidget(formats_[i]);
    }
    // Checked before the toggle connection exists, so the depth buttons for it are built by the
    // explicit formatChosen() call at the end of the constructor.
    formats_[0]->setChecked(true);

    depthBox_ = new QGroupBox(tr("Color depth"), this);
    depthBox_->setObjectName(QStringLiteral("DepthGroup"));
    depthLayout_ = new QVBoxLayout(depthBox_);
    depthGroup_ = new QButtonGroup(this);

    qualityBox_ = new QGroupBox(tr("Jpg quality"), this);
    qualityBox_->setObjectName(QStringLiteral("QualityGroup"));
    quality_ = new QSpinBox(qualityBox_);
    quality_->setObjectName(QStringLiteral("QualityEdit"));
    quality_->setRange(1, 100);
    quality_->setValue(100);
    //: After the quality number: 90 %.
    quality_->setSuffix(tr(" %"));
    (new QHBoxLayout(qualityBox_))->addWidget(quality_);

    auto* sizeBox = new QGroupBox(tr("Size"), this);
    full_ = new QRadioButton(tr("Full"), sizeBox);
    full_->setObjectName(QStringLiteral("FullBtn"));
    thumbnail_ = new QRadioButton(tr("Thumbnail"), sizeBox);
    thumbnail_->setObjectName(QStringLiteral("ThumbnailBtn"));
    full_->setChecked(true);
    auto* sizeRow = new QVBoxLayout(sizeBox);
    sizeRow->addWidget(full_);
    sizeRow->addWidget(thumbnail_);

    thumbBox_ = new QGroupBox(tr("Thumbnail size (resampled from full size)"), this);
    thumbBox_->setObjectName(QStringLiteral("ThumbnailGroup"));
    thumbWidth_ = SizeField(thumbBox_, QStringLiteral("ThumbWidthEdit"));
    thumbHeight_ = SizeField(thumbBox_, QStringLiteral("ThumbHeightEdit"));
    keepAspect_ = new QCheckBox(tr("Keep aspect ratio"), thumbBox_);
    keepAspect_->setObjectName(QStringLiteral("KeepAspectCheck"));
    keepAspect_->setChecked(true);
    auto* thumbForm = new QFormLayout(thumbBox_);
    thumbForm->addRow(tr("Width"), thumbWidth_);
    thumbForm->addRow(tr("Height"), thumbHeight_);
    thumbForm->addRow(keepAspect_);

    QPushButton* fullSize = FormButton(this, tr("Set full size"), QStringLiteral("FullSizeBtn"));
    QPushButton* ok = OkButton(this);
    QPushButton* cancel = CancelButton(this);
    // proposeThumbnail runs after the emit returns, so it reads whatever image size the
    // setupRequested handler set.
    connect(fullSize, &QPushButton::clicked, this, [this] {
        Q_EMIT setupRequested();
        proposeThumbnail();
    });
    // idToggled fires for the button turned off as well as the one turned on; only the latter
    // rebuilds, so one choice rebuilds the depth buttons once.
    connect(formatGroup_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) formatChosen();
    });
    connect(thumbnail_, &QRadioButton::toggled, this, &ExportDialog::sizeChosen);
    connect(thumbWidth_, &QSpinBox::valueChanged, this, [this] { sideTyped(true); });
    connect(thumbHeight_, &QSpinBox::valueChanged, this, [this] { sideTyped(false); });
    // Turning Keep aspect ratio on re-derives the height from the width at once; turning it off
    // leaves both sides as they are.
    connect(keepAspect_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) sideTyped(true);
    });

    auto* grid = new QGridLayout;
    grid->addWidget(formatBox, 0, 0, 1, 2);
    grid->addWidget(depthBox_, 1, 0, 2, 1);
    grid->addWidget(qualityBox_, 1, 1);
    grid->addWidget(sizeBox, 2, 1);
    grid->addWidget(thumbBox_, 3, 0, 1, 2);
    QVBoxLayout* layout = FixedColumn(this);
    layout->addLayout(grid);
    layout->addLayout(CentredButtons({fullSize, ok, cancel}));
    // These two calls set the starting state, since the connections above only react to later
    // changes.
    formatChosen();
    sizeChosen();
}

// Proposing on every show overwrites thumbnail sides typed at an earlier showing, while format,
// depth, quality and the size choice persist.
void ExportDialog::showEvent(QShowEvent* event) {
    proposeThumbnail();
    sizeChosen();
    QDialog::showEvent(event);
}

void ExportDialog::formatChosen() {
    // checkedId() is -1 when no button is checked; max(0, ...) then falls back to the first
    // format.
    const ImageFileFormat format = kFormats[std::max(0, formatGroup_->checkedId())];
    // buttons() returns a copy of the list, so removing and deleting each old button while looping
    // does not disturb the loop.
    for (QAbstractButton* old : depthGroup_->buttons()) {
        depthGroup_->removeButton(old);
        delete old;
    }
    const QStringList depths = ColorDepthNames(format);
    for (int i = 0; i < depths.size(); ++i) {
        // "b&&w" shows as "b&w"; the names are the engine's, translated
        // where shown.
        auto* button = new QRadioButton(
            QCoreApplication::translate("Output", depths[i].toUtf8().constData()), depthBox_);
        button->setObjectName(QStringLiteral("Depth%1Btn").arg(i));
        depthGroup_->addButton(button, i);
        depthLayout_->addWidget(button);
    }
    // The first depth becomes the choice after every format change, so a depth chosen for one
    // format is not carried to another.
    depthGroup_->button(0)->setChecked(true);
    qualityBox_->setEnabled(format == ImageFileFormat::Jpg);
}

void ExportDialog::sizeChosen() {
    thumbBox_->setEnabled(thumbnail_->isChecked());
}

QSize ExportDialog::exportImageSize() const {
    return imageSize_;
}

void ExportDialog::proposeThumbnail() {
    const QSize image = exportImageSize();
    // following_ keeps the width's valueChanged from setting the height by aspect ratio before the
    // height gets its own proposal.
    following_ = true;
    thumbWidth_->setValue(ThumbnailProposal(image.width()));
    thumbHeight_->setValue(ThumbnailProposal(image.height()));
    following_ = false;
}

// Example: image 640 x 480, width typed 64: the height is set to KeepAspectSide(64, 640, 480).
// Setting it emits the height's valueChanged, which comes back here and returns at once because
// following_ is set.
void ExportDialog::sideTyped(bool width) {
    if (following_ || !keepAspect_->isChecked()) return;
    const QSize image = exportImageSize();
    QSpinBox* typed = width ? thumbWidth_ : thumbHeight_;
    QSpinBox* other = width ? thumbHeight_ : thumbWidth_;
    following_ = true;
    other->setValue(width ? KeepAspectSide(typed->value(), image.width(), image.height())
                          : KeepAspectSide(typed->value(), image.height(), image.width()));
    following_ = false;
}

ExportRequest ExportDialog::request() const {
    ExportRequest r;
    r.format = kFormats[std::max(0, formatGroup_->checkedId())];
    // -1 when no depth is checked becomes index 0.
    r.depthIndex = std::max(0, depthGroup_->checkedId());
    r.quality = quality_->value();
    r.thumbnail = thumbnail_->isChecked();
    r.thumbnailWidth = thumbWidth_->value();
    r.thumbnailHeight = thumbHeight_->value();
    return r;
}

}  // namespace dw
