#!/usr/bin/env python3
"""Checks of the rule translation of the holiday generator."""

import calendar
import datetime
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import eventfile  # noqa: E402
import rules  # noqa: E402


def yearly_rule_date(year, month_name, day_text, offset):
    """The date a yearly weekday rule gives, worked out from the calendar."""
    month = eventfile.MONTHS.index(month_name) + 1
    ordinal, weekday_name = day_text.split()
    weekday = (eventfile.WEEKDAYS.index(weekday_name) - 1) % 7  # Monday = 0
    days = [d for d in range(1, calendar.monthrange(year, month)[1] + 1)
            if datetime.date(year, month, d).weekday() == weekday]
    day = days[-1] if ordinal == "Last" else days[eventfile.ORDINALS.index(ordinal)]
    return datetime.date(year, month, day) + datetime.timedelta(days=offset)


class WeekdayOnOrAfter(unittest.TestCase):
    def test_every_weekday_and_start_day_of_several_years(self):
        for year in (2023, 2024, 2026, 2027, 2028, 2030, 2031):
            for month in (1, 2, 3, 12):
                for day in range(1, calendar.monthrange(year, month)[1] + 1):
                    start = datetime.date(year, month, day)
                    for weekday in range(7):  # 0 = Sunday
                        text, offset = eventfile.weekday_on_or_after(weekday, month, day)
                        got = yearly_rule_date(year, eventfile.MONTHS[month - 1], text, offset)
                        with self.subTest(start=start, weekday=weekday):
                            self.assertGreaterEqual(got, start)
                            self.assertLess(got - start, datetime.timedelta(days=7))
                            self.assertEqual((got.weekday() + 1) % 7, weekday)


class ParseRule(unittest.TestCase):
    def test_rule_forms(self):
        cases = [
            ("Jan 6", ("Year", "January", "6", "0")),
            ("Dec 26", ("Year", "December", "26", "0")),
            ("Easter", ("Easter", "", "", "0")),
            ("Easter-48", ("Easter", "", "", "-48")),
            ("Easter+39", ("Easter", "", "", "39")),
            ("2nd Mon Jan", ("Year", "January", "2nd Monday", "0")),
            ("Last Thu Nov -8", ("Year", "November", "Last Thursday", "-8")),
            ("4th Mon Jun -2", ("Year", "June", "4th Monday", "-2")),
            ("Mon>=Jan 6", ("Year", "January", "1st Wednesday", "5")),
            ("Mon>=Nov 11", ("Year", "November", "2nd Friday", "3")),
            ("Mar Equinox", ("Mar Equinox", "", "", "0")),
            ("Jun Solstice", ("Jun Solstice", "", "", "0")),
        ]
        for rule, expected in cases:
            with self.subTest(rule=rule):
                self.assertEqual(eventfile.parse_rule(rule), expected)

    def test_malformed_rules_are_refused(self):
        for rule in ["Foo 1", "Jan 32", "Jan 0", "5th Mon May", "2nd Xyz Jan", "Last Mon",
                     "Easter+x", "Easter +1", "Mon>=Jan", "Jan 6 +x", "Jan 6 1 2", "",
                     "Mon>=Jan 6 7"]:
            with self.subTest(rule=rule):
                with self.assertRaises((eventfile.RuleError, ValueError, IndexError)):
                    eventfile.parse_rule(rule)


class FileText(unittest.TestCase):
    def test_names_outside_windows_1252_lose_all_their_accents(self):
        cases = [
            ("Año Nuevo", "Año Nuevo"),
            ("Pünkösdhétfő", "Punkosdhetfo"),
            ("Poniedziałek Wielkanocny", "Poniedzialek Wielkanocny"),
            ("Štědrý den", "Stedry den"),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(eventfile.fold_to_file_text(text), expected)
        with self.assertRaises(UnicodeEncodeError):
            eventfile.fold_to_file_text("元日")

    def test_file_layout_and_escaping(self):
        self.assertEqual(eventfile.event_file_bytes([]),
                         b'<?xml version="1.0"?>\r\n<Datewright_Events>\r\n'
                         b"  <Version>2.00</Version>\r\n</Datewright_Events>\r\n")
        record = eventfile.event_record(rules.H("Fish & <Chips>", "Frühling", "Easter+1"))
        data = eventfile.event_file_bytes([record])
        self.assertIn(b"    <Name>Fish &amp; &lt;Chips&gt; (Fr\xfchling)</Name>\r\n", data)
        self.assertEqual(data.count(b"\r\n"), 4 + 17)
        self.assertNotIn(b"\n", data.replace(b"\r\n", b""))

    def test_years_become_first_and_last_days(self):
        record = eventfile.event_record(rules.H("X", None, "Jan 1", start=1994, stop=2012))
        self.assertEqual((record["StartDate"], record["StopDate"]), ("1994-01-01", "2012-12-31"))
        record = eventfile.event_record(rules.H("X", None, "Oct 3", start="1990-10-03"))
        self.assertEqual((record["StartDate"], record["StopDate"]), ("1990-10-03", "3999-12-31"))


class Table(unittest.TestCase):
    def test_every_country_and_holiday_translates(self):
        codes = [c["code"] for c in rules.COUNTRIES]
        self.assertGreaterEqual(len(codes), 30)
        self.assertEqual(len(codes), len(set(codes)))
        for country in rules.COUNTRIES:
            for h in country["holidays"]:
                with self.subTest(country=country["code"], holiday=h["english"]):
                    record = eventfile.event_record(h)
                    self.assertLessEqual(record["StartDate"], record["StopDate"])
                    record["Name"].encode("cp1252")


if __name__ == "__main__":
    unittest.main()
