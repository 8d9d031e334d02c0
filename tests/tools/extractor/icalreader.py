#!/usr/bin/env python3
"""Reads the tool's calendar output of each fixture with an independent iCalendar reader.

usage: icalreader.py EXTRACTOR FIXTURE_DIR

Every event must have a start; every zoned time must name a time-zone block of the calendar with
the same IANA name, and read through that block give the instant that the zone database gives
(the block then covers the time); each start must be the instant, or the day, of the reservation
the event keeps. Exit status 77 (a skip) when the reader is not installed.
"""
import datetime
import glob
import json
import os
import subprocess
import sys
import zoneinfo

try:
    import icalendar
except ImportError:
    print("python3-icalendar is not installed: skipped")
    sys.exit(77)


def parse_time(value):
    """The instant (a datetime with offset) or the day (a date) of a JSON-LD time value."""
    if isinstance(value, dict):
        value = value.get("@value", "")
    if len(value) == 10:
        return datetime.date.fromisoformat(value)
    return datetime.datetime.fromisoformat(value.replace("Z", "+00:00"))


def reservation_start(res):
    """The start of a reservation as the tool's reader of it would take it, and whether only its day counts."""
    kind = res.get("@type")
    trip = res.get("reservationFor", {})
    if kind == "LodgingReservation":
        return parse_time(res["checkinTime"]), True
    if kind == "FoodEstablishmentReservation":
        return parse_time(res["startTime"]), False
    if kind in ("RentalCarReservation", "TaxiReservation"):
        return parse_time(res["pickupTime"]), False
    if kind == "EventReservation":
        return parse_time(trip["startDate"]), False
    if "departureTime" in trip:
        return parse_time(trip["departureTime"]), False
    return parse_time(trip["departureDay"]), True


def zoned_instant(prop, blocks, where):
    """The instant of a DTSTART or DTEND, checked against the zone database when it names a zone."""
    value = prop.dt
    tzid = prop.params.get("TZID")
    if tzid is None:
        return value
    if tzid not in blocks:
        raise AssertionError(f"{where}: TZID {tzid} has no VTIMEZONE of that name (blocks: {sorted(blocks)})")
    naive = value.replace(tzinfo=None)
    through_block = blocks[tzid].localize(naive)
    through_database = naive.replace(tzinfo=zoneinfo.ZoneInfo(tzid))
    if through_block != through_database:
        raise AssertionError(f"{where}: {naive} in {tzid} is {through_block} by its block, {through_database} by the zone database")
    return through_database


def check(calendar_text, name):
    cal = icalendar.Calendar.from_ical(calendar_text)
    blocks = {}
    for block in cal.walk("VTIMEZONE"):
        tzid = str(block["TZID"])
        if tzid.startswith("/") or tzid in blocks:
            raise AssertionError(f"{name}: VTIMEZONE {tzid} is no plain zone name or comes twice")
        blocks[tzid] = block.to_tz()
    events = cal.walk("VEVENT")
    if not events:
        raise AssertionError(f"{name}: no event")
    for event in events:
        where = f"{name}: {event.get('SUMMARY')}"
        if "DTSTART" not in event:
            raise AssertionError(f"{where}: no DTSTART")
        start = zoned_instant(event["DTSTART"], blocks, where)
        if "DTEND" in event:
            zoned_instant(event["DTEND"], blocks, where)
        stored = json.loads(str(event["X-ORVANE-RESERVATION"]))
        expected, by_day = reservation_start(stored[0])
        if by_day:
            day = expected.date() if isinstance(expected, datetime.datetime) else expected
            if isinstance(start, datetime.datetime) or start != day:
                raise AssertionError(f"{where}: starts {start!r}, the reservation on {expected!r}")
        elif start != expected:
            raise AssertionError(f"{where}: starts {start!r}, the reservation at {expected!r}")
    return len(events)


def main():
    extractor, fixtures = sys.argv[1], sys.argv[2]
    files = sorted(glob.glob(os.path.join(fixtures, "*.jsonld")))
    if not files:
        raise AssertionError(f"no fixture in {fixtures}")
    for path in files:
        out = subprocess.run([extractor, "--output", "ical", path], check=True, capture_output=True, timeout=60)
        count = check(out.stdout, os.path.basename(path))
        print(f"{os.path.basename(path)}: {count} events read")


if __name__ == "__main__":
    main()
