"""Turns the holiday table (rules.py) into event records and event file bytes.

The bytes are those the program's event file writer produces: CR LF lines,
fifteen field elements per event, "<", ">" and "&" escaped, Windows-1252 text.
"""

import unicodedata

MONTHS = ["January", "February", "March", "April", "May", "June", "July",
          "August", "September", "October", "November", "December"]
WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
            "Saturday"]
ORDINALS = ["1st", "2nd", "3rd", "4th"]
ASTRONOMICAL = ["Mar Equinox", "Jun Solstice", "Sep Equinox", "Dec Solstice"]

FIELDS = ["Name", "Color", "Priority", "Timed", "StartDate", "StartTime",
          "StopDate", "StopTime", "Recur", "Every", "Interval", "Month", "Day",
          "Offset", "Image"]

HOLIDAY_COLOR = "192.0.0"
FIRST_DATE = "1600-01-01"
LAST_DATE = "3999-12-31"


class RuleError(ValueError):
    pass


def _month(text):
    for i, name in enumerate(MONTHS):
        if name[:3].lower() == text[:3].lower():
            return i + 1
    raise RuleError("unknown month %r" % text)


def _weekday(text):
    for i, name in enumerate(WEEKDAYS):
        if name[:3].lower() == text[:3].lower():
            return i
    raise RuleError("unknown weekday %r" % text)


def _offset(parts, rule):
    if not parts:
        return 0
    if len(parts) != 1:
        raise RuleError("cannot read rule %r" % rule)
    try:
        return int(parts[0])
    except ValueError:
        raise RuleError("cannot read offset in rule %r" % rule) from None


def weekday_on_or_after(weekday, month, day):
    """(Day text, offset) of a yearly rule for the first `weekday` (0 =
    Sunday) on or after `day` of `month`: the n-th occurrence of another
    weekday, moved on by 0 to 9 days. Day numbers 29 to 31 start from the
    4th week, as there is no 5th ordinal."""
    week = min((day - 1) // 7, 3)
    shift = day - (1 + 7 * week)
    base = (weekday - shift) % 7
    return "%s %s" % (ORDINALS[week], WEEKDAYS[base]), shift


def parse_rule(rule):
    """Interval, Month, Day and Offset texts of a rule written as
    "Jan 6", "Easter+39", "2nd Mon Jan", "Last Thu Nov -8",
    "Mon>=Jan 6" (first Monday on or after 6 January) or "Mar Equinox"."""
    words = rule.split()
    if rule in ASTRONOMICAL:
        return rule, "", "", "0"
    if words[0].startswith("Easter"):
        rest = words[0][len("Easter"):]
        offset = int(rest) if rest else 0
        if len(words) != 1:
            raise RuleError("cannot read rule %r" % rule)
        return "Easter", "", "", str(offset)
    if ">=" in words[0]:
        wd, mon = words[0].split(">=")
        if len(words) != 2:
            raise RuleError("cannot read rule %r" % rule)
        month, day = _month(mon), int(words[1])
        text, offset = weekday_on_or_after(_weekday(wd), month, day)
        return "Year", MONTHS[month - 1], text, str(offset)
    if words[0] in ORDINALS or words[0] == "Last":
        if len(words) < 3:
            raise RuleError("cannot read rule %r" % rule)
        day = "%s %s" % (words[0], WEEKDAYS[_weekday(words[1])])
        return ("Year", MONTHS[_month(words[2]) - 1], day,
                str(_offset(words[3:], rule)))
    if len(words) >= 2 and words[1].isdigit():
        month, day = _month(words[0]), int(words[1])
        if not 1 <= day <= 31:
            raise RuleError("bad day in rule %r" % rule)
        return ("Year", MONTHS[month - 1], str(day),
                str(_offset(words[2:], rule)))
    raise RuleError("cannot read rule %r" % rule)


def fold_to_file_text(text):
    """`text` itself when Windows-1252 holds it, else with its accents
    dropped (all of them, so a name does not come out half accented)."""
    try:
        text.encode("cp1252")
        return text
    except UnicodeEncodeError:
        pass
    special = {"ł": "l", "Ł": "L", "đ": "d", "Đ": "D", "ı": "i"}
    decomposed = unicodedata.normalize("NFKD", text)
    folded = "".join(special.get(c, c) for c in decomposed
                     if not unicodedata.combining(c))
    folded.encode("cp1252")  # raises for what cannot be folded
    return folded


def caption(holiday):
    english, local = holiday["english"], holiday.get("local")
    if local and local != english:
        return "%s (%s)" % (english, fold_to_file_text(local))
    return english


def _date_text(value, default, last):
    if value is None:
        return default
    if isinstance(value, int):
        return "%04d-%s" % (value, "12-31" if last else "01-01")
    return value


def event_record(holiday):
    interval, month, day, offset = parse_rule(holiday["rule"])
    return {
        "Name": caption(holiday),
        "Color": HOLIDAY_COLOR,
        "Priority": "1",
        "Timed": "No",
        "StartDate": _date_text(holiday.get("start"), FIRST_DATE, False),
        "StartTime": "",
        "StopDate": _date_text(holiday.get("stop"), LAST_DATE, True),
        "StopTime": "",
        "Recur": "Yes",
        "Every": str(holiday.get("every", 1)),
        "Interval": interval,
        "Month": month,
        "Day": day,
        "Offset": offset,
        "Image": "",
    }


def _escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def event_file_bytes(records):
    lines = ['<?xml version="1.0"?>', "<Datewright_Events>",
             "  <Version>2.00</Version>"]
    for record in records:
        lines.append("  <Event>")
        for field in FIELDS:
            lines.append("    <%s>%s</%s>" % (field, _escape(record[field]), field))
        lines.append("  </Event>")
    lines.append("</Datewright_Events>")
    return "".join(line + "\r\n" for line in lines).encode("cp1252")


def file_name(country):
    return "%s-%s.ev2" % (country["code"], country["name"].replace(" ", "-"))
