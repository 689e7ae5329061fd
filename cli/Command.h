#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "output/PageDates.h"
#include "output/PrintRun.h"

namespace dw::cli {

// One subcommand of datewright-cli. Each lives in a file of its own and
// registers itself with a static CommandRegistration, so adding a command
// touches no other file.
struct Command {
    QString name;     // as typed: "tree", "format-date", ...
    QString summary;  // one line for the command list
    QString usage;    // full help text shown by --help
    // Runs with the arguments after the command name; answers the exit status.
    std::function<int(const QStringList& args)> run;
    // Draws pages, so it runs in a Gui application (fonts, painting).
    bool drawsPages = false;
};

std::vector<Command>& commands();

struct CommandRegistration {
    explicit CommandRegistration(Command command) { commands().push_back(std::move(command)); }
};

// Prints the --help text of the command `name` on stdout; answers 0, the
// exit status of a help request.
int ShowUsage(const QString& name);

// Prints to stdout / stderr in the local encoding.
void out(const QString& text);
void err(const QString& text);

// Small option reader shared by the commands: "--name value" pairs, flags and
// positional arguments.
class Options {
  public:
    // `withValue` lists the options that take a value, `flags` those that do
    // not. Unknown options or a missing value make ok() false with error().
    Options(const QStringList& args, const QStringList& withValue, const QStringList& flags);
    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }
    bool has(const QString& name) const;
    QString value(const QString& name, const QString& fallback = {}) const;
    const QStringList& positional() const { return positional_; }
    bool helpRequested() const { return has(QStringLiteral("--help")); }

  private:
    QStringList names_, values_, positional_;
    QString error_;
};

// "--jobs N": how many pages a command works on at once, 1 ... kMaxJobs.
// Without the option, the number of processor cores (at most kMaxJobs).
// False when N is no such number.
constexpr int kMaxJobs = 64;
bool ReadJobs(const Options& opts, int& jobs);

// Reads YYYY-MM-DD into a day serial; false when it is no valid date from
// 0001-01-01 to 9999-12-31.
bool parseIsoDate(const QString& text, int& serial);
// Reads the optional --from and --to dates of `opts`, each defaulting to
// the given serial. False, with a usage error in `error`, for a date
// parseIsoDate refuses or --from after --to.
bool parseDateRange(const Options& opts, int& from, int& to, QString& error);
// Checks, before a command reads anything, that `output` can be written and
// is not `input` itself; otherwise says why on stderr ("command: the event
// file OUT is the export IN itself; nothing written" with the kinds of file
// given, or "Error creating " + output) and answers false.
bool outputUsable(const QString& command, const QString& input, const QString& inputKind,
                  const QString& output, const QString& outputKind);
// The page range render and print share: --date D, --pages N, --step UNIT
// and --by S.
struct PageRangeOptions {
    std::optional<int> date;  // --date as a day serial; none when not given
    int pages = 1;            // 1 ... kMaxPrintCount
    DateUnit unit = DateUnit::Month;
    int by = 1;  // 1 ... kMaxPrintCount
};
// Reads them from `opts`; false with a usage error in `error`.
bool parsePageRange(const Options& opts, PageRangeOptions& range, QString& error);
// The options parsePageRange reads, for the commands' option lists.
QStringList pageRangeOptionNames();
// Reads a whole number from `minimum` to `maximum`.
bool parseIntInRange(const QString& text, int minimum, int maximum, int& value);

// What parseIsoDate takes, for usage errors.
inline const QString kIsoDateRange =
    QStringLiteral("a date from 0001-01-01 to 9999-12-31 written YYYY-MM-DD");

}  // namespace dw::cli
