/*
 * Builds the DateSet dialog from three lists whose entries come from DateSetChoices and a remark
 * field. The constructor fills them from the item's Name=Value rows and focuses one field; rows
 * reads them back in kLines order.
 */
#include "ui/itemdialogs/DateSetDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "script/ItemDialogRules.h"
#include "ui/common/ItemDialogParts.h"

namespace dw {

namespace {

// The order here must match the order of values in rows(), and the names are the row names read in
// the constructor.
const QStringList kLines = {QStringLiteral("Year"), QStringLiteral("Month"), QStringLiteral("Day"),
                            QStringLiteral("Remark")};

}  // namespace

DateSetDialog::DateSetDialog(const ItemRows& rows, int focusPosition, QWidget* parent)
    : QDialog(parent),
      year_(MakeList(QStringLiteral("YearCB"), DateSetChoices(DatePart::Year), false,
                     ListEntries::Translated)),
      month_(MakeList(QStringLiteral("MonthCB"), DateSetChoices(DatePart::Month), false,
                      ListEntries::Translated)),
      day_(MakeList(QStringLiteral("DayCB"), DateSetChoices(DatePart::Day), false,
                    ListEntries::Translated)),
      remark_(MakeEdit(QStringLiteral("RemarkEdit"))) {
    setObjectName(QStringLiteral("DateSetForm"));
    //: The item's name as the calendar tree shows it.
    setWindowTitle(tr("DateSet"));

    auto* layout = new QVBoxLayout(this);
    AddCaptioned(layout, tr("Year"), year_);
    AddCaptioned(layout, tr("Month"), month_);
    //: The day of the month the date preset sets.
    AddCaptioned(layout, tr("Day"), day_);
    AddCaptioned(layout, tr("Remark"), remark_);
    layout->addStretch();
    layout->addLayout(DialogButtons(this, [this] { accept(); }));
    // Fixes the size at 215 by 264.
    FixDialogSize(this, {215, 264});

    // With no rows, the lists keep the entry MakeList left them at.
    if (!rows.empty()) {
        ShowInList(year_, RowValue(rows, u"Year"));
        ShowInList(month_, RowValue(rows, u"Month"));
        ShowInList(day_, RowValue(rows, u"Day"));
        remark_->setText(RowValue(rows, u"Remark"));
    }
    QWidget* fields[] = {year_, month_, day_, remark_};
    // The array order Year, Month, Day, Remark is the index order DateSetFocusField is expected to
    // return.
    fields[DateSetFocusField(focusPosition)]->setFocus();
}

ItemRows DateSetDialog::rows() const {
    // Pairs each kLines name with its field's text by position.
    return NamedRows(kLines, {ListText(year_), ListText(month_), ListText(day_), remark_->text()});
}

}  // namespace dw
