/*
 * Builds the modal Preferences dialog over a PreferencesEdit working copy that the constructor
 * fills from `prefs` and `names`, so nothing reaches them until Ok. Colour pickers and the
 * Language list's Custom cells write into that working copy as soon as they change. The other
 * controls are read back by gather only when Ok is pressed. Ok first commits an open Custom
 * editor, then gathers, then lets PreferencesEdit::accept check and store everything. The dialog
 * closes only if accept returns true.
 */
#include "ui/preferences/PreferencesDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/InterfaceLanguage.h"
#include "core/MessageSink.h"
#include "core/SettingsStore.h"
#include "render/RenderTarget.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/ItemDialogParts.h"

namespace dw {

namespace {

// Width in pixels of every tab of the dialog's page control, whatever its caption.
constexpr int kTabWidth = 150;

// Tabs of one fixed width, as wide as the dialog's design asks.
class FixedWidthTabBar : public QTabBar {
  public:
    using QTabBar::QTabBar;

  protected:
    // Keeps the height the base bar computes for the caption and font, and replaces only the
    // width.
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        size.setWidth(kTabWidth);
        return size;
    }
};

class PageControl : public QTabWidget {
  public:
    explicit PageControl(QWidget* parent) : QTabWidget(parent) {
        // Set before any tab is added: QTabWidget requires its tab bar to be replaced before it is
        // populated.
        setTabBar(new FixedWidthTabBar(this));
    }
};

// The Language list: a click into a Custom cell, or Enter while a Custom
// cell is current, starts editing it.
class LanguageTreeView : public QTreeView {
  public:
    using QTreeView::QTreeView;

  protected:
    // Enter on a current Custom cell opens its editor instead of reaching the dialog, whose
    // default button is Ok. While an editor is open, or on the English and Local columns, the key
    // goes the usual way.
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && state() != EditingState &&
            currentIndex().column() == LanguageNamesModel::CustomColumn) {
            edit(currentIndex());
            event->accept();  // not the dialog's Ok
            return;
        }
        QTreeView::keyPressEvent(event);
    }

  public:
    // Takes the text of a Custom cell still being edited into the model.
    void commitOpenEditor() {
        // With no editor open there is nothing to take. Otherwise commitData sends the editor's
        // text through the model's setData into the working copy, and closing with NoHint moves
        // the focus nowhere.
        if (state() != EditingState) return;
        if (QWidget* editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
};

// Keeps red, green and blue only; the picker's alpha is dropped.
ColorValue FromQColor(const QColor& color) {
    return RGBColor(color.red(), color.green(), color.blue());
}

// Description and pattern alternate between the '|' separators, one pair per file type. The
// translator note keeps the patterns usable in every language.
QString CustomFileFilter() {
    //: Translate only the descriptions in parentheses; keep the patterns and the | separators
    //: unchanged.
    return QCoreApplication::translate("dw::PreferencesDialog",
                                       "*.txt (text files)|*.txt|*.* (all files)|*.*");
}

}  // namespace

// edit_ is declared after the four references, so it is built from `prefs` and `names` before the
// body creates the pages that read it.
PreferencesDialog::PreferencesDialog(AppSettings& prefs, NameTables& names, CommonDialogs& dialogs,
                                     MessageSink& sink, QWidget* parent)
    : QDialog(parent),
      prefs_(prefs),
      names_(names),
      dialogs_(dialogs),
      sink_(sink),
      edit_(prefs, names) {
    setObjectName(QStringLiteral("PrefForm"));
    setWindowTitle(tr("Preferences"));

    auto* pages = new PageControl(this);
    pages->setObjectName(QStringLiteral("PageControl"));
    pages->addTab(createGeneralPage(), tr("General"));
    //: Tab of the month and weekday names the calendars print.
    pages->addTab(createLanguagePage(), tr("Language"));
    pages->addTab(createFoldersPage(), tr("Folders"));

    auto* ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("OkBtn"));
    // As the default button, Ok answers Enter anywhere in the dialog except where LanguageTreeView
    // takes the key for a Custom cell.
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(ok, &QPushButton::clicked, this, &PreferencesDialog::okClicked);
    // Cancel only rejects: the values live in edit_, so `prefs` and `names` keep what they had.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(buttons);
    // The designed size, larger where the texts in the windows' language
    // need it.
    const QSize needed = layout->sizeHint();
    // The designed 560 x 518 is a floor. For example, a layout hint of 600 x 500 gives a fixed
    // size of 600 x 518.
    setFixedSize(std::max(560, needed.width()), std::max(518, needed.height()));
}

// `color` refers to a member of edit_, which lives as long as the dialog and the button, so the
// lambda can hold that reference. A picked colour goes straight into the working copy and never
// passes through gather.
QLabel* PreferencesDialog::addColorRow(QGridLayout* grid, int row, const QString& caption,
                                       const QString& name, ColorValue& color) {
    auto* panel = new QLabel(caption);
    panel->setObjectName(name + QStringLiteral("Panel"));
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    panel->setMinimumHeight(26);
    showColor(panel, color);

    // The '<' caption is not translated; screen readers get the translated accessible name
    // instead.
    auto* choose = new QPushButton(QStringLiteral("<"));
    choose->setObjectName(name + QStringLiteral("Btn"));
    //: Accessible name of the button that picks a colour; %1 is the colour's caption.
    choose->setAccessibleName(tr("Choose %1").arg(caption));
    choose->setFixedWidth(32);
    connect(choose, &QPushButton::clicked, this, [this, panel, &color] {
        const std::optional<QColor> chosen = dialogs_.color(this, ToQColor(color));
        // A cancelled picker returns nothing and leaves both the colour and the panel as they
        // were.
        if (!chosen) return;
        color = FromQColor(*chosen);
        showColor(panel, color);
    });

    grid->addWidget(panel, row, 0);
    grid->addWidget(choose, row, 1);
    return panel;
}

// The Window colour shows only because the panel fills its background automatically. The caption
// colour is chosen against the new background so the text stays readable.
void PreferencesDialog::showColor(QLabel* panel, ColorValue color) {
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    palette.setColor(QPalette::WindowText, ToQColor(PreferencesEdit::CaptionColor(color)));
    panel->setPalette(palette);
}

QWidget* PreferencesDialog::createGeneralPage() {
    auto* page = new QWidget;

    auto* colors = new QGroupBox(tr("Colors"));
    auto* colorGrid = new QGridLayout(colors);
    addColorRow(colorGrid, 0, tr("Editor Section Color"), QStringLiteral("SectionColor"),
                edit_.sectionColor);
    addColorRow(colorGrid, 1, tr("Editor Remark Color"), QStringLiteral("RemarkColor"),
                edit_.remarkColor);
    addColorRow(colorGrid, 2, tr("Modified Event Color"), QStringLiteral("EventColor"),
                edit_.eventColor);
    overrideCheck_ = new QCheckBox(tr("Override individual event colors"));
    overrideCheck_->setObjectName(QStringLiteral("OverrideColorsCheck"));
    overrideCheck_->setChecked(edit_.overrideEventColors);
    colorGrid->addWidget(overrideCheck_, 3, 0, 1, 2);

    auto* misc = new QGroupBox(tr("Misc"));
    auto* miscLayout = new QFormLayout(misc);
    // Each check box is added as its own row of the Misc form and returned, so gather can read it
    // back on Ok.
    auto addCheck = [&](const QString& text, const QString& name, bool checked) {
        auto* box = new QCheckBox(text);
        box->setObjectName(name);
        box->setChecked(checked);
        miscLayout->addRow(box);
        return box;
    };
    autoLoadCalCheck_ = addCheck(tr("Auto load last calendar file"),
                                 QStringLiteral("AutoLoadCalCheck"), edit_.autoLoadCal);
    autoLoadEventsCheck_ = addCheck(tr("Auto load last event file"),
                                    QStringLiteral("AutoLoadEventsCheck"), edit_.autoLoadEvents);
    trueTypeCheck_ = addCheck(tr("Print TrueType fonts graphically"),
                              QStringLiteral("TrueTypeCheck"), edit_.trueTypeGraphics);

    timezoneCombo_ = new QComboBox;
    timezoneCombo_->setObjectName(QStringLiteral("TimeZoneCombo"));
    timezoneCombo_->addItems(PreferencesEdit::TimezoneNames());
    // The entry was clamped into the list's range when edit_ was built. This holds as long as
    // TimezoneNames yields kTimezoneEntries names.
    timezoneCombo_->setCurrentIndex(edit_.timezoneEntry);
    miscLayout->addRow(tr("Time zone:"), timezoneCombo_);

    maxJumpsEdit_ = new QSpinBox;
    maxJumpsEdit_->setObjectName(QStringLiteral("MaxJumpsEdit"));
    maxJumpsEdit_->setRange(0, kMaxJumpsLimit);
    maxJumpsEdit_->setValue(edit_.maxJumps);
    miscLayout->addRow(tr("Max script jumps:"), maxJumpsEdit_);

    weekStartCombo_ = new QComboBox;
    weekStartCombo_->setObjectName(QStringLiteral("WeekStartCombo"));
    // The entries follow the order of NameTables::englishDays, and the chosen index is stored
    // unchanged as weekStartEntry.
    for (const QString& day : NameTables::englishDays())
        weekStartCombo_->addItem(ShownListWord(day));
    weekStartCombo_->setCurrentIndex(edit_.weekStartEntry);
    miscLayout->addRow(tr("Week starts on:"), weekStartCombo_);

    // The language of the windows, apart from the names the calendars print.
    // Every language is listed by its name in itself, as its speakers look
    // for it; a preference the list does not hold shows as Automatic, which
    // is what it amounts to at start.
    interfaceLanguageCombo_ = new QComboBox;
    interfaceLanguageCombo_->setObjectName(QStringLiteral("InterfaceLanguageCombo"));
    //: The interface language follows the system's languages.
    interfaceLanguageCombo_->addItem(tr("Automatic"), QString());
    for (const QString& code : ShippedInterfaceLanguages())
        interfaceLanguageCombo_->addItem(InterfaceLanguageName(code), code);
    // findData gives -1 for a code that is not listed, which std::max turns into entry 0,
    // Automatic.
    interfaceLanguageCombo_->setCurrentIndex(
        std::max(0, interfaceLanguageCombo_->findData(edit_.interfaceLanguage)));
    miscLayout->addRow(tr("&Interface language:"), interfaceLanguageCombo_);
    auto* restartNote = new QLabel(tr("Takes effect the next time Datewright starts."));
    restartNote->setObjectName(QStringLiteral("InterfaceLanguageNote"));
    restartNote->setWordWrap(true);
    // An empty label puts the note in the field column, under the combo box.
    miscLayout->addRow(QString(), restartNote);
    // Keeps the combo box and spin box at their hinted widths instead of stretching them across
    // the form.
    miscLayout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(colors);
    layout->addWidget(misc);
    layout->addStretch();
    return page;
}

QWidget* PreferencesDialog::createLanguagePage() {
    auto* page = new QWidget;

    // The model works directly on edit_, so names typed into Custom cells go into the working copy
    // without passing through gather.
    namesModel_ = new LanguageNamesModel(edit_, this);
    // langTree_ is declared as a QTreeView but is always created as a LanguageTreeView; okClicked
    // casts it back to reach commitOpenEditor.
    langTree_ = new LanguageTreeView;
    langTree_->setObjectName(QStringLiteral("LangTree"));
    langTree_->setAccessibleName(tr("Month and weekday names"));
    langTree_->setModel(namesModel_);
    langTree_->setRootIsDecorated(false);
    langTree_->setUniformRowHeights(true);
    langTree_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Double click and the platform's edit key open an editor. The model's flags decide which
    // cells can be edited at all.
    langTree_->setEditTriggers(QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed);
    langTree_->setAlternatingRowColors(true);
    // English and Local 150 pixels each; Custom takes the rest of the list's
    // width (217 pixels by design, less the frame here), so no sideways
    // scrolling hides it.
    langTree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    langTree_->header()->setStretchLastSection(true);
    langTree_->setColumnWidth(LanguageNamesModel::EnglishColumn, 150);
    langTree_->setColumnWidth(LanguageNamesModel::LocalColumn, 150);
    // A single click on a Custom cell opens its editor right away; clicks on the other columns
    // only select.
    connect(langTree_, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == LanguageNamesModel::CustomColumn) langTree_->edit(index);
    });

    //: Which month and weekday names the calendars print.
    auto* use = new QGroupBox(tr("Use"));
    use->setObjectName(QStringLiteral("UseGroup"));
    auto* useLayout = new QHBoxLayout(use);
    useGroup_ = new QButtonGroup(this);
    // QT_TRANSLATE_NOOP only marks the texts for translation. They are translated when each radio
    // is made, while the untranslated English builds an object name that is the same in every
    // language.
    static const char* const choices[] = {QT_TRANSLATE_NOOP("dw::PreferencesDialog", "English"),
                                          QT_TRANSLATE_NOOP("dw::PreferencesDialog", "Local"),
                                          QT_TRANSLATE_NOOP("dw::PreferencesDialog", "Custom")};
    for (int i = 0; i < 3; ++i) {
        auto* radio =
            new QRadioButton(QCoreApplication::translate("dw::PreferencesDialog", choices[i]));
        radio->setObjectName(QString::fromLatin1(choices[i]) + QStringLiteral("Radio"));
        // Button id i matches languageEntry (0 English, 1 Local, 2 Custom), so checkedId hands the
        // entry back in gather.
        useGroup_->addButton(radio, i);
        useLayout->addWidget(radio);
    }
    useLayout->addStretch();
    // languageEntry is clamped to 0..2 when edit_ is built, so a button with that id always
    // exists.
    useGroup_->button(edit_.languageEntry)->setChecked(true);

    auto* save = new QPushButton(tr("Save Custom to File"));
    save->setObjectName(QStringLiteral("SaveCustomBtn"));
    auto* load = new QPushButton(tr("Load Custom from File"));
    load->setObjectName(QStringLiteral("LoadCustomBtn"));
    connect(save, &QPushButton::clicked, this, &PreferencesDialog::saveCustom);
    connect(load, &QPushButton::clicked, this, &PreferencesDialog::loadCustom);
    auto* fileButtons = new QVBoxLayout;
    fileButtons->addWidget(save);
    fileButtons->addWidget(load);

    auto* below = new QHBoxLayout;
    below->addWidget(use, 1);
    below->addLayout(fileButtons);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(langTree_, 1);
    layout->addLayout(below);
    return page;
}

QWidget* PreferencesDialog::createFoldersPage() {
    auto* page = new QWidget;
    auto* group = new QGroupBox(tr("Default folders"));
    auto* grid = new QGridLayout(group);
    // One row per PrefFolder. The enum value indexes both edit_.folders and folderEdits_, which
    // have three slots each.
    const struct {
        PrefFolder folder;
        const char* caption;
        const char* name;
    } rows[] = {{PrefFolder::Calendar, QT_TRANSLATE_NOOP("dw::PreferencesDialog", "Calendar files"),
                 "CalFolder"},
                {PrefFolder::Event, QT_TRANSLATE_NOOP("dw::PreferencesDialog", "Event files"),
                 "EventFolder"},
                {PrefFolder::Image, QT_TRANSLATE_NOOP("dw::PreferencesDialog", "Image files"),
                 "ImageFolder"}};
    int row = 0;
    for (const auto& r : rows) {
        const QString caption = QCoreApplication::translate("dw::PreferencesDialog", r.caption);
        const QString name = QString::fromLatin1(r.name);
        const int i = static_cast<int>(r.folder);
        auto* label = new QLabel(caption);
        auto* field = new QLineEdit(edit_.folders[i]);
        field->setObjectName(name + QStringLiteral("Edit"));
        field->setAccessibleName(caption);
        // Ties the caption label to its field for focus and accessibility.
        label->setBuddy(field);
        folderEdits_[i] = field;
        auto* browse = new QPushButton(tr("Browse"));
        browse->setObjectName(name + QStringLiteral("BrowseBtn"));
        //: Accessible name of a folder's Browse button; %1 is the kind of files.
        browse->setAccessibleName(tr("Browse %1").arg(caption));
        auto* reset = new QPushButton(tr("Reset"));
        reset->setObjectName(name + QStringLiteral("ResetBtn"));
        //: Accessible name of a folder's Reset button; %1 is the kind of files.
        reset->setAccessibleName(tr("Reset %1").arg(caption));
        // Each lambda captures its own row's folder by value, so every Browse and Reset button
        // acts on its own field.
        connect(browse, &QPushButton::clicked, this, [this, f = r.folder] { browseFolder(f); });
        connect(reset, &QPushButton::clicked, this, [this, f = r.folder] { resetFolder(f); });

        // Each folder takes two grid rows: the caption across all three columns, then the field
        // with its two buttons. For example, Event has its label on row 2 and its field on row 3.
        grid->addWidget(label, row, 0, 1, 3);
        grid->addWidget(field, row + 1, 0);
        grid->addWidget(browse, row + 1, 1);
        grid->addWidget(reset, row + 1, 2);
        row += 2;
    }
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addStretch();
    return page;
}

// Copies the check boxes, combo boxes, spin box, radio group and folder fields into edit_. Colours
// and custom names are left out because they are already there.
void PreferencesDialog::gather() {
    edit_.overrideEventColors = overrideCheck_->isChecked();
    edit_.autoLoadCal = autoLoadCalCheck_->isChecked();
    edit_.autoLoadEvents = autoLoadEventsCheck_->isChecked();
    edit_.trueTypeGraphics = trueTypeCheck_->isChecked();
    edit_.timezoneEntry = timezoneCombo_->currentIndex();
    // Turns text still being typed into the spin box's value, so a number entered just before Ok
    // counts.
    maxJumpsEdit_->interpretText();
    edit_.maxJumps = maxJumpsEdit_->value();
    edit_.weekStartEntry = weekStartCombo_->currentIndex();
    // Automatic yields an empty string here.
    edit_.interfaceLanguage = interfaceLanguageCombo_->currentData().toString();
    // The button group is exclusive and one button was checked when it was built, so this is one
    // of 0, 1 or 2.
    edit_.languageEntry = useGroup_->checkedId();
    // Folders are taken as typed. accept adds the trailing separator when it stores them.
    for (size_t i = 0; i < folderEdits_.size(); ++i) edit_.folders[i] = folderEdits_[i]->text();
}

// If accept refuses, the dialog stays open with every value as shown, and the message has gone to
// sink_.
void PreferencesDialog::okClicked() {
    // A Custom cell still being edited counts with what it shows.
    static_cast<LanguageTreeView*>(langTree_)->commitOpenEditor();
    gather();
    if (edit_.accept(prefs_, names_, sink_)) accept();
}

void PreferencesDialog::browseFolder(PrefFolder folder) {
    QLineEdit* field = folderEdits_[static_cast<int>(folder)];
    // Takes the field's current text first, so the picker starts at what the field shows. A
    // cancelled picker then leaves that typed text in place when it is written back.
    edit_.folders[static_cast<int>(folder)] = field->text();
    edit_.setChosenFolder(folder, dialogs_.folder(this, PreferencesEdit::FolderPickerTitle(folder),
                                                  edit_.browseStart(folder)));
    field->setText(edit_.folders[static_cast<int>(folder)]);
}

void PreferencesDialog::resetFolder(PrefFolder folder) {
    edit_.resetFolder(folder);
    // Shows the default that resetFolder just put into the working copy.
    folderEdits_[static_cast<int>(folder)]->setText(edit_.folders[static_cast<int>(folder)]);
}

void PreferencesDialog::saveCustom() {
    // Suggests txt as the default suffix. An empty path means the dialog was cancelled and nothing
    // is written. Write failures are reported through sink_.
    const QString path = dialogs_.saveFile(this, {tr("Save Custom Language Settings"), QString(),
                                                  CustomFileFilter(), QStringLiteral("txt")});
    if (!path.isEmpty()) edit_.saveCustom(path, sink_);
}

void PreferencesDialog::loadCustom() {
    const QString path = dialogs_.openFile(
        this, {tr("Load Custom Language Settings"), QString(), CustomFileFilter(), {}});
    // The Custom column is redrawn only after a successful read, since a failed read leaves the
    // working copy as it was.
    if (!path.isEmpty() && edit_.loadCustom(path, sink_)) namesModel_->customNamesChanged();
}

}  // namespace dw
