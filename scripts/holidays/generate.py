#!/usr/bin/env python3
"""Writes the national holiday event files, CODE-Country.ev2, from the table
in rules.py.

    python3 scripts/holidays/generate.py            # (re)write examples/events/holidays
    python3 scripts/holidays/generate.py --check    # fail when a file differs from the table
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import eventfile  # noqa: E402
import rules  # noqa: E402

DEFAULT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                           "examples", "events", "holidays")


def country_files():
    """(file name, bytes) of every country of the table."""
    return [(eventfile.file_name(c),
             eventfile.event_file_bytes([eventfile.event_record(h) for h in c["holidays"]]))
            for c in rules.COUNTRIES]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", default=DEFAULT_DIR, help="folder of the event files")
    parser.add_argument("--check", action="store_true",
                        help="compare the files with the table instead of writing them")
    args = parser.parse_args()

    files = country_files()
    names = {name for name, _ in files}
    problems = []
    if args.check:
        for name, data in files:
            path = os.path.join(args.dir, name)
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        problems.append("%s differs from the table" % name)
            except OSError as e:
                problems.append("%s: %s" % (name, e.strerror))
    else:
        os.makedirs(args.dir, exist_ok=True)
        for name, data in files:
            with open(os.path.join(args.dir, name), "wb") as f:
                f.write(data)
    strays = sorted(n for n in os.listdir(args.dir) if n.endswith(".ev2") and n not in names)
    problems += ["%s is not in the table" % n for n in strays]
    for p in problems:
        print("generate: " + p, file=sys.stderr)
    if not problems and not args.check:
        print("generate: wrote %d files to %s" % (len(files), os.path.normpath(args.dir)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
