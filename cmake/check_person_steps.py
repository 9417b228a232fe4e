#!/usr/bin/env python3
"""Finds view tests that act where a person clicks by calling the control instead.

    cmake/check_person_steps.py <root> [--known <file>]

Reads the C++ below <root>/tests (not tests/support, whose person harness is where clicks are made, nor
tests/data, which holds the checks' fault trees) and reports, as "<path>:<line>: <what>":
- a control's signal or slot called by name through QMetaObject::invokeMethod: "clicked", "click",
  "triggered", "trigger", "toggle", "toggled", "accepted", "pressed", "released", "activated";
- a property a person sets by a click written by the test: setProperty("checked" | "currentIndex" |
  "selectedTab" | "checkState", …).
Such a test passes where a click fails: a disabled or covered control still takes the call, a binding the
click breaks stays whole, and the text the person reads is never looked at. The person harness
(tests/support/person_window.h) clicks at the middle of what is drawn and sends keys where the keyboard is.
Comments are not read. Exits 1 on any fault, 2 when it read no test at all.

With --known, the faults found when the rule was made and not mended yet ("<path>: <what>", one a line, the
line number left out so that edits around them do not move them) are told but pass; a fault not on the list
fails, and so does a line of the list that no longer finds its fault, so that a mend takes its line out.
"""

import collections
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from source_text import blanked  # noqa: E402

PERSON_SIGNALS = ("clicked", "click", "triggered", "trigger", "toggle", "toggled", "accepted", "pressed", "released",
                  "activated")
PERSON_PROPERTIES = ("checked", "currentIndex", "selectedTab", "checkState")

INVOKE = re.compile(r"\binvokeMethod\s*\(")
SET_PROPERTY = re.compile(r"\bsetProperty\s*\(\s*(?:\"|QStringLiteral\(\s*\"|u\")(" + "|".join(PERSON_PROPERTIES)
                          + r")\"")
NAMED = re.compile(r"\"(" + "|".join(PERSON_SIGNALS) + r")\"")


def strip_comments(text):
    """Blanks out // and /* */ comments, keeping strings and the line count."""
    return blanked(text, keep_literals=True)


def call_arguments(text, start):
    """The text of a call's arguments, from just after its opening parenthesis to the matching one."""
    depth = 1
    i = start
    while i < len(text) and depth:
        if text[i] == '"':
            j = i + 1
            while j < len(text) and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
        i += 1
    return text[start:i - 1]


def faults_in(path, text):
    code = strip_comments(text)
    found = []
    for match in INVOKE.finditer(code):
        arguments = call_arguments(code, match.end())
        named = NAMED.search(arguments)
        if named:
            line = code.count("\n", 0, match.start()) + 1
            found.append((line, f'invokeMethod calls "{named.group(1)}" where a person clicks or presses'))
    for match in SET_PROPERTY.finditer(code):
        line = code.count("\n", 0, match.start()) + 1
        found.append((line, f'setProperty writes "{match.group(1)}" where a person clicks'))
    return sorted(found)


def main(argv):
    if len(argv) not in (2, 4) or (len(argv) == 4 and argv[2] != "--known"):
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    root = Path(argv[1])
    # A file may hold the same known fault more than once: the list names it as often.
    known = collections.Counter()
    if len(argv) == 4:
        known.update(line.strip() for line in Path(argv[3]).read_text(encoding="utf-8").splitlines()
                     if line.strip() and not line.startswith("#"))
    tests = root / "tests"
    files = sorted(p for p in tests.rglob("*") if p.suffix in (".cpp", ".h")
                   and not p.is_relative_to(tests / "support") and not p.is_relative_to(tests / "data"))
    if not files:
        print(f"no test sources below {tests}", file=sys.stderr)
        return 2
    new = []
    left = collections.Counter(known)
    told = 0
    for path in files:
        relative = path.relative_to(root).as_posix()
        for line, what in faults_in(path, path.read_text(encoding="utf-8", errors="replace")):
            key = f"{relative}: {what}"
            if left[key] > 0:
                left[key] -= 1
                told += 1
                continue
            new.append(f"{relative}:{line}: {what}")
    gone = sorted(left.elements())
    for fault in new:
        print(fault)
    for line in gone:
        print(f"{line}: on the known list but no longer found; take its line out")
    if told:
        print(f"({told} known call(s) not yet made through the person harness)", file=sys.stderr)
    if new or gone:
        print(f"{len(new) + len(gone)} step(s) a test takes where a person would click, or stale known line(s)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
