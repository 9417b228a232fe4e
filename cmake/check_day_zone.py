#!/usr/bin/env python3
"""Fails when a C++ file under <root>/src finds a day, or reads a clock time, in a zone other than the person's.

    check_day_zone.py <source root>

A day is the civil day in the person's zone (their profile's where it names one, else the device's), and
src/core/days.h is the one place that gives that zone, "today", the day of an instant and the start of a day.
Counting a day in the device's zone anywhere else makes two rules: a due day, a repeat's anchor, a picked day
and "Today" then disagree as soon as the profile names another zone, or near midnight. So outside the files of
ALLOWED no code names DeviceTimeZone, the system zone, local time or the local clock, and nothing calls a free
`today()` / `todayKey()` again (the person's are personToday() and personTodayKey()).

Comments and string literals are not read.
"""

import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from source_text import blanked, run_check  # noqa: E402

# The files that may name the device's zone, and why that finds no day.
ALLOWED = {
    # The definition: the person's zone falls back to the device's, and the new-day notice watches both.
    "src/core/days.h": "definition",
    "src/core/days.cpp": "definition",
    "src/core/new_day_notice.cpp": "watches the device's zone for a change",
    # A profile that names no zone starts with the device's; that names a zone and counts no day.
    "src/model/user_profile.cpp": "a new profile's zone",
    "src/backend/account_mapping.cpp": "a profile without a zone",
    # The region this computer is set to, offered as the first choice of the setup sheet.
    "src/platform/computer_region.cpp": "the computer's own region",
    # The top bar's pill shows this computer's own clock, as its tooltip says.
    "src/app/top_bar_presentation.cpp": "this computer's clock",
    # The top bar's clock names the zone's city only where the computer's clock reads otherwise, and gives both.
    "src/app/top_bar_clock.cpp": "this computer's clock beside the person's",
    # The upgrade fills in repeat anchors in the zone the earlier version counted every day in.
    "src/store/local/local_store_migrations.cpp": "the zone of the earlier version's days",
}

DEVICE_ZONE = re.compile(
    r"\bDeviceTimeZone\b|\bQTimeZone::systemTimeZone(?:Id)?\b|\btoLocalTime\s*\(|\bQt::LocalTime\b"
    r"|\bQDate::currentDate\s*\(|\bQDateTime::currentDateTime\s*\(|\bQTime::currentTime\s*\(|\binDeviceZone\b")
QUALIFIED_TODAY = re.compile(r"\b(?:days|yorvane)::today(?:Key)?\s*\(")
BARE_TODAY = re.compile(r"(?<![\w.>:])today(?:Key)?\s*\(\s*\)")
WORD_BEFORE = re.compile(r"(\w+)\s*$")




def faults_in_file(relative: str, source: str):
    text = blanked(source)

    def line_of(offset: int) -> int:
        return text.count("\n", 0, offset) + 1

    if relative not in ALLOWED:
        for match in DEVICE_ZONE.finditer(text):
            yield line_of(match.start()), (
                f"{relative}:{line_of(match.start())}: {match.group(0).rstrip('( ')} counts in the device's zone; "
                f"take the person's from core/days.h (PersonTimeZone, personDayOf, personStartOfDay)")
    for match in QUALIFIED_TODAY.finditer(text):
        yield line_of(match.start()), (f"{relative}:{line_of(match.start())}: {match.group(0).rstrip('( ')} "
                                       f"is no day of the person's; use personToday() or personTodayKey()")
    for match in BARE_TODAY.finditer(text):
        before = WORD_BEFORE.search(text, 0, match.start())
        # `QString today() const` declares a member; `return today()` and `= today()` call a free function.
        if before and before.group(1) != "return":
            continue
        yield line_of(match.start()), (f"{relative}:{line_of(match.start())}: {match.group(0)} "
                                       f"is no day of the person's; use personToday() or personTodayKey()")


def faults_in(root: Path):
    paths = sorted(p for p in (root / "src").rglob("*") if p.suffix in (".cpp", ".h"))
    for path in paths:
        relative = path.relative_to(root).as_posix()
        found = faults_in_file(relative, path.read_text(encoding="utf-8", errors="replace"))
        yield from (fault for _, fault in sorted(found, key=lambda pair: pair[0]))


def main() -> int:
    return run_check("check_day_zone", __doc__, faults_in, "{count} day(s) or clock time(s) read outside the person's zone",
                     "every day is counted in the person's zone")


if __name__ == "__main__":
    sys.exit(main())
