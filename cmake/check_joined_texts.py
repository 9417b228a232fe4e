#!/usr/bin/env python3
"""Finds texts for people that are made in a way no translation can follow.

    cmake/check_joined_texts.py <root> [--known <file>]

Reads the C++ and QML below <root>/src/features and <root>/src/app (the layers whose texts views show) and the
tables of <root>/src/localization/data/*.json, and reports, as "<path>:<line>: <what>":
- a string literal for people joined with `+` to other text: a literal with a word and a space in it
  ("Add a task to "), one that is a key of the tables ("Paid"), or a lookup's text joined right at the call
  (`Loc.t("via ") + provider`), also where the lookup stands in a choice in parentheses joined outside them
  (`(open ? Loc.t("Collapse") : Loc.t("Expand")) + " " + title`). A sentence is one row with placeholders ("Add a task to %1…"), as word order
  differs between languages;
- a word chosen by a count (`n === 1 ? "payment" : "payments"`, `count == 1 ? u"entry"_s : …`): the counted
  texts go through the plural lookup, as many languages have more than two forms;
- a row shaped "%1 <noun>" ("%1 payments") in a phrase table or handed to the lookup, that the counted-texts
  table has no row for.
Comments, logging and the literals of lookups' keys themselves are not read as joined. Exits 1 on any fault,
2 when it read no source at all.

With --known, the faults found when the rule was made and not mended yet ("<path>: <what>", one a line, the
line number left out so that edits around them do not move them) are told but pass; a fault not on the list
fails, and so does a line of the list that no longer finds its fault, so that a mend takes its line out.
"""

import json
import re
import sys
from pathlib import Path

PHRASE_TABLES = ["projectMembershipTranslations", "targetedTranslations", "translations", "commonTranslations",
                 "supplementalTranslations"]
COUNTED_TABLE = "pluralTranslations"

_STRING = r'"((?:\\.|[^"\\\n])*)"'
CPP_LITERAL = re.compile(r'(?:u8?|QStringLiteral\(|QString::fromUtf8\()?' + _STRING + r'(?:_s|\))?')
QML_LITERAL = re.compile(r'''"((?:\\.|[^"\\\n])*)"|'((?:\\.|[^'\\\n])*)\'''')
# A literal with a `+` on either side, spaces between.
JOIN_BEFORE = re.compile(r"\+\s*$")
JOIN_AFTER = re.compile(r"^\s*\+")
# A lookup that stands in a choice in parentheses, joined outside them: `(open ? Loc.t("Collapse") :
# Loc.t("Expand")) + " " + title`, or `title + " " + (open ? Loc.t(…) : Loc.t(…))`. The other branch and the
# closing parentheses stand between the call and the `+`, or the opening parenthesis and the condition.
_BRANCH = r"""(?:Loc\.t\(\s*(?:"[^"\n]*"|'[^'\n]*')\s*\)|"[^"\n]*"|'[^'\n]*')"""
JOIN_AFTER_CHOICE = re.compile(r"^(?:\s*:\s*" + _BRANCH + r")?(?:\s*\))+\s*\+")
JOIN_BEFORE_CHOICE = re.compile(r"\+\s*(?:\(\s*)+[^()?:]*\?\s*(?:" + _BRANCH + r"\s*:\s*)?$")
# `== 1 ?` or `=== 1 ?` with a text chosen in a branch.
COUNT_CHOICE = re.compile(r"(?:===?|!==?)\s*1\s*\)?\s*\?\s*[^;\n]*?(?:\"|\')[^\"'\n]*[A-Za-z]")
# Lines that speak to the log or name a resource, not to a person.
LOGGING = re.compile(r"\bq(?:C?Debug|C?Warning|C?Info|C?Critical|Fatal)\b|console\.(?:log|warn|error)")
# A file chooser's name filter ("Tables (*.csv)") or markup written into a file: not a sentence.
NOT_FOR_READING = re.compile(r"\(\*\.|<!--")
WORD_WITH_SPACE = re.compile(r"[^\W\d_]{2,}\s|\s[^\W\d_]{2,}")
COUNT_ROW = re.compile(r"^%1 ((?:[a-z][\w-]*)(?: [a-z][\w-]*)?)")
LOOKUP_KEY = re.compile(r"(?:\bLoc\.t|\blocalized)\(\s*(?:u8?)?\"(%1 [^\"]*)\"")
# Words after "%1" that make no counted noun ("%1 of %2", "%1 marked paid").
NOT_COUNTED = {"ago", "left", "remaining", "selected", "done", "of", "at", "in", "on", "by", "for", "to", "from",
               "and", "or", "is", "was", "are", "has", "marked", "overdue"}


def strip_comments(text, qml):
    """Blanks // and /* */ comments, keeping lines and the strings in place."""
    out = []
    i = 0
    quote = None
    while i < len(text):
        c = text[i]
        if quote:
            out.append(c)
            if c == "\\" and i + 1 < len(text):
                out.append(text[i + 1])
                i += 2
                continue
            if c == quote or c == "\n":
                quote = None
        elif c == '"' or (qml and c == "'"):
            quote = c
            out.append(c)
        elif text.startswith("//", i):
            end = text.find("\n", i)
            end = len(text) if end < 0 else end
            out.append(" " * (end - i))
            i = end
            continue
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = len(text) if end < 0 else end + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:end]))
            i = end
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


def table_keys(root):
    phrases, counted = set(), set()
    for path in sorted((root / "src/localization/data").glob("*.json")):
        data = json.loads(path.read_text(encoding="utf-8"))
        for table in PHRASE_TABLES:
            phrases.update(data.get(table, {}))
        counted.update(data.get(COUNTED_TABLE, {}))
    return phrases, counted


def joined_literals(line, qml, keys):
    """The literals of a line for people that a `+` joins to something."""
    found = []
    pattern = QML_LITERAL if qml else CPP_LITERAL
    for match in pattern.finditer(line):
        text = next(g for g in match.groups() if g is not None) if qml else match.group(1)
        before, after = line[:match.start()], line[match.end():]
        if not (JOIN_BEFORE.search(before) or JOIN_AFTER.search(after)):
            continue
        if NOT_FOR_READING.search(text):
            continue
        if WORD_WITH_SPACE.search(text) or text in keys:
            found.append(text)
    return found


LOOKUP_CALL = re.compile(r"(?<![\w.])(?:Loc\.t|(?:AppLocalization::)?localized)\(")


def joined_lookups(line, qml):
    """The keys of a line's lookups whose text a `+` joins to something, right at the call."""
    found = []
    pattern = QML_LITERAL if qml else CPP_LITERAL
    for call in LOOKUP_CALL.finditer(line):
        depth, end = 1, call.end()
        while end < len(line) and depth:
            depth += {"(": 1, ")": -1}.get(line[end], 0)
            end += 1
        if depth:
            continue
        before, after = line[:call.start()], line[end:]
        # The closing parentheses count only after a branch of a choice (the call follows `:` or has one after
        # it), not after the calls of a sum's measures (`max(width(Loc.t("Local")), …) + 4`).
        after_choice = JOIN_AFTER_CHOICE.match(after)
        branch = re.search(r":\s*$", before) or (after_choice and after.lstrip().startswith(":"))
        joined = (JOIN_BEFORE.search(before) or JOIN_AFTER.search(after) or JOIN_BEFORE_CHOICE.search(before)
                  or (after_choice and branch))
        if NOT_FOR_READING.search(line) or not joined:
            continue
        literal = pattern.match(line, call.end()) or pattern.search(line[call.end():end])
        if literal:
            text = next(g for g in literal.groups() if g is not None)
            if re.search(r"[^\W\d_]", text):
                found.append(text)
    return found


def counted_row(key, counted):
    match = COUNT_ROW.match(key)
    if not match or key in counted:
        return False
    words = match.group(1).split(" ")
    if words[0] in NOT_COUNTED:
        return False
    # A noun for many: one of the first two words ends as English plurals do ("payments", "entries").
    return any(w.endswith("s") and not w.endswith(("ss", "us", "is")) for w in words)


def known_faults(path):
    lines = Path(path).read_text(encoding="utf-8").split("\n")
    return {line.strip() for line in lines if line.strip() and not line.startswith("#")}


def without_line(fault):
    return re.sub(r"^([^:]+):\d+: ", r"\1: ", fault)


def main():
    args = sys.argv[1:]
    known = None
    if len(args) == 3 and args[1] == "--known":
        known = known_faults(args[2])
        args = args[:1]
    if len(args) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = Path(args[0])
    phrases, counted = table_keys(root)
    faults = []
    read = 0
    sources = []
    for folder in ("src/features", "src/app"):
        base = root / folder
        if base.is_dir():
            sources += sorted(p for p in base.rglob("*") if p.suffix in (".cpp", ".h", ".qml"))
    forms_needed = set()
    for path in sources:
        read += 1
        qml = path.suffix == ".qml"
        relative = path.relative_to(root).as_posix()
        text = strip_comments(path.read_text(encoding="utf-8"), qml)
        lines = text.split("\n")
        for number, line in enumerate(lines, 1):
            if LOGGING.search(line):
                continue
            # A join carried on the next line (`… Loc.t("Collapse"))` then `+ " " + title`) is read with it.
            following = lines[number] if number < len(lines) else ""
            joined_line = line + " " + following.strip() if following.lstrip().startswith("+") else line
            joined = joined_literals(joined_line, qml, phrases)
            joined += [key for key in joined_lookups(joined_line, qml) if key not in joined]
            for literal in joined:
                faults.append(f"{relative}:{number}: \"{literal}\" joined with + to other text")
            if COUNT_CHOICE.search(line):
                faults.append(f"{relative}:{number}: a word chosen by a count of one")
            for match in LOOKUP_KEY.finditer(line):
                if counted_row(match.group(1), counted):
                    forms_needed.add(match.group(1))
                    faults.append(f"{relative}:{number}: \"{match.group(1)}\" counts without plural forms")
    for key in sorted(phrases):
        if key not in forms_needed and counted_row(key, counted):
            faults.append(f"src/localization/data: \"{key}\" counts without plural forms")
    if not read:
        print("no source read below " + str(root), file=sys.stderr)
        return 2
    if known is not None:
        keys = [without_line(fault) for fault in faults]
        for key in sorted(set(keys) & known):
            print("known, not mended yet: " + key)
        faults = [fault for fault, key in zip(faults, keys) if key not in known]
        faults += [f"mended, take it off the list: {key}" for key in sorted(known - set(keys))]
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} text(s) joined from pieces, chosen by a count, or counted without plural forms")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
