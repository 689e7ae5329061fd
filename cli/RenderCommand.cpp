// datewright-cli render: draws a calendar's pages into image files, as the
// desktop program's export does.
#include <QFileInfo>
#include <QRegularExpression>

#include "CalendarPages.h"
#include "Command.h"
#include "UserPreferences.h"
#include "core/FileAccess.h"
#include "output/ExportRun.h"
#include "output/ImageExport.h"
#include "output/PageDates.h"

namespace dw::cli {
namespace {

// Runs the render command: it checks every option before touching any file, loads the user's
// preferences and the calendar, applies the size, margin and background options over the
// calendar's export image, and draws each page into its own file. OUT is a pattern whose %d or
// %0Nd becomes the page number, and every page's name is checked against the calendar before
// anything is drawn. Pages are handed to an ExportRun, built with the --jobs count, and its finish
// result decides the exit status. The exit status is 1 when a file could not be written, 2 after
// script errors, else 0.
const QString kUsage = QStringLiteral(
    "Usage: datewright-cli render CAL.dw2 -o OUT [--date YYYY-MM-DD] [--pages N]\n"
    "         [--step year|month|day] [--by S] [--format bmp|gif|jpg|png]\n"
    "         [--depth true|256|16|bw|grayscale] [--quality Q] [--thumbnail WxH]\n"
    "         [--size WxH] [--margins L,R,T,B] [--background R.G.B] [--jobs N]\n");

const QString kHelp =
    kUsage + kPreferenceHelp +
    QStringLiteral(
        "\nLoads the calendar, applying its Defaults items (the export image and the page date),\n"
        "draws each page on the export image and writes it to OUT.\n\n"
        "  -o, --output OUT  the file to write; with several pages OUT holds the page number as\n"
        "                    %d or %0Nd (page-%02d.png gives page-01.png, page-02.png, ...)\n"
        "  --date D          the first page's date (default: the calendar's date setting, else "
        "today)\n"
        "  --pages N         pages to draw, 1 ... 99999 (default 1)\n"
        "  --step UNIT       after each page the date moves on by years, months or days\n"
        "                    (default month); a month step keeps the day, lowered to the last\n"
        "                    day of a shorter month\n"
        "  --by S            how many units per page, 1 ... 99999 (default 1)\n"
        "  --format F        bmp, gif, jpg or png (default: OUT's extension; OUT without an\n"
        "                    extension gets the format's)\n"
        "  --depth D         true (24 bits), 256, 16, bw (bmp, png: all but grayscale; gif: 256,\n"
        "                    16, bw; jpg: true, grayscale); default the format's first\n"
        "  --quality Q       JPEG quality 1 ... 100 (default 100)\n"
        "  --thumbnail WxH   write the page resampled to W x H pixels (1 ... 32000)\n"
        "  --size WxH        the export image's size in pixels\n"
        "  --margins L,R,T,B the export image's margins in pixels\n"
        "  --background C    the export image's background colour, red.green.blue (0-255 each)\n"
        "  --jobs N          pages encoded and written at once while the next page is drawn,\n"
        "                    1 ... 64 (default: the number of processor cores); the files and\n"
        "                    messages are the same for every N\n\n"
        "The export image is 640 x 480 with 10-pixel margins on white unless the calendar's\n"
        "ExportImage item or the options above say otherwise. Messages go to stderr; the exit\n"
        "status is 1 when a file could not be written, 2 after script errors, else 0.\n");

// Prints the reason and the usage line and returns status 1.
int UsageError(const QString& text) {
    err(QStringLiteral("render: %1\n").arg(text) + kUsage);
    return 1;
}

// Reads W and H from text such as 640x480 or 640X480. Each side has at most nine digits, so toInt
// cannot overflow an int, and both sides must lie within minimum to maximum; for example, 0x10
// fails a minimum of 1.
bool ParseWxH(const QString& text, int minimum, int maximum, int& width, int& height) {
    static const QRegularExpression re(QStringLiteral("^(\\d{1,9})[xX](\\d{1,9})$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return false;
    width = m.captured(1).toInt();
    height = m.captured(2).toInt();
    return width >= minimum && width <= maximum && height >= minimum && height <= maximum;
}

// The page's file name from OUT: "%d" or "%0Nd" (N up to 9) becomes the page
// number, "%%" a percent sign; nothing else may follow a percent sign.
// `conversions` counts the page numbers OUT holds.
bool PageFileName(const QString& pattern, int page, QString& name, int& conversions) {
    // The pattern looks at no more than four characters, "%0Nd": an optional zero for zero fill,
    // then an optional width from 1 to 9.
    static const QRegularExpression conversion(QStringLiteral("^%(0?)([1-9]?)d"));
    name.clear();
    conversions = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != QLatin1Char('%')) {
            name += pattern[i];
            continue;
        }
        // A doubled percent sign is one literal percent sign; the extra ++i skips the second one.
        if (pattern.mid(i, 2) == QLatin1String("%%")) {
            name += QLatin1Char('%');
            ++i;
            continue;
        }
        // For example, "page-%02d.png" for page 7 matches "%02d", giving width 2 and fill '0', so
        // the name holds "07". "%d" has width 0 and gives "7", and "%5d" pads with spaces to "
        // 7". Anything else after a percent sign, such as "%s", fails.
        const auto m = conversion.match(pattern.mid(i, 4));
        if (!m.hasMatch()) return false;
        const int width = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
        const QChar fill = m.captured(1).isEmpty() ? QLatin1Char(' ') : QLatin1Char('0');
        name += QStringLiteral("%1").arg(page, width, 10, fill);
        ++conversions;
        // Skips the rest of the conversion; the loop's ++i then steps past its final d, so "%02d"
        // moves i on by 3 here.
        i += m.capturedLength() - 1;
    }
    return true;
}

int DepthIndex(ImageFileFormat format, const QString& name) {
    // The option spells black and white "bw", which is looked up under the listed name "b&&w";
    // indexOf gives -1 when the format does not list the depth.
    const QString listed = name == QLatin1String("bw") ? QStringLiteral("b&&w") : name;
    return int(ColorDepthNames(format).indexOf(listed));
}

int RenderPages(const QStringList& rawArgs) {
    // "-o" is rewritten to "--output" before parsing, so both spellings reach Options as one
    // option.
    QStringList args = rawArgs;
    for (QString& a : args)
        if (a == QLatin1String("-o")) a = QStringLiteral("--output");
    const Options opts(args,
                       QStringList{QStringLiteral("--output"), QStringLiteral("--format"),
                                   QStringLiteral("--depth"), QStringLiteral("--quality"),
                                   QStringLiteral("--thumbnail"), QStringLiteral("--size"),
                                   QStringLiteral("--margins"), QStringLiteral("--background"),
                                   QStringLiteral("--jobs")} +
                           pageRangeOptionNames() + PreferenceValueOptions(),
                       PreferenceFlagOptions());
    if (opts.helpRequested()) return ShowUsage(QStringLiteral("render"));
    if (!opts.ok()) return UsageError(opts.error());
    if (opts.positional().size() != 1) return UsageError(QStringLiteral("needs one calendar file"));
    QString output = opts.value(QStringLiteral("--output"));
    if (output.isEmpty()) return UsageError(QStringLiteral("needs -o OUT"));

    ExportRequest request;
    if (opts.has(QStringLiteral("--format"))) {
        const auto format = ImageFormatFromName(opts.value(QStringLiteral("--format")));
        // Only the four names in the help are accepted, so "jpeg" is refused even where the lookup
        // would take it.
        if (!format || opts.value(QStringLiteral("--format")).toLower() == QLatin1String("jpeg"))
            return UsageError(QStringLiteral("--format takes bmp, gif, jpg or png"));
        request.format = *format;
        // With --format, OUT gets the format's extension when it has none, as the help says;
        // without --format, the extension of OUT picks the format.
        output = WithFormatExtension(output, request.format);
    } else {
        const auto format = ImageFormatFromName(QFileInfo(output).suffix());
        if (!format)
            return UsageError(
                QStringLiteral("give --format or an output name ending in .bmp, "
                               ".gif, .jpg or .png"));
        request.format = *format;
    }
    if (opts.has(QStringLiteral("--depth"))) {
        // The depth names depend on the format, so this check runs only after the format is known.
        request.depthIndex = DepthIndex(request.format, opts.value(QStringLiteral("--depth")));
        if (request.depthIndex < 0)
            return UsageError(
                QStringLiteral("--depth %1 is not offered for %2")
                    .arg(opts.value(QStringLiteral("--depth")), ImageFormatName(request.format)));
    }
    if (opts.has(QStringLiteral("--quality")) &&
        !parseIntInRange(opts.value(QStringLiteral("--quality")), 1, 100, request.quality))
        return UsageError(QStringLiteral("--quality takes 1 ... 100"));
    if (opts.has(QStringLiteral("--thumbnail"))) {
        request.thumbnail = true;
        if (!ParseWxH(opts.value(QStringLiteral("--thumbnail")), 1, 32000, request.thumbnailWidth,
                      request.thumbnailHeight))
            return UsageError(QStringLiteral("--thumbnail takes WxH, 1 ... 32000 each"));
    }

    int jobs = 1;
    if (!ReadJobs(opts, jobs))
        return UsageError(QStringLiteral("--jobs takes 1 ... %1").arg(kMaxJobs));

    PageRangeOptions range;
    QString rangeError;
    if (!parsePageRange(opts, range, rangeError)) return UsageError(rangeError);
    int pages = range.pages;
    QString firstName;
    int conversions = 0;
    // Building page 1's name tests OUT once: a bad percent sequence is refused, and so are two
    // page numbers, as in "%d-%d.png".
    if (!PageFileName(output, 1, firstName, conversions) || conversions > 1)
        return UsageError(
            QStringLiteral("OUT may hold one page number, %d or %0Nd (N 1-9), and %% "
                           "for a percent sign"));
    // With several pages and no page number, every page would get the same name.
    if (pages > 1 && conversions == 0)
        return UsageError(
            QStringLiteral("with several pages OUT needs a page number such as %02d"));

    // The sizes given replace what the preferences and the calendar set.
    int width = 0, height = 0;
    const bool sizeGiven = opts.has(QStringLiteral("--size"));
    // kMaxBitmapSide bounds each side; the values are only stored now and are applied after the
    // calendar has loaded.
    if (sizeGiven &&
        !ParseWxH(opts.value(QStringLiteral("--size")), 1, kMaxBitmapSide, width, height))
        return UsageError(QStringLiteral("--size takes WxH, 1 ... %1 each").arg(kMaxBitmapSide));
    QList<int> margins;
    if (opts.has(QStringLiteral("--margins"))) {
        const QStringList parts = opts.value(QStringLiteral("--margins")).split(QLatin1Char(','));
        for (const QString& part : parts) {
            int value = 0;
            // Parsing stops at the first bad part, so "1,2,x,4" keeps two values and "1,2,3" has
            // three parts; the count check below refuses both.
            if (!parseIntInRange(part.trimmed(), 0, kMaxBitmapSide, value)) break;
            margins << value;
        }
        if (parts.size() != 4 || margins.size() != 4)
            return UsageError(
                QStringLiteral("--margins takes L,R,T,B, 0 ... %1 each").arg(kMaxBitmapSide));
    }
    ColorValue background = kNoColor;
    if (opts.has(QStringLiteral("--background"))) {
        static const QRegularExpression re(
            QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
        const auto m = re.match(opts.value(QStringLiteral("--background")));
        // The pattern lets each part have up to three digits, so values up to 999 match; this
        // check keeps each one within 0 to 255.
        if (!m.hasMatch() || m.captured(1).toInt() > 255 || m.captured(2).toInt() > 255 ||
            m.captured(3).toInt() > 255)
            return UsageError(QStringLiteral("--background takes red.green.blue, 0 ... 255 each"));
        // The whole matched text, for example "255.255.255", is converted; background stays
        // kNoColor when the option is absent.
        background = TextToColor(m.captured(0));
    }

    // Every page's file is checked before anything is drawn or written.
    const QString& calendarPath = opts.positional()[0];
    // Every name is built from the pattern checked above, so PageFileName cannot fail here; a page
    // file that is the calendar itself stops the run before anything is written.
    for (int p = 1; p <= pages; ++p) {
        QString file;
        PageFileName(output, p, file, conversions);
        if (SameFile(file, calendarPath)) {
            err(QStringLiteral("render: the output %1 is the calendar %2 itself; nothing written\n")
                    .arg(file, calendarPath));
            return 1;
        }
        // This break is reached only with a single page, since several pages without a page number
        // were refused above.
        if (conversions == 0) break;  // one name for every page
    }

    CalendarPages calendar;
    QString prefError;
    if (!LoadPreferences(opts, calendar.settings, calendar.names, &calendar.exportSettings,
                         prefError))
        return UsageError(prefError);
    // The help says loading applies the calendar's Defaults items, so the options applied below
    // override the calendar's export image.
    if (!calendar.open(calendarPath)) return 1;
    PageGeometry& page = calendar.exportSettings.geometry;
    if (sizeGiven) {
        page.width = width;
        page.height = height;
    }
    if (!margins.isEmpty()) {
        page.left = margins[0];
        page.right = margins[1];
        page.top = margins[2];
        page.bottom = margins[3];
    }
    if (background != kNoColor) calendar.exportSettings.imageColor = background;

    // --date takes precedence; otherwise the date comes from what the calendar set while loading.
    CurrentDate pageDate =
        range.date ? CurrentDate::fromSerial(*range.date) : calendar.dateControls.current();
    const int pagesAsked = pages;
    // The count is capped at 9999-12-31. For example, 24 monthly pages from 9999-01-01 become 12;
    // this is reported to stderr, and drawing goes on.
    pages = PagesWithinLastDate(pageDate, range.unit, range.by, pages);
    if (pages < pagesAsked)
        err(QStringLiteral("render: the pages stop at the last date there is, 9999-12-31: %1 of "
                           "%2 pages drawn\n")
                .arg(pages)
                .arg(pagesAsked));
    // Script errors are counted from here on, so only those raised while drawing set status 2.
    const int errorsBefore = calendar.sink.errorCount;
    // The first page that cannot be written ends the run.
    ExportRun run(calendar.exportSettings, request, calendar.pageMessages, jobs);
    for (int p = 1; p <= pages; ++p) {
        QString file;
        PageFileName(output, p, file, conversions);
        // A false result for a page stops the loop; the exit status then rests on finish.
        if (!run.page(calendar.environment(pageDate), file)) break;
        // The date moves on only after the page has been handed over, so page p shows the first
        // date moved on p-1 times.
        pageDate = MovePageDateOn(pageDate, range.unit, range.by);
    }
    if (!run.finish()) return 1;
    return calendar.sink.errorCount > errorsBefore ? 2 : 0;
}

const CommandRegistration reg{{QStringLiteral("render"),
                               QStringLiteral("draw a calendar's pages into image files"), kHelp,
                               RenderPages, true}};

}  // namespace
}  // namespace dw::cli
