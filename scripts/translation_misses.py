#!/usr/bin/env python3
"""Lists the fixed texts the code hands to the lookup that have no row in a language.

    scripts/translation_misses.py [--root DIR] [--language CODE ...] [--summary]

Reads the literal keys of `Loc.t("…")` and `Loc.count(n, "…", "…")` in QML and of `localized(u"…"_s, …)`,
`localizedInContext(u"…"_s, u"…"_s, …)` and `localizedCount(n, u"…"_s, u"…"_s, …)` in C++ below <root>/src (and of a file's
one-line shorthand for `localized`), the literal texts QML hands to the display
properties of its components (`title: "Currency"`, which the component looks up), and the tables of
<root>/src/localization/data/<code>.json. A key has a row in a language when one of its phrase tables holds
it, or, for a counted text, when its counted-texts table holds the form for many. A single word of the word
table counts only as the whole text; a few names (NAMES) need none. Prints, per language, each missing key and
the first file asking for it; with --summary only the number of missing keys per language. Exits 1 when
anything is missing, 2 when the sources hand the lookup no literal text at all (a reader gone blind).
"""

import argparse
import json
import re
import sys
from pathlib import Path

PHRASE_TABLES = ["projectMembershipTranslations", "targetedTranslations", "translations", "commonTranslations",
                 "supplementalTranslations"]
WORD_TABLE = "tokenTranslations"
COUNTED_TABLE = "pluralTranslations"
LANGUAGES = ["fr", "it", "de", "es", "ja", "zh", "pl", "sv", "ru", "pt", "ko", "tr"]

_STRING = r'"((?:\\.|[^"\\])*)"'
_PREFIX = r'(?:u8?|QStringLiteral\(|QString::fromUtf8\()?'
QML_CALL = re.compile(r"""\bLoc\.t\(\s*(["'])((?:\\.|(?!\1).)*)\1\s*\)""")
_QML_STRING = r"""(["'])((?:\\.|(?!\{0}).)*)\{0}"""
QML_COUNTED = re.compile(r"\bLoc\.count\([^,()]*(?:\([^()]*\))?[^,()]*,\s*" + _QML_STRING.format(1) + r"\s*,\s*"
                         + _QML_STRING.format(3))
CPP_CALL = re.compile(r"\blocalized\(\s*" + _PREFIX + _STRING)
# A word looked up in a context of its own ("weather", "Clear") has the row "weather|Clear".
CPP_IN_CONTEXT = re.compile(r"\blocalizedInContext\(\s*" + _PREFIX + _STRING + r"(?:_s|\))?\s*,\s*" + _PREFIX + _STRING)
CPP_COUNTED = re.compile(r"\blocalizedCount\([^,()]*(?:\([^()]*\))?[^,()]*,\s*" + _PREFIX + _STRING
                         + r"(?:_s|\))?\s*,\s*" + _PREFIX + _STRING)
# A display property set to a literal text: at the start of a line or after "{" or ";".
QML_PROPERTY = re.compile(r"(?:^|[{;])[ \t]*(?:title|subtitle|text|label|placeholderText|helpText|detail|message|"
                          r"description|caption|emptyTitle|emptyMessage|ToolTip\.text|Accessible\.name|"
                          r"Accessible\.description)[ \t]*:[ \t]*" + _STRING + r"[ \t]*(?=$|[;}])", re.M)
# A local shorthand for the lookup (`auto tr = [&](const QString& text) { return AppLocalization::localized(text, …); };`,
# or a function of that one line):
# the literal texts handed to it are looked up too.
CPP_SHORTHAND = re.compile(r"\b(?:auto\s+(\w+)\s*=\s*\[[^\]]*\]|QString\s+(\w+))\s*\(\s*const\s+QString\s*&\s*(\w+)\s*"
                           r"(?:,\s*const\s+QString\s*&\s*\w+\s*)?\)\s*\{\s*return\s+(?:AppLocalization::)?localized\(\s*\3\s*,")
LETTER = re.compile(r"[^\W\d_]")
ESCAPE = re.compile(r"\\(.)")


UNICODE_ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})")
# Names, shown the same in every language.
NAMES = {"Yorvane", "TradingView", ".md", "name@company.com"}


def unescape(text):
    text = UNICODE_ESCAPE.sub(lambda match: chr(int(match.group(1), 16)), text)
    return ESCAPE.sub(r"\1", text.replace("\\n", "\n"))


def requested_keys(root):
    """{key: first file} for plain texts and {form for many: first file} for counted texts."""
    plain, counted = {}, {}
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".qml", ".cpp", ".h") or not path.is_file():
            continue
        source = path.read_text(encoding="utf-8")
        where = str(path.relative_to(root))
        if path.suffix == ".qml":
            for match in QML_CALL.finditer(source):
                plain.setdefault(unescape(match.group(2)), where)
            for match in QML_COUNTED.finditer(source):
                counted.setdefault(unescape(match.group(4)), where)
            for match in QML_PROPERTY.finditer(source):
                text = unescape(match.group(1))
                if LETTER.search(text):
                    plain.setdefault(text, where)
            continue
        for match in CPP_CALL.finditer(source):
            plain.setdefault(unescape(match.group(1)), where)
        for match in CPP_IN_CONTEXT.finditer(source):
            plain.setdefault(unescape(match.group(1)) + "|" + unescape(match.group(2)), where)
        for match in CPP_COUNTED.finditer(source):
            counted.setdefault(unescape(match.group(2)), where)
        for name in set(match.group(1) or match.group(2) for match in CPP_SHORTHAND.finditer(source)):
            for match in re.finditer(r"(?<![\w.>:])" + re.escape(name) + r"\(\s*" + _PREFIX + _STRING, source):
                plain.setdefault(unescape(match.group(1)), where)
    return plain, counted


def twice_written(root, language):
    """Keys a table of the language holds more than once: the reader keeps one of them, unseen."""
    found = []

    def pairs(items):
        seen = set()
        for key, _ in items:
            if key in seen:
                found.append(key)
            seen.add(key)
        return dict(items)

    json.loads((root / "src/localization/data" / (language + ".json")).read_text(encoding="utf-8"),
               object_pairs_hook=pairs)
    return sorted(set(found))


def rows(root, language):
    data = json.loads((root / "src/localization/data" / (language + ".json")).read_text(encoding="utf-8"))
    phrases = set()
    for table in PHRASE_TABLES:
        phrases.update(data.get(table, {}).keys())
    phrases.update(data.get(WORD_TABLE, {}).keys())
    return phrases, set(data.get(COUNTED_TABLE, {}).keys())


def missing(root, language, plain, counted):
    phrases, counted_rows = rows(root, language)
    # A text without a letter ("0.00", "—") reads the same in every language.
    out = {key: where for key, where in plain.items()
           if key not in phrases and key not in NAMES and LETTER.search(key)}
    out.update({key: where for key, where in counted.items() if key not in counted_rows and key not in phrases})
    return out


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent)
    parser.add_argument("--language", action="append", choices=LANGUAGES)
    parser.add_argument("--summary", action="store_true")
    args = parser.parse_args(argv)
    plain, counted = requested_keys(args.root)
    if not plain and not counted:
        print(f"no texts handed to the lookup below {args.root / 'src'}", file=sys.stderr)
        return 2
    total = 0
    doubled = 0
    for language in args.language or LANGUAGES:
        misses = missing(args.root, language, plain, counted)
        twice = twice_written(args.root, language)
        total += len(misses)
        doubled += len(twice)
        if args.summary:
            print(f"{language}: {len(misses)} of {len(plain) + len(counted)} without a row, {len(twice)} written twice")
            continue
        for key in sorted(misses):
            print(f"{language}\t{json.dumps(key, ensure_ascii=False)}\t{misses[key]}")
        for key in twice:
            print(f"{language}\t{json.dumps(key, ensure_ascii=False)}\twritten twice in one table")
    if total and not args.summary:
        print(f"{total} text(s) without a row")
    if doubled and not args.summary:
        print(f"{doubled} row(s) written twice")
    return 1 if total or doubled else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
