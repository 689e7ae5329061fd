#pragma once

#include <QDialog>
#include <array>

#include "ui/preferences/LanguageNamesModel.h"
#include "ui/preferences/PreferencesEdit.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTreeView;

namespace dw {

class CommonDialogs;
class MessageSink;

// The Preferences dialog: colours, loading and printing flags, time zone,
// jump limit, first day of the week, the language of the program's windows
// (from its next start), the language of month and weekday names with the
// custom names, and the default folders. Modal; on Ok the
// edited values go into `prefs` and `names` (which stay untouched on
// Cancel or while Ok is refused). Colour and folder pickers and the custom
// language file dialogs come from `dialogs`, messages go to `sink`.
class PreferencesDialog : public QDialog {
    Q_OBJECT
  public:
    PreferencesDialog(AppSettings& prefs, NameTables& names, CommonDialogs& dialogs,
                      MessageSink& sink, QWidget* parent = nullptr);

  private:
    QWidget* createGeneralPage();
    QWidget* createLanguagePage();
    QWidget* createFoldersPage();
    QLabel* addColorRow(QGridLayout* grid, int row, const QString& caption, const QString& name,
                        ColorValue& color);
    void showColor(QLabel* panel, ColorValue color);
    // Control values into the working values, for Ok.
    void gather();
    void okClicked();
    void browseFolder(PrefFolder folder);
    void resetFolder(PrefFolder folder);
    void saveCustom();
    void loadCustom();

    AppSettings& prefs_;
    NameTables& names_;
    CommonDialogs& dialogs_;
    MessageSink& sink_;
    PreferencesEdit edit_;
    LanguageNamesModel* namesModel_ = nullptr;

    QCheckBox* overrideCheck_ = nullptr;
    QCheckBox* autoLoadCalCheck_ = nullptr;
    QCheckBox* autoLoadEventsCheck_ = nullptr;
    QCheckBox* trueTypeCheck_ = nullptr;
    QComboBox* timezoneCombo_ = nullptr;
    QSpinBox* maxJumpsEdit_ = nullptr;
    QComboBox* weekStartCombo_ = nullptr;
    QComboBox* interfaceLanguageCombo_ = nullptr;
    QTreeView* langTree_ = nullptr;
    QButtonGroup* useGroup_ = nullptr;
    std::array<QLineEdit*, 3> folderEdits_{};
};

}  // namespace dw
