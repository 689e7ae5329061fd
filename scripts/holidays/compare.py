#!/usr/bin/env python3
"""Compares the holiday event files with the python-holidays library.

For every country of rules.py it lists the file's occurrences from FIRST to
LAST with `datewright-cli events` (one call per file) and, for each holiday
the file holds, the dates the library gives the holiday of the same name in
those years. Every year in which the two differ must be listed in the
known-difference table of the holiday README; the run fails on any other
difference, on a listed difference that no longer occurs, and on a file whose
captions are not those of the table.

    compare.py --cli PATH/datewright-cli [--dir FOLDER] [--readme README.md]
"""

import argparse
import collections
import datetime
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import eventfile  # noqa: E402
import rules  # noqa: E402

FIRST, LAST = 1990, 2040
HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_DIR = os.path.join(HERE, "..", "..", "examples", "events", "holidays")
TABLE_MARK = "<!-- known differences -->"


def parse_years(text):
    """Years of "1990-1993, 1995" as a set; ValueError for anything else."""
    years = set()
    for part in text.split(","):
        part = part.strip()
        m = re.fullmatch(r"(\d{4})(?:-(\d{4}))?", part)
        if not m:
            raise ValueError("cannot read years %r" % text)
        first = int(m.group(1))
        last = int(m.group(2) or first)
        if last < first:
            raise ValueError("years run backwards in %r" % text)
        years.update(range(first, last + 1))
    return years


def read_known_differences(readme):
    """{(code, caption): years} from the table after TABLE_MARK, whose rows
    are | code | caption | years | reason |."""
    known = {}
    with open(readme, encoding="utf-8") as f:
        lines = f.read().splitlines()
    try:
        start = lines.index(TABLE_MARK) + 1
    except ValueError:
        raise ValueError("%s has no line %s" % (readme, TABLE_MARK)) from None
    rows = []
    for line in lines[start:]:
        if not line.startswith("|"):
            if rows:
                break
            continue
        rows.append(line)
    for line in rows[2:]:  # header and rule
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) != 4 or not cells[3]:
            raise ValueError("known difference row needs code, holiday, years and reason: "
                             + line)
        key = (cells[0], cells[1].replace("\\|", "|"))
        if key in known:
            raise ValueError("known difference listed twice: %s %s" % key)
        known[key] = parse_years(cells[2])
    return known


def file_dates(cli, path, tz):
    """{caption: {year: set of dates}} as `datewright-cli events` lists them."""
    run = subprocess.run(
        [cli, "events", "--from", "%d-01-01" % FIRST, "--to", "%d-12-31" % LAST,
         "--tz", str(tz), path],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
    if run.returncode != 0 or run.stderr:
        raise RuntimeError("events %s failed: %s" % (path, run.stderr.decode("utf-8", "replace")))
    dates = collections.defaultdict(lambda: collections.defaultdict(set))
    for line in run.stdout.decode("utf-8").splitlines():
        fields = line.split("\t")
        if len(fields) != 4:
            raise RuntimeError("unexpected line from events: %r" % line)
        day = datetime.date.fromisoformat(fields[0])
        dates[fields[3]][day.year].add(day)
    return dates


def name_pattern(lib):
    """A pattern for one holiday within the library's name of a date, which
    joins the names of holidays falling on one day with ", "."""
    body = lib[3:] if lib.startswith("re:") else re.escape(lib)
    return re.compile("(?:^|, )(?:%s)(?:, |$)" % body)


class Library:
    def __init__(self):
        import holidays
        self.module = holidays
        self.cache = {}

    def dates(self, country, holiday):
        """{year: set of dates} the library gives `holiday`, {} when it has
        no name for it."""
        if holiday["lib"] is None:
            return {}
        args = dict(country["library_args"])
        args.update(holiday["lib_args"])
        key = (country["library"], tuple(sorted(args.items())))
        if key not in self.cache:
            cls = getattr(self.module, country["library"])
            self.cache[key] = cls(years=range(FIRST, LAST + 1), expand=False, **args)
        pattern = name_pattern(holiday["lib"])
        found = collections.defaultdict(set)
        for day, name in self.cache[key].items():
            if FIRST <= day.year <= LAST and pattern.search(name):
                found[day.year].add(day)
        return found


def _period(holiday):
    record = eventfile.event_record(holiday)
    return (datetime.date.fromisoformat(record["StartDate"]),
            datetime.date.fromisoformat(record["StopDate"]))


def library_dates_by_caption(country, library):
    """{caption: {year: set of dates}} of the library. A library name that
    several captions share (a holiday renamed at a date, say) goes to the
    caption whose start and stop dates hold the day, or to all of them when
    none does, so that a wrong start or stop still shows."""
    by_name = collections.OrderedDict()
    for h in country["holidays"]:
        if h["lib"] is not None:
            by_name.setdefault((h["lib"], tuple(sorted(h["lib_args"].items()))), []).append(h)
    result = collections.defaultdict(lambda: collections.defaultdict(set))
    for group in by_name.values():
        captions = {eventfile.caption(h) for h in group}
        for year, days in library.dates(country, group[0]).items():
            for day in days:
                owners = {eventfile.caption(h) for h in group
                          if _period(h)[0] <= day <= _period(h)[1]}
                for cap in (owners if len(captions) > 1 and owners else captions):
                    result[cap][year].add(day)
    return result


def describe(days):
    return ", ".join(sorted(d.isoformat() for d in days)) or "none"


def compare_country(country, cli, folder, library, known, report):
    code = country["code"]
    path = os.path.join(folder, eventfile.file_name(country))
    listed = file_dates(cli, path, country["tz"])
    by_caption = collections.OrderedDict()
    for h in country["holidays"]:
        by_caption.setdefault(eventfile.caption(h), []).append(h)
    for cap in sorted(set(listed) - set(by_caption)):
        report.append("%s: %r is in the file but not in the table" % (code, cap))
    lib_by_caption = library_dates_by_caption(country, library)
    differing = {}
    for cap in by_caption:
        lib_dates = lib_by_caption.get(cap, {})
        mine = listed.get(cap, {})
        years = {y for y in range(FIRST, LAST + 1)
                 if mine.get(y, set()) != lib_dates.get(y, set())}
        differing[cap] = years
        expected = known.get((code, cap), set())
        for y in sorted(years - expected):
            report.append("%s %s %d: file %s, library %s" % (
                code, cap, y, describe(mine.get(y, ())), describe(lib_dates.get(y, ()))))
        for y in sorted(expected - years):
            report.append("%s %s %d: listed as a known difference but file and library agree"
                          % (code, cap, y))
    return differing


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True, help="the datewright-cli program")
    parser.add_argument("--dir", default=DEFAULT_DIR, help="folder of the event files")
    parser.add_argument("--readme", help="README with the known differences "
                        "(default: README.md in --dir)")
    args = parser.parse_args()
    readme = args.readme or os.path.join(args.dir, "README.md")

    try:
        library = Library()
    except ImportError:
        print("compare: the python-holidays library is missing (Debian package "
              "python3-holidays; scripts/setup.sh installs it)", file=sys.stderr)
        return 1
    known = read_known_differences(readme)
    report = []
    codes = {c["code"] for c in rules.COUNTRIES}
    for code, cap in sorted(known):
        if code not in codes:
            report.append("known difference for unknown country %s (%s)" % (code, cap))
    total = 0
    for country in rules.COUNTRIES:
        differing = compare_country(country, args.cli, args.dir, library, known, report)
        total += sum(len(y) for y in differing.values())
        for cap in {k[1] for k in known if k[0] == country["code"]} - set(differing):
            report.append("%s: known difference for %r, which the file does not hold"
                          % (country["code"], cap))
    for line in report:
        print(line)
    print("compare: %d countries, %d-%d, %d known differing holiday years, %d problems"
          % (len(rules.COUNTRIES), FIRST, LAST, total, len(report)))
    return 1 if report else 0


if __name__ == "__main__":
    sys.exit(main())
