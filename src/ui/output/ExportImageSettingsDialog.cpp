/*
 * Edits export image settings as texts: six line edits for size and margins, a colour text shown
 * on a panel, and a remark that can be hidden. Every edit of a field recomputes the drawing size
 * labels from a PageGeometry read through ReadSizeField, while ImageStatsOf and ExportSettingsOf
 * convert between these texts and ExportSettings. Callers fill the dialog with setValues, set the
 * remark's visibility and the focus field before showing it, and read values() after Ok. done()
 * keeps the dialog open while CheckExportImageSettings refuses the geometry.
 */
#include "ui/output/ExportImageSettingsDialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/MessageSink.h"
#include "core/Values.h"
#include "output/PageGeometry.h"
#include "render/RenderTarget.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/FormParts.h"
#include "ui/preferences/PreferencesEdit.h"

namespace dw {

namespace {

// Captions in field order, marked for translation under the dialog's context and translated where
// the labels are built; index i matches kFieldNames[i] and fields_[i].
const char* const kFieldCaptions[] = {
    QT_TRANSLATE_NOOP("dw::ExportImageSettingsDialog", "Image width:"),
    QT_TRANSLATE_NOOP("dw::ExportImageSettingsDialog", "Image height:"),
    QT_TRANSLATE_NOOP("dw::ExportImageSettingsDialog", "Left margin:"),
    QT_TRANSLATE_NOOP("dw::ExportImageSettingsDialog", "Right margin:"),
    QT_TRANSLATE_NOOP("dw::ExportImageSettingsDialog", "Top margin:"),
    QT_TRANSLATE_NOOP("dw::ExportImageSettingsDialog", "Bottom margin:")};

// A caption without its colon, as the field it names is called.
QString WithoutColon(QString caption) {
    caption = caption.trimmed();
    // Trimming first lets a colon followed by spaces be found; a trailing colon of either form
    // checked here is dropped, and the trim after it drops any space that stood before it.
    if (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QChar(0xFF1A))) caption.chop(1);
    return caption.trimmed();
}
const char* const kFieldNames[] = {"WidthEdit",       "HeightEdit",    "LeftMarginEdit",
                                   "RightMarginEdit", "TopMarginEdit", "BottomMarginEdit"};

// Each text is read on its own, so one unreadable field does not change how the others are read.
PageGeometry GeometryOf(const ExportImageSettingsValues& v) {
    return PageGeometry{ReadSizeField(v.width), ReadSizeField(v.height), ReadSizeField(v.left),
                        ReadSizeField(v.right), ReadSizeField(v.top),    ReadSizeField(v.bottom)};
}

}  // namespace

// The remark is left empty, since the program's export image carries none.
ExportImageSettingsValues ImageStatsOf(const ExportSettings& settings) {
    const PageGeometry& g = settings.geometry;
    return ExportImageSettingsValues{QString::number(g.width),         QString::number(g.height),
                                     QString::number(g.left),          QString::number(g.right),
                                     QString::number(g.top),           QString::number(g.bottom),
                                     ColorToText(settings.imageColor), QString()};
}

ExportSettings ExportSettingsOf(const ExportImageSettingsValues& values) {
    return ExportSettings{GeometryOf(values), TextToColor(values.color)};
}

ExportImageSettingsDialog::ExportImageSettingsDialog(CommonDialogs& dialogs, MessageSink& sink,
                                                     QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), sink_(sink) {
    setObjectName(QStringLiteral("ImageStatsForm"));
    setWindowTitle(tr("Export Image Settings"));

    auto* grid = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(kFieldNames[i]));
        const QString caption =
            QCoreApplication::translate("dw::ExportImageSettingsDialog", kFieldCaptions[i]);
        edit->setAccessibleName(WithoutColon(caption));
        edit->setAlignment(Qt::AlignRight);
        edit->setMaximumWidth(90);
        // Every keystroke in any of the six fields updates the drawing size shown below them.
        connect(edit, &QLineEdit::textChanged, this, &ExportImageSettingsDialog::updateDrawingSize);
        fields_[i] = edit;
        grid->addWidget(new QLabel(caption, this), i, 0);
        grid->addWidget(edit, i, 1);
    }
    drawWidth_ = new QLabel(this);
    drawWidth_->setObjectName(QStringLiteral("DrawWidthLabel"));
    drawHeight_ = new QLabel(this);
    drawHeight_->setObjectName(QStringLiteral("DrawHeightLabel"));
    grid->addWidget(new QLabel(tr("Drawing width:"), this), 6, 0);
    grid->addWidget(drawWidth_, 6, 1);
    grid->addWidget(new QLabel(tr("Drawing height:"), this), 7, 0);
    grid->addWidget(drawHeight_, 7, 1);

    colorPanel_ = new QLabel(this);
    colorPanel_->setObjectName(QStringLiteral("ColorPanel"));
    colorPanel_->setAutoFillBackground(true);
    colorPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    colorPanel_->setAlignment(Qt::AlignCenter);
    colorPanel_->setMinimumWidth(110);
    // The button only opens the colour chooser; its accessible name says what the one-character
    // caption does.
    colorBtn_ = FormButton(this, QStringLiteral("<"), QStringLiteral("ColorBtn"));
    colorBtn_->setAccessibleName(tr("Choose background color"));
    colorBtn_->setFixedWidth(32);
    connect(colorBtn_, &QPushButton::clicked, this, &ExportImageSettingsDialog::chooseColor);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(colorPanel_);
    colorRow->addWidget(colorBtn_);
    grid->addWidget(new QLabel(tr("Background color:"), this), 8, 0);
    grid->addLayout(colorRow, 8, 1);

    remarkLabel_ = new QLabel(tr("Remark:"), this);
    remark_ = new QLineEdit(this);
    remark_->setObjectName(QStringLiteral("RemarkEdit"));
    grid->addWidget(remarkLabel_, 9, 0);
    grid->addWidget(remark_, 9, 1);

    okBtn_ = OkButton(this);
    QPushButton* cancel = CancelButton(this);

    QVBoxLayout* layout = FixedColumn(this);
    layout->addLayout(grid);
    layout->addLayout(CentredButtons({okBtn_, cancel}));
    // Fills the colour panel and the drawing size labels for the empty starting state, before any
    // setValues.
    showColor();
    updateDrawingSize();
}

void ExportImageSettingsDialog::setValues(const ExportImageSettingsValues& v) {
    const QString* texts[] = {&v.width, &v.height, &v.left, &v.right, &v.top, &v.bottom};
    // Each setText emits textChanged, so the drawing size is recomputed per field with partly old
    // values; the call at the end gives the final numbers.
    for (int i = 0; i < 6; ++i) fields_[i]->setText(*texts[i]);
    color_ = v.color;
    remark_->setText(v.remark);
    showColor();
    updateDrawingSize();
}

ExportImageSettingsValues ExportImageSettingsDialog::values() const {
    return ExportImageSettingsValues{fields_[0]->text(),
                                     fields_[1]->text(),
                                     fields_[2]->text(),
                                     fields_[3]->text(),
                                     fields_[4]->text(),
                                     fields_[5]->text(),
                                     color_,
                                     remark_->text()};
}

void ExportImageSettingsDialog::setRemarkShown(bool shown) {
    remarkLabel_->setVisible(shown);
    remark_->setVisible(shown);
}

// Only stored; it takes effect at the next show.
void ExportImageSettingsDialog::setFocusPosition(int position) {
    focusPosition_ = position;
}

void ExportImageSettingsDialog::showEvent(QShowEvent* event) {
    // The base showEvent runs first so the widgets are visible when focus is set; position 8 falls
    // back to Ok while the remark is hidden, and any position outside 1 ... 8 also gives Ok.
    QDialog::showEvent(event);
    QWidget* target = okBtn_;
    if (focusPosition_ >= 1 && focusPosition_ <= 6)
        target = fields_[focusPosition_ - 1];
    else if (focusPosition_ == 7)
        target = colorBtn_;
    else if (focusPosition_ == 8 && remark_->isVisible())
        target = remark_;
    target->setFocus();
}

void ExportImageSettingsDialog::updateDrawingSize() {
    const PageGeometry g = GeometryOf(values());
    drawWidth_->setText(QString::number(g.drawingWidth()));
    drawHeight_->setText(QString::number(g.drawingHeight()));
}

void ExportImageSettingsDialog::showColor() {
    const ColorValue color = TextToColor(color_);
    // No colour is shown as white, with the caption colour chosen for white; the panel's text is
    // the colour text itself, so it is empty for none.
    const ColorValue shown = color == kNoColor ? RGBColor(255, 255, 255) : color;
    QPalette palette = colorPanel_->palette();
    palette.setColor(QPalette::Window, ToQColor(shown));
    palette.setColor(QPalette::WindowText, ToQColor(PreferencesEdit::CaptionColor(shown)));
    colorPanel_->setPalette(palette);
    colorPanel_->setText(color_);
}

void ExportImageSettingsDialog::chooseColor() {
    const ColorValue color = TextToColor(color_);
    const std::optional<QColor> chosen =
        dialogs_.color(this, ToQColor(color == kNoColor ? RGBColor(255, 255, 255) : color));
    // Cancelling the chooser leaves the colour as it was.
    if (!chosen) return;
    // Only red, green and blue are kept; any alpha from the chooser is dropped.
    color_ = ColorToText(RGBColor(chosen->red(), chosen->green(), chosen->blue()));
    showColor();
}

void ExportImageSettingsDialog::done(int result) {
    if (result == QDialog::Accepted) {
        // Empty fields become "0" before the check, and stay so in the dialog even when the check
        // then refuses.
        for (QLineEdit* field : fields_)
            if (field->text().trimmed().isEmpty()) field->setText(QStringLiteral("0"));
        const QString refused = CheckExportImageSettings(GeometryOf(values()));
        if (!refused.isEmpty()) {
            // Returning without calling the base keeps the dialog open with the entries for
            // correction; Cancel and other results always close it.
            sink_.error(refused);
            return;
        }
    }
    QDialog::done(result);
}

}  // namespace dw
