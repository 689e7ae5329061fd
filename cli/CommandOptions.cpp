// The options every command reads: the option reader, --jobs, the page
// range, dates and the check of an output file.
//
// Options are read by rules of the tool's own: "--name value" or
// "--name=value", flags, "-h" / "--help", and everything else (a single-dash
// word, "--" itself) as a positional argument, the last of a repeated option
// winning. Qt's command-line parser reads single-dash words as options and
// "--" as the end of them, and has messages of its own, so it would change
// which command lines the tool takes and what it answers.
#include <QThread>
#include <algorithm>
#include <cstdio>

#include "Command.h"
#include "core/Dates.h"
#include "core/FileAccess.h"
#include "core/MessageSink.h"

namespace dw::cli {

void out(const QString& text) {
    QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

void err(const QString& text) {
    QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
}

Options::Options(const QStringList& args, const QStringList& withValue, const QStringList& flags) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            names_ << QStringLiteral("--help");
            values_ << QString();
        } else if (a.startsWith(QLatin1String("--")) && a.size() > 2) {
            QString name = a, value;
            const qsizetype eq = a.indexOf(QLatin1Char('='));
            bool inlineValue = eq > 0;
            if (inlineValue) {
                name = a.left(eq);
                value = a.mid(eq + 1);
            }
            if (withValue.contains(name)) {
                if (!inlineValue) {
                    if (i + 1 >= args.size()) {
                        error_ = QStringLiteral("option %1 needs a value").arg(name);
                        return;
                    }
                    value = args[++i];
                }
            } else if (!flags.contains(name) || inlineValue) {
                error_ = QStringLiteral("unknown option %1").arg(a);
                return;
            }
            names_ << name;
            values_ << value;
        } else {
            positional_ << a;
        }
    }
}

bool Options::has(const QString& name) const {
    return names_.contains(name);
}

QString Options::value(const QString& name, const QString& fallback) const {
    // The last occurrence wins, as on most command lines.
    const qsizetype i = names_.lastIndexOf(name);
    return i < 0 ? fallback : values_[i];
}

bool ReadJobs(const Options& opts, int& jobs) {
    const QString kJobs = QStringLiteral("--jobs");
    if (!opts.has(kJobs)) {
        jobs = std::clamp(QThread::idealThreadCount(), 1, kMaxJobs);
        return true;
    }
    bool ok = false;
    jobs = opts.value(kJobs).toInt(&ok);
    return ok && jobs >= 1 && jobs <= kMaxJobs;
}

bool parseIntInRange(const QString& text, int minimum, int maximum, int& value) {
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= minimum && value <= maximum;
}

QStringList pageRangeOptionNames() {
    return {QStringLiteral("--date"), QStringLiteral("--pages"), QStringLiteral("--step"),
            QStringLiteral("--by")};
}

bool parsePageRange(const Options& opts, PageRangeOptions& range, QString& error) {
    const QString count = QString::number(kMaxPrintCount);
    if (opts.has(QStringLiteral("--pages")) &&
        !parseIntInRange(opts.value(QStringLiteral("--pages")), 1, kMaxPrintCount, range.pages)) {
        error = QStringLiteral("--pages takes 1 ... ") + count;
        return false;
    }
    if (opts.has(QStringLiteral("--by")) &&
        !parseIntInRange(opts.value(QStringLiteral("--by")), 1, kMaxPrintCount, range.by)) {
        error = QStringLiteral("--by takes 1 ... ") + count;
        return false;
    }
    const auto unit =
        DateUnitFromName(opts.value(QStringLiteral("--step"), QStringLiteral("month")));
    if (!unit) {
        error = QStringLiteral("--step takes year, month or day");
        return false;
    }
    range.unit = *unit;
    if (opts.has(QStringLiteral("--date"))) {
        int date = 0;
        if (!parseIsoDate(opts.value(QStringLiteral("--date")), date)) {
            error = QStringLiteral("--date takes %1").arg(kIsoDateRange);
            return false;
        }
        range.date = date;
    }
    return true;
}

bool parseIsoDate(const QString& text, int& serial) {
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() != 3 || parts[0].size() != 4 || parts[1].size() != 2 || parts[2].size() != 2)
        return false;
    for (const QString& part : parts)
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    const int y = parts[0].toInt(), m = parts[1].toInt(), d = parts[2].toInt();
    // Year 0 has no day serial of its own: it would be drawn as 0001-01-01.
    if (y < 1 || !IsValidDate(y, m, d)) return false;
    serial = EncodeDate(y, m, d);
    return true;
}

bool parseDateRange(const Options& opts, int& from, int& to, QString& error) {
    const QString fromName = QStringLiteral("--from"), toName = QStringLiteral("--to");
    if ((opts.has(fromName) && !parseIsoDate(opts.value(fromName), from)) ||
        (opts.has(toName) && !parseIsoDate(opts.value(toName), to))) {
        error = QStringLiteral("--from and --to take %1").arg(kIsoDateRange);
        return false;
    }
    if (from > to) {
        error = QStringLiteral("--from is after --to");
        return false;
    }
    return true;
}

bool outputUsable(const QString& command, const QString& input, const QString& inputKind,
                  const QString& output, const QString& outputKind) {
    if (SameFile(input, output)) {
        err(QStringLiteral("%1: the %2 %3 is the %4 %5 itself; nothing written\n")
                .arg(command, outputKind, output, inputKind, input));
        return false;
    }
    const QString refused = OutputFileProblem(output);
    if (refused.isEmpty()) return true;
    StderrMessageSink sink;
    sink.errorWithDetail(QStringLiteral("Error creating ") + output, refused);
    return false;
}

}  // namespace dw::cli
