#!/usr/bin/env python3
"""Checks translations against their source texts: every text translated,
the same %1..%99 and %n placeholders, one access key (&) where the source
has one, the same HTML tags, the same line breaks and the same leading and
trailing spaces.

usage: check-translations.py FILE.ts...   (exit 1 and a list of faults)
"""
import re
import sys
import xml.etree.ElementTree as ET

from tsfile import text_of

PLACEHOLDER = re.compile(r"%(?:L?\d{1,2}|n)")
TAG = re.compile(r"</?([a-zA-Z][a-zA-Z0-9]*)")
EDGE = re.compile(r"^(\s*).*?(\s*)$", re.S)


def access_keys(text):
    # "&&" is a literal ampersand, "& " and a trailing "&" are no keys;
    # HTML entities (&amp;) are not keys either.
    text = text.replace("&&", "")
    text = re.sub(r"&[a-zA-Z]+;|&#\d+;", "", text)
    return len(re.findall(r"&(?=\S)", text))


def faults_of(source, translation):
    faults = []
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation)):
        faults.append("placeholders differ")
    if access_keys(source) != access_keys(translation):
        faults.append("access keys differ")
    if sorted(t.lower() for t in TAG.findall(source)) != sorted(
            t.lower() for t in TAG.findall(translation)):
        faults.append("HTML tags differ")
    for brk in ("\n", "\r"):
        if source.count(brk) != translation.count(brk):
            faults.append("line breaks differ")
            break
    s, t = EDGE.match(source), EDGE.match(translation)
    if (s.group(1), s.group(2)) != (t.group(1), t.group(2)):
        faults.append("leading or trailing spaces differ")
    return faults


def check(path):
    out = []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            tr = message.find("translation")
            kind = tr.get("type") if tr is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            forms = [text_of(f) for f in tr.iter("numerusform")] if tr is not None else []
            texts = forms if message.get("numerus") == "yes" else [text_of(tr)]
            if kind == "unfinished" or any(not t for t in texts):
                out.append(f"{path}: {name}: \"{source}\": not translated")
                continue
            for text in texts:
                for fault in faults_of(source, text):
                    out.append(f"{path}: {name}: \"{source}\" -> \"{text}\": {fault}")
    return out


def main(argv):
    if len(argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    faults = []
    for path in argv[1:]:
        faults += check(path)
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
