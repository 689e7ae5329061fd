// datewright-cli thumbnail: writes the thumbnail file beside a calendar.
#include "CalendarPages.h"
#include "Command.h"
#include "Thumbnail.h"

namespace dw::cli {
namespace {

const QString kUsage =
    QStringLiteral("Usage: datewright-cli thumbnail CAL.dw2 [--portrait|--landscape]\n");

int MakeThumbnail(const QStringList& args) {
    const Options opts(args, {}, {QStringLiteral("--portrait"), QStringLiteral("--landscape")});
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
    CalendarPages calendar;
    if (!calendar.open(opts.positional()[0])) return 1;
    const PageOrientation orientation = opts.has(QStringLiteral("--portrait"))
                                            ? PageOrientation::Portrait
                                            : PageOrientation::Landscape;
    const int errorsBefore = calendar.sink.errorCount;
    if (!CreateThumbnail(calendar.environment(calendar.dateControls.current()),
                         calendar.session.path, orientation))
        return 1;
    return calendar.sink.errorCount > errorsBefore ? 2 : 0;
}

const CommandRegistration reg{
    {QStringLiteral("thumbnail"), QStringLiteral("write the thumbnail file beside a calendar"),
     kUsage + QStringLiteral(
                  "\nLoads the calendar, applying its Defaults items, draws its page for the page\n"
                  "date on a 1024 x 768 page (768 x 1024 with --portrait) with 25-pixel margins\n"
                  "on white, and writes it resampled to 128 x 96 (96 x 128) as a JPEG of quality\n"
                  "90 beside the calendar, named like it with the extension .dwtn.\n"
                  "Landscape is the default. Messages go to stderr; the exit status is 1 when\n"
                  "the file could not be written, 2 after script errors, else 0.\n"),
     MakeThumbnail, true}};

}  // namespace
}  // namespace dw::cli
