// datewright-cli thumbnail: writes the thumbnail file beside a calendar.
#include <QBuffer>
#include <QImage>
#include <chrono>
#include <new>

#include "CalendarPages.h"
#include "Command.h"
#include "UserPreferences.h"
#include "core/FileAccess.h"
#include "core/ProcessLimits.h"
#include "output/PageRun.h"
#include "output/Resample.h"
#include "output/Thumbnail.h"

namespace dw::cli {
namespace {

// This usage text is shared by the error messages and the registered help.
const QString kUsage = QStringLiteral(
    "Usage: datewright-cli thumbnail CAL.dw2 [--portrait|--landscape]\n"
    "         [--output FILE.png --size N]\n");

// This is the upper bound accepted for --size, the longer side of the PNG in pixels.
constexpr int kMaxPictureSize = 4096;

// The limits the command sets itself: file managers run it unattended on
// every calendar they show.
constexpr std::chrono::seconds kTimeLimit{10};
// 1 << 30 bytes is the address-space cap given to ProcessLimits, together with kTimeLimit, for the
// whole command.
constexpr std::int64_t kAddressSpaceLimit = std::int64_t{1} << 30;

// The page as a PNG picture whose longer side is `size` pixels, for file
// managers' thumbnails.
int WritePicture(CalendarPages& calendar, PageOrientation orientation, const QString& output,
                 int size, ProcessLimits& limits) {
    // The page is drawn at the thumbnail geometry for the chosen orientation, on white, at the
    // calendar's current date. A null image ends the command with status 1.
    const PageGeometry page = ThumbnailPageGeometry(orientation);
    const QImage drawn = RenderPageBitmap(calendar.environment(calendar.dateControls.current()),
                                          page, RGBColor(255, 255, 255), RGBColor(255, 255, 255),
                                          {}, PictureDetail::DrawnSize);
    if (drawn.isNull()) return 1;
    // The longer side gets `size` and the other side scales by integer division. For a 1024 x 768
    // page and size 128, this gives 128 x 96. For a 768 x 1024 page and size 100, it gives 75 x
    // 100. For size 1 on a 1024 x 768 page, 768 / 1024 truncates to 0, and max raises it to 1.
    const bool wide = page.width >= page.height;
    const int width = wide ? size : std::max(1, size * page.width / page.height);
    const int height = wide ? std::max(1, size * page.height / page.width) : size;
    QString problem;
    const QImage picture = ResampleLanczos3(drawn, width, height, &problem);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // ProcessLimits is told that writing starts only once a resampled picture exists.
    if (!picture.isNull()) limits.writing();
    // A null picture, a failed PNG encoding and a failed write all end in the same message.
    // `problem` holds the resampler's or the writer's reason.
    if (picture.isNull() || !picture.save(&buffer, "PNG") ||
        !WriteFileAtomically(output, png, &problem)) {
        err(QStringLiteral("Error creating thumbnail: %1\n%2\n").arg(output, problem));
        return 1;
    }
    return 0;
}

// Checks the options, loads preferences and the calendar, then writes either the PNG picture or
// the thumbnail file beside the calendar.
int MakeThumbnail(const QStringList& args, ProcessLimits& limits) {
    const Options opts(args,
                       QStringList{QStringLiteral("--output"), QStringLiteral("--size")} +
                           PreferenceValueOptions(),
                       QStringList{QStringLiteral("--portrait"), QStringLiteral("--landscape")} +
                           PreferenceFlagOptions());
    if (opts.helpRequested()) return ShowUsage(QStringLiteral("thumbnail"));
    if (!opts.ok() || opts.positional().size() != 1) {
        err(QStringLiteral("thumbnail: %1\n")
                .arg(opts.ok() ? QStringLiteral("needs one calendar file") : opts.error()) +
            kUsage);
        return 1;
    }
    if (opts.has(QStringLiteral("--portrait")) && opts.has(QStringLiteral("--landscape"))) {
        err(QStringLiteral("thumbnail: choose --portrait or --landscape\n") + kUsage);
        return 1;
    }
    // Either --output or --size switches to picture mode. Both are then required: --output must
    // not be empty, and --size must be a whole number from 1 to kMaxPictureSize.
    const bool picture = opts.has(QStringLiteral("--output")) || opts.has(QStringLiteral("--size"));
    int size = 0;
    if (picture) {
        bool ok = false;
        size = opts.value(QStringLiteral("--size")).toInt(&ok);
        if (!opts.has(QStringLiteral("--output")) ||
            opts.value(QStringLiteral("--output")).isEmpty() || !ok || size < 1 ||
            size > kMaxPictureSize) {
            err(QStringLiteral("thumbnail: --output FILE.png and --size N (1 ... %1) go together\n")
                    .arg(kMaxPictureSize) +
                kUsage);
            return 1;
        }
        // An output path naming the calendar file itself is refused before anything is loaded, so
        // the picture can never replace the calendar.
        if (SameFile(opts.value(QStringLiteral("--output")), opts.positional()[0])) {
            err(QStringLiteral("thumbnail: the picture %1 is the calendar %2 itself; nothing "
                               "written\n")
                    .arg(opts.value(QStringLiteral("--output")), opts.positional()[0]));
            return 1;
        }
    }
    CalendarPages calendar;
    QString prefError;
    // No export settings are requested because the thumbnail uses its own page geometry.
    if (!LoadPreferences(opts, calendar.settings, calendar.names, nullptr, prefError)) {
        err(QStringLiteral("thumbnail: %1\n").arg(prefError) + kUsage);
        return 1;
    }
    if (!calendar.open(opts.positional()[0])) return 1;
    // Landscape is used unless --portrait is given; giving both was refused above.
    const PageOrientation orientation = opts.has(QStringLiteral("--portrait"))
                                            ? PageOrientation::Portrait
                                            : PageOrientation::Landscape;
    if (picture)
        return WritePicture(calendar, orientation, opts.value(QStringLiteral("--output")), size,
                            limits);
    // Errors counted before this point come from loading, so only new script errors lead to exit
    // status 2.
    const int errorsBefore = calendar.sink.errorCount;
    // The lambda lets CreateThumbnail tell `limits` when it starts writing. The file's location
    // comes from the session's path.
    if (!CreateThumbnail(calendar.environment(calendar.dateControls.current()),
                         calendar.session.path, orientation, [&limits] { limits.writing(); }))
        return 1;
    return calendar.sink.errorCount > errorsBefore ? 2 : 0;
}

// The limits object lives for the whole run. A std::bad_alloc anywhere in MakeThumbnail becomes
// status 1 and a message instead of ending the process.
int RunThumbnail(const QStringList& args) {
    ProcessLimits limits(QStringLiteral("thumbnail"), kTimeLimit, kAddressSpaceLimit);
    try {
        return MakeThumbnail(args, limits);
    } catch (const std::bad_alloc&) {
        err(QStringLiteral("thumbnail: stopped: not enough memory; nothing written\n"));
        return 1;
    }
}

// Registers the command under "thumbnail"; drawsPages is set because the command draws a page.
const CommandRegistration reg{
    {QStringLiteral("thumbnail"), QStringLiteral("write the thumbnail file beside a calendar"),
     kUsage +
         QStringLiteral(
             "\nLoads the calendar, applying its Defaults items, draws its page for the page\n"
             "date on a 1024 x 768 page (768 x 1024 with --portrait) with 25-pixel margins\n"
             "on white, and writes it resampled to 128 x 96 (96 x 128) as a JPEG of quality\n"
             "90 beside the calendar, named like it with the extension .dwtn.\n"
             "Landscape is the default. Messages go to stderr; the exit status is 1 when\n"
             "the file could not be written, 2 after script errors, else 0.\n\n"
             "  --output FILE.png --size N  write the page as a PNG picture whose longer side\n"
             "                     is N pixels (1 ... 4096) instead, as file managers ask\n"
             "                     their thumbnailers; exit status 1 when nothing was\n"
             "                     written.\n\n"
             "The command limits itself to 10 seconds and 1 GB of address space; reaching\n"
             "either ends it with exit status 1 and nothing written.\n"),
     RunThumbnail, true}};

}  // namespace
}  // namespace dw::cli
