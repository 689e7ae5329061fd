#include "ui/common/ItemDialogParts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/SettingsStore.h"
#include "core/Values.h"
#include "render/RenderTarget.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/ParamEditing.h"

namespace dw {

QLabel* AddCaptioned(QBoxLayout* layout, const QString& caption, QWidget* control) {
    auto* label = new QLabel(caption);
    label->setBuddy(control);
    control->setAccessibleName(caption);
    layout->addWidget(label);
    layout->addWidget(control);
    return label;
}

QComboBox* MakeList(const QString& objectName, const QStringList& entries, bool editable) {
    auto* list = new QComboBox;
    list->setObjectName(objectName);
    list->setEditable(editable);
    if (editable) list->setInsertPolicy(QComboBox::NoInsert);
    list->addItems(entries);
    list->setMaxVisibleItems(16);
    return list;
}

QLineEdit* MakeEdit(const QString& objectName) {
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    return edit;
}

void ShowInList(QComboBox* list, const QString& text) {
    const int found = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    list->setCurrentIndex(found);
    if (found < 0 && list->isEditable()) list->setEditText(text);
}

QString ListText(const QComboBox* list) {
    if (list->isEditable()) return list->currentText();
    return list->currentIndex() < 0 ? QString() : list->itemText(list->currentIndex());
}

QBoxLayout* DialogButtons(QDialog* dialog, const std::function<void()>& ok,
                          const QString& helpTopic,
                          const std::function<void(const QString&)>& showHelp) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto add = [&](const QString& text, const char* name) {
        auto* button = new QPushButton(text, dialog);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        row->addWidget(button);
        return button;
    };
    QPushButton* okButton = add(QCoreApplication::translate("FormParts", "Ok"), "OkBtn");
    okButton->setDefault(true);
    QObject::connect(okButton, &QPushButton::clicked, dialog, ok);
    QObject::connect(add(QCoreApplication::translate("FormParts", "Cancel"), "CancelBtn"),
                     &QPushButton::clicked, dialog, &QDialog::reject);
    if (!helpTopic.isEmpty()) {
        QPushButton* help = add(QCoreApplication::translate("FormParts", "Help"), "HelpBtn");
        help->setEnabled(bool(showHelp));
        QObject::connect(help, &QPushButton::clicked, dialog,
                         [showHelp, helpTopic] { showHelp(helpTopic); });
    }
    row->addStretch();
    return row;
}

void FixDialogSize(QDialog* dialog, QSize design) {
    dialog->setFixedSize(design.expandedTo(dialog->sizeHint()));
}

QString PickColorText(CommonDialogs& dialogs, QWidget* parent, const QString& text) {
    const ColorValue c = TextToColor(text);
    const QColor initial = c == kNoColor ? QColor(Qt::white) : ToQColor(c);
    const std::optional<QColor> picked = dialogs.color(parent, initial);
    return picked ? ColorTextOf(*picked) : QString();
}

QString PickImageFile(CommonDialogs& dialogs, MainWindowSettings& settings, QWidget* parent,
                      const QString& text) {
    const QString chosen =
        dialogs.openFile(parent, PictureFileRequest(text, settings.lastImageDir));
    if (!chosen.isEmpty()) settings.lastImageDir = FolderOfFile(chosen);
    return chosen;
}

}  // namespace dw
