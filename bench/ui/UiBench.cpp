// The preview must feel instant: a step of the date bar to a new preview
// image of each example design, at "Fit" in the window's first size and at
// 100 %, and the program's start with the Welcome calendar to its first
// painted preview. Targets on a two-core machine: a date step at "Fit" under
// 16 ms (median), start to first preview under 400 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUndoStack>
#include <algorithm>
#include <cmath>

#include "ScriptedDialogs.h"
#include "core/FileAccess.h"
#include "core/MessageSink.h"
#include "core/SettingsStore.h"
#include "document/CalendarFile.h"
#include "document/ComponentSchemas.h"
#include "document/DateControls.h"
#include "document/TreeCommands.h"
#include "events/EventEditing.h"
#include "events/EventFile.h"
#include "events/Occurrences.h"
#include "output/ImageWriters.h"
#include "print/QtPrinter.h"
#include "ui/app/DesktopProgram.h"
#include "ui/browser/CalendarBrowser.h"
#include "ui/common/CommonDialogs.h"
#include "ui/editor/CalendarTreeModel.h"
#include "ui/editor/EditorPage.h"
#include "ui/events/EventListModel.h"
#include "ui/events/EventsEditor.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/PreviewArea.h"
#include "ui/mainwindow/PreviewDrawer.h"

namespace {

using namespace dw;

// Not wall-calendar.dw2: it shows the tree and names a photo and event files
// that the examples do not ship, so its page reports errors.
const char* const kExamples[] = {
    "Welcome.dw2",         "monthly-wall.dw2",     "year-at-a-glance.dw2", "ten-week-planner.dw2",
    "seven-day-diary.dw2", "appointment-book.dw2", "picture-page.dw2",     "script-demo.dw2"};

// One program over the Documents folder in `base`, messages recorded.
struct Program {
    RecordingMessageSink sink;
    ScriptedDialogs dialogs;
    std::unique_ptr<DesktopProgram> program;

    Program(const QString& base, const QStringList& arguments) {
        DesktopProgram::Options o;
        o.documentsFolder = base + QStringLiteral("/Documents/");
        o.examplesFolder = QStringLiteral(DW_EXAMPLES_DIR);
        o.lockFolder = base;
        // Unsaved work a benchmark leaves behind is recovered by no one.
        o.recoveryFolder = base + QStringLiteral("/state");
        o.settings =
            std::make_unique<QSettings>(base + QStringLiteral("/s.conf"), QSettings::IniFormat);
        o.sink = &sink;
        o.dialogs = &dialogs;
        o.makePrinter = [] { return QtPrinter::pdfFile(QString()); };
        program = std::make_unique<DesktopProgram>(std::move(o));
        program->start(arguments);
    }
    MainWindow& window() { return *program->window(); }
};

// Asks the preview for its page and waits until it is shown (it is drawn on
// a thread of its own).
void DrawNow(PreviewArea& preview) {
    preview.renderNow();
    while (preview.awaitingPage())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

// The date bar's next day to a new page image in the preview, through the
// window's own path (caches emptied, the page drawn for the box).
void BM_DateStep(benchmark::State& state) {
    const QString name = QString::fromLatin1(kExamples[state.range(0)]);
    const int zoom = int(state.range(1));
    QTemporaryDir dir;
    Program p(dir.path(),
              {QStringLiteral("datewright"), QStringLiteral(DW_EXAMPLES_DIR "/") + name});
    MainWindow& w = p.window();
    w.setZoom(zoom);
    QApplication::processEvents();
    PreviewArea* preview = w.preview();
    DrawNow(*preview);
    const int before = preview->renderCount();
    for (auto _ : state) {
        w.dateControls().nextDay();
        DrawNow(*preview);
    }
    if (preview->renderCount() - before != state.iterations())
        state.SkipWithError("the preview did not draw every step");
    if (!p.sink.messages.empty()) state.SkipWithError(qPrintable(p.sink.texts().join('\n')));
    state.SetLabel(QStringLiteral("%1 %2x%3")
                       .arg(name)
                       .arg(preview->box().width)
                       .arg(preview->box().height)
                       .toStdString());
}
BENCHMARK(BM_DateStep)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kExamples) - 1, 1), {0}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DateStep)
    ->ArgsProduct({{0, 1, 2}, {100}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A calendar of `items` Script items (texts and rectangles with every
// parameter of their kind) written to `path`.
void WriteBigCalendar(const QString& path, int items) {
    CalendarSession session;
    DocNode* script = FindSection(session.document, kScriptSection);
    for (int i = 0; i < items; ++i) {
        const QString type = i % 2 ? QStringLiteral("Rectangle") : QStringLiteral("Text");
        ItemRows rows = *NewItemRows(type);
        for (TParamRec& r : rows)
            if (r.pname == QLatin1String("Label")) r.pvalue = QStringLiteral("L%1").arg(i);
        SetItemParameters(*script->appendChild(type), rows);
    }
    RecordingMessageSink sink;
    SaveCalendar(session.document, path, sink);
}

// Opening a calendar of 2,000 items: the document read, the tables and the
// tree filled (the preview off, so its drawing is not counted).
void BM_OpenLargeCalendar(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("large.dw2"));
    WriteBigCalendar(file, 2000);
    Program p(dir.path(), {QStringLiteral("datewright")});
    MainWindow& w = p.window();
    w.setPreviewMode(PreviewMode::Off);
    w.findChild<QTabWidget*>("PageControl1")->setCurrentWidget(w.editorPage());
    for (auto _ : state) {
        w.loadCalendar(file);
        w.editorPage()->tree()->expandAll();
        QApplication::processEvents();
    }
    if (w.editorPage()->model()->rowCount(w.editorPage()->model()->indexOf(
            FindSection(w.session().document, kScriptSection))) != 2000)
        state.SkipWithError("the tree does not hold the calendar");
}
BENCHMARK(BM_OpenLargeCalendar)->Unit(benchmark::kMillisecond)->Iterations(5);

// Each tree command on an item in the middle of 2,000, tree and tables
// included, before the preview draws (it is off).
void BM_TreeCommand(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("large.dw2"));
    WriteBigCalendar(file, 2000);
    Program p(dir.path(), {QStringLiteral("datewright"), file});
    MainWindow& w = p.window();
    w.setPreviewMode(PreviewMode::Off);
    w.findChild<QTabWidget*>("PageControl1")->setCurrentWidget(w.editorPage());
    // The item's editor answers at once: it changes the Remark.
    struct Editors : ItemEditors {
        bool editScriptItem(const QString&, ItemRows& rows, const QString&, const QString&,
                            const std::function<void(const ItemRows&)>&) override {
            for (TParamRec& r : rows)
                if (r.pname == QLatin1String("Remark")) r.pvalue = QString::number(++counter);
            return true;
        }
        bool editDefaultsItem(const QString&, ItemRows&, int) override { return false; }
        bool editVariable(VariableKind, VariableFields&, const QString&, int) override {
            return false;
        }
        int counter = 0;
    } editors;
    RecordingMessageSink sink;
    DocNode* script = FindSection(w.session().document, kScriptSection);
    TreeCommands commands(w.editor(), editors, sink);
    const int command = int(state.range(0));
    for (auto _ : state) {
        DocNode* item = script->child(1000);
        switch (command) {
            case 0:
                commands.modify(item);
                break;
            case 1:
                commands.moveDown(item);
                break;
            case 2:
                commands.copy(item);
                break;
            case 3:
                commands.remove(item);
                break;
            case 4:
                state.PauseTiming();
                commands.modify(item);
                state.ResumeTiming();
                w.editor().undoStack().undo();
                break;
        }
        QApplication::processEvents();
    }
    const char* names[] = {"Modify", "Move down", "Copy", "Delete", "Undo"};
    state.SetLabel(names[command]);
}
BENCHMARK(BM_TreeCommand)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(50);

// The calendar browser on a folder of 1,000 calendars with thumbnails: the
// folder read, sorted and laid out and the first screen painted (its
// thumbnails arrive in the background afterwards).
void BM_BrowserFirstScreen(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    QByteArray calendar;
    {
        QFile f(QStringLiteral(DW_EXAMPLES_DIR "/monthly-wall.dw2"));
        f.open(QIODevice::ReadOnly);
        calendar = f.readAll();
    }
    QImage page(128, 96, QImage::Format_RGB32);
    page.fill(Qt::darkCyan);
    QByteArray thumbnail;
    {
        QBuffer buffer(&thumbnail);
        buffer.open(QIODevice::WriteOnly);
        page.save(&buffer, "JPG");
    }
    for (int i = 0; i < 1000; ++i) {
        const QString base = folder + QStringLiteral("calendar-%1").arg(i, 4, 10, QLatin1Char('0'));
        QFile c(base + QStringLiteral(".dw2"));
        c.open(QIODevice::WriteOnly);
        c.write(QByteArray(calendar).replace("<Category>Monthly",
                                             "<Category>Group " + QByteArray::number(i % 7)));
        QFile t(base + QStringLiteral(".dwtn"));
        t.open(QIODevice::WriteOnly);
        t.write(thumbnail);
    }
    AppSettings prefs;
    MainWindowSettings settings;
    QSettings store(dir.filePath(QStringLiteral("s.conf")), QSettings::IniFormat);
    RecordingMessageSink sink;
    CalendarBrowser form(prefs, settings, store, sink);
    form.resize(800, 600);
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        form.showFolder(folder);
        form.grid()->viewport()->repaint();
    }
    if (form.folder().files().size() != 1000) state.SkipWithError("the folder was not read");
}
BENCHMARK(BM_BrowserFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

// The events editor on an event file of 10,000 events: read, sorted and the
// list painted (target under 200 ms); then a sort by another column with the
// list painted again (target under 50 ms).
QString WriteBigEventFile(const QString& path, int count = 10000) {
    std::vector<TEventRec> events;
    const QStringList intervals = {QStringLiteral("Year"), QStringLiteral("Month"),
                                   QStringLiteral("Week"), QStringLiteral("Easter")};
    for (int i = 0; i < count; ++i) {
        TEventRec e = NewEvent();
        e.Event = QStringLiteral("Event %1 of the big list").arg((i * 7919) % count);
        e.Color = QStringLiteral("%1.%2.%3").arg(i % 256).arg((i * 3) % 256).arg((i * 7) % 256);
        e.Priority = QString::number(1 + i % 5);
        e.Timed = i % 3 ? QStringLiteral("No") : QStringLiteral("Yes");
        if (e.Timed == QLatin1String("Yes")) {
            e.StartTime = EventTimeText((i * 37) % 1440);
            e.StopTime = EventTimeText(1439);
        }
        e.StartDate = StoredDateText(EncodeDate(1990 + i % 30, 1 + i % 12, 1 + i % 28));
        e.Recur = i % 2 ? QStringLiteral("Yes") : QStringLiteral("No");
        if (e.Recur == QLatin1String("Yes")) {
            e.Every = QString::number(1 + i % 4);
            e.Interval = intervals[i % 4];
        }
        events.push_back(e);
    }
    RecordingMessageSink sink;
    if (!WriteEventFile(path, events, sink)) return {};
    return path;
}

// A camera's photo as JPEG (quality 92): smooth colour fields with fine
// grain, 6000 x 4000 pixels.
QByteArray CameraPhoto() {
    QImage image(6000, 4000, QImage::Format_RGB32);
    std::uint32_t seed = 12345;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 28) - 8;
            const int r = 128 + int(100 * std::sin(x * 0.001)) + grain;
            const int g = 128 + int(100 * std::cos(y * 0.0015)) + grain;
            const int b = 128 + int(60 * std::sin((x + y) * 0.002)) + grain;
            row[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    QByteArray jpeg;
    EncodeJpeg(image, 92, false, jpeg);
    return jpeg;
}

// The welcome calendar in `folder` with 1,000 events and, as its photo, the
// example's picture (1200 x 500) or a camera's 6000 x 4000 JPEG; the
// photo's path in `photo`.
QString WritePhotoCalendar(const QString& folder, bool camera, QString& photo) {
    const QString examples = QStringLiteral(DW_EXAMPLES_DIR "/");
    photo = camera ? folder + QStringLiteral("/camera.jpg")
                   : examples + QStringLiteral("images/landscape.jpg");
    if (camera && !WriteFileAtomically(photo, CameraPhoto())) return {};
    const QString events = WriteBigEventFile(folder + QStringLiteral("/events.ev2"), 1000);
    QFile welcome(examples + QStringLiteral("Welcome.dw2"));
    if (events.isEmpty() || !welcome.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(welcome.readAll());
    text.replace(QStringLiteral("images/landscape.jpg"), photo);
    text.replace(QStringLiteral("events/uk-bank-holidays.ev2|events/seasons.ev2|events/"
                                "moon-phases.ev2"),
                 events);
    const QString calendar = folder + QStringLiteral("/photo.dw2");
    return WriteFileAtomically(calendar, text.toUtf8()) ? calendar : QString();
}

// The welcome page with 1,000 events and the example's picture or a
// camera's photo, open in the program with its first page drawn.
struct PhotoPage {
    QTemporaryDir dir;
    QString photo;
    std::unique_ptr<Program> program;  // none when the calendar was not written

    explicit PhotoPage(bool camera) {
        const QString calendar = WritePhotoCalendar(dir.path(), camera, photo);
        if (calendar.isEmpty()) return;
        program = std::make_unique<Program>(dir.path(),
                                            QStringList{QStringLiteral("datewright"), calendar});
        QApplication::processEvents();
        DrawNow(*program->window().preview());
    }
};

// The date bar's next day on the welcome page with 1,000 events, through the
// window's own path, with the example's picture (0) or a camera's photo (1):
// the photo's page may take at most 1.5 times the other's time.
void BM_DateStepWithPhoto(benchmark::State& state) {
    PhotoPage page(state.range(0) == 1);
    if (!page.program) {
        state.SkipWithError("the calendar was not written");
        return;
    }
    Program& p = *page.program;
    MainWindow& w = p.window();
    PreviewArea* preview = w.preview();
    const int before = preview->renderCount();
    const int decodes = w.previewDrawer()->pictures().decodeCount();
    for (auto _ : state) {
        w.dateControls().nextDay();
        DrawNow(*preview);
    }
    if (preview->renderCount() - before != state.iterations())
        state.SkipWithError("the preview did not draw every step");
    if (w.previewDrawer()->pictures().decodeCount() != decodes)
        state.SkipWithError("the unchanged photo was decoded again");
    if (!p.sink.messages.empty()) state.SkipWithError(qPrintable(p.sink.texts().join('\n')));
    state.SetLabel(
        QStringLiteral("%1x%2").arg(preview->box().width).arg(preview->box().height).toStdString());
}
BENCHMARK(BM_DateStepWithPhoto)
    ->ArgName("camera")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// What a date step costs the window's thread on the photo's page: the
// request (a copy of the calendar) and nothing of the drawing, which runs on
// the preview's own thread; the window answers the next key at once.
void BM_DateStepWindowThread(benchmark::State& state) {
    PhotoPage page(true);
    if (!page.program) {
        state.SkipWithError("the calendar was not written");
        return;
    }
    Program& p = *page.program;
    MainWindow& w = p.window();
    PreviewArea* preview = w.preview();
    for (auto _ : state) {
        w.dateControls().nextDay();
        preview->renderNow();
        state.PauseTiming();
        DrawNow(*preview);
        state.ResumeTiming();
    }
    if (!p.sink.messages.empty()) state.SkipWithError(qPrintable(p.sink.texts().join('\n')));
}
BENCHMARK(BM_DateStepWindowThread)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One keystroke in the parameter editor of that page, as the window's
// thread sees it: the tentative change of the page's first text item (a
// character more in its caption) and the request for the page, which is
// drawn on the preview's own thread. Target: well under a frame (16 ms).
void BM_ParameterKeystrokeWindowThread(benchmark::State& state) {
    PhotoPage page(true);
    if (!page.program) {
        state.SkipWithError("the calendar was not written");
        return;
    }
    Program& p = *page.program;
    MainWindow& w = p.window();
    PreviewArea* preview = w.preview();
    DocNode* script = FindSection(w.session().document, kScriptSection);
    DocNode* text = nullptr;
    for (int i = 0; script && i < script->childCount() && !text; ++i)
        if (script->child(i)->data.item == QLatin1String("Text")) text = script->child(i);
    std::optional<ItemRows> rows = text ? EditItemRows(*text) : std::nullopt;
    TParamRec* caption = nullptr;
    if (rows)
        for (TParamRec& r : *rows)
            if (r.pname == QLatin1String("Caption")) caption = &r;
    if (!caption) {
        state.SkipWithError("the page has no text item with a caption");
        return;
    }
    for (auto _ : state) {
        caption->pvalue += QLatin1Char('x');
        w.editor().showTentativeRows(*text, *rows);
        preview->renderNow();
        state.PauseTiming();
        DrawNow(*preview);
        state.ResumeTiming();
    }
    w.editor().dropTentative();
    if (!p.sink.messages.empty()) state.SkipWithError(qPrintable(p.sink.texts().join('\n')));
}
BENCHMARK(BM_ParameterKeystrokeWindowThread)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The first draw of that page at preview size: the photo changed on disk
// before every step, so it is read and decoded anew each time.
void BM_FirstPreviewWithPhoto(benchmark::State& state) {
    PhotoPage page(true);
    if (!page.program) {
        state.SkipWithError("the calendar was not written");
        return;
    }
    Program& p = *page.program;
    MainWindow& w = p.window();
    PreviewArea* preview = w.preview();
    QFile file(page.photo);
    QDateTime stamp = QDateTime::currentDateTime();
    const int decodes = w.previewDrawer()->pictures().decodeCount();
    for (auto _ : state) {
        state.PauseTiming();
        stamp = stamp.addSecs(1);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(stamp, QFileDevice::FileModificationTime);
        file.close();
        state.ResumeTiming();
        w.dateControls().nextDay();
        DrawNow(*preview);
    }
    if (w.previewDrawer()->pictures().decodeCount() - decodes != state.iterations())
        state.SkipWithError("the photo was not decoded at every step");
    if (!p.sink.messages.empty()) state.SkipWithError(qPrintable(p.sink.texts().join('\n')));
    state.SetLabel(
        QStringLiteral("%1x%2").arg(preview->box().width).arg(preview->box().height).toStdString());
}
BENCHMARK(BM_FirstPreviewWithPhoto)->Unit(benchmark::kMillisecond)->Iterations(10);

struct EditorOnFolder {
    explicit EditorOnFolder(const QString& folder)
        : store(folder + QStringLiteral("/s.conf"), QSettings::IniFormat),
          form(EventsEditorContext{prefs, settings, store, sink, dialogs, {}}) {
        form.resize(1000, 700);
        form.show();
        QApplication::processEvents();
    }
    AppSettings prefs = AppSettings::defaults();
    MainWindowSettings settings;
    QSettings store;
    RecordingMessageSink sink;
    ScriptedDialogs dialogs;
    EventsEditor form;
};

void BM_EventsEditorOpen(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = WriteBigEventFile(dir.filePath(QStringLiteral("big.ev2")));
    EditorOnFolder editor(dir.path());
    for (auto _ : state) {
        if (!editor.form.openFile(file)) state.SkipWithError("not read");
        editor.form.view()->viewport()->repaint();
    }
    if (editor.form.model().rowCount() != 10000) state.SkipWithError("not every event is shown");
}
BENCHMARK(BM_EventsEditorOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EventsEditorSort(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = WriteBigEventFile(dir.filePath(QStringLiteral("big.ev2")));
    EditorOnFolder editor(dir.path());
    editor.form.openFile(file);
    const int column = static_cast<int>(state.range(0));
    for (auto _ : state) {
        editor.form.view()->setCurrentIndex(editor.form.model().index(0, column));
        editor.form.sortColumn();  // alternates between the two directions
        editor.form.view()->viewport()->repaint();
    }
    const auto& rows = editor.form.model().list().rows();
    const QCollator collator = EventCaptionCollator(QLocale());
    for (size_t i = 1; i < rows.size(); ++i) {
        const int order = CompareEventColumn(rows[i - 1], rows[i], column, collator);
        if (editor.form.model().ascending() ? order > 0 : order < 0) {
            state.SkipWithError("the list is not sorted");
            break;
        }
    }
}
// Text (caption), colour, number (priority), time.
BENCHMARK(BM_EventsEditorSort)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(5)
    ->Arg(11)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// From making the program's objects to the first painted preview of
// Welcome.dw2 (the data folders already made).
void BM_StartToFirstPreview(benchmark::State& state) {
    QTemporaryDir dir;
    const QStringList arguments{QStringLiteral("datewright"),
                                QStringLiteral(DW_EXAMPLES_DIR "/Welcome.dw2")};
    Program(dir.path(), arguments).program.reset();  // the first start's folders
    for (auto _ : state) {
        Program p(dir.path(), arguments);
        bool drawn = false;
        QObject::connect(&p.window(), &MainWindow::previewDrawn, [&] { drawn = true; });
        QElapsedTimer limit;
        limit.start();
        while (!drawn && limit.elapsed() < 10000) QApplication::processEvents();
        if (!drawn) state.SkipWithError("no preview within 10 s");
        state.PauseTiming();
        p.program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstPreview)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing the benchmarks write (thumbnails, unsaved work) reaches the
    // user's own folders.
    QTemporaryDir home;
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"})
        qputenv(name, QFile::encodeName(home.filePath(QString::fromLatin1(name))));
    QApplication app(argc, argv);
    // The examples name their pictures and event files from the repository.
    QDir::setCurrent(QStringLiteral(DW_EXAMPLES_DIR "/.."));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
