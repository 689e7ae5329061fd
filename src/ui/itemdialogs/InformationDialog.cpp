/*
 * Builds the Information dialog's three fields, fills them from the item's rows and turns them
 * back into rows. The constructor looks up Category, Author and Remark by name, while rows() pairs
 * kLines with its value list by position, so the two lists must stay in the same order.
 */
#include "ui/itemdialogs/InformationDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "script/ItemDialogRules.h"
#include "ui/common/ItemDialogParts.h"

namespace dw {

namespace {

const QStringList kLines = {QStringLiteral("Category"), QStringLiteral("Author"),
                            QStringLiteral("Remark")};

}  // namespace

InformationDialog::InformationDialog(const ItemRows& rows, int focusPosition, QWidget* parent)
    : QDialog(parent),
      category_(
          MakeList(QStringLiteral("CategoryCB"), InfoCategories(), true, ListEntries::Translated)),
      author_(MakeEdit(QStringLiteral("AuthorEdit"))),
      remark_(MakeEdit(QStringLiteral("RemarkEdit"))) {
    setObjectName(QStringLiteral("InfoForm"));
    setWindowTitle(tr("Information"));

    auto* layout = new QVBoxLayout(this);
    AddCaptioned(layout, tr("Category"), category_);
    AddCaptioned(layout, tr("Author"), author_);
    AddCaptioned(layout, tr("Remark"), remark_);
    layout->addStretch();
    layout->addLayout(DialogButtons(this, [this] { accept(); }));
    FixDialogSize(this, {229, 216});

    ShowInList(category_, RowValue(rows, u"Category"));
    author_->setText(RowValue(rows, u"Author"));
    remark_->setText(RowValue(rows, u"Remark"));
    QWidget* fields[] = {category_, author_, remark_};
    // InfoFocusField's result indexes this three-entry array, so it must lie in 0..2; the order
    // follows the layout above.
    fields[InfoFocusField(focusPosition)]->setFocus();
}

ItemRows InformationDialog::rows() const {
    return NamedRows(kLines, {ListText(category_), author_->text(), remark_->text()});
}

}  // namespace dw
