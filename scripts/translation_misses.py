#!/usr/bin/env python3
"""Lists the fixed texts the code hands to the lookup that have no row in a language.

    scripts/translation_misses.py [--root DIR] [--language CODE ...] [--summary]

Reads the literal keys of `Loc.t("…")` and `Loc.count(n, "…", "…")` in QML and of `localized(u"…"_s, …)`,
`localizedInContext(u"…"_s, u"…"_s, …)` and `localizedCount(n, u"…"_s, u"…"_s, …)` in C++ below <root>/src (and of a file's
helpers that hand a parameter to `localized`, such as `fault(u"…"_s)`), the texts C++ keeps as keys for a later lookup
(`lookupKey(u"…"_s)`, or a file's helper that hands a parameter to it), the literal texts QML hands to the display
properties of its components (`title: "Currency"`, which the component looks up), and the tables of
<root>/src/localization/data/<code>.json. A key has a row in a language when one of its phrase tables holds
it, or, for a counted text, when its counted-texts table holds the form for many. A single word of the word
table counts only as the whole text; a few names (NAMES) need none. Prints, per language, each missing key and
the first file asking for it. A text handed over as a choice of literals (`busy ? "Sending" : "Send"`) counts
each of them. With --summary only the number of missing keys per language. Exits 1 when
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
# A counted text kept for a later lookup: `lookupCountedKey(u"%1 file"_s, u"%1 files"_s)`.
CPP_COUNTED_KEY = re.compile(r"\blookupCountedKey\(\s*" + _PREFIX + _STRING + r"(?:_s|\))?\s*,\s*" + _PREFIX + _STRING)
# A display property set to a literal text: at the start of a line or after "{" or ";".
_DISPLAY_PROPERTY = (r"(?:^|[{;])[ \t]*(?:title|subtitle|text|label|placeholderText|helpText|detail|message|"
                     r"description|caption|emptyTitle|emptyMessage|ToolTip\.text|Accessible\.name|"
                     r"Accessible\.description)[ \t]*:[ \t]*")
QML_PROPERTY = re.compile(_DISPLAY_PROPERTY + _STRING + r"[ \t]*(?=$|[;}])", re.M)
# A local shorthand for the lookup (`auto tr = [&](const QString& text) { return AppLocalization::localized(text, …); };`,
# or a function of that one line):
# the literal texts handed to it are looked up too.
CPP_SHORTHAND = re.compile(r"\b(?:auto\s+(\w+)\s*=\s*\[[^\]]*\]|QString\s+(\w+))\s*\(\s*const\s+QString\s*&\s*(\w+)\s*"
                           r"(?:,\s*const\s+QString\s*&\s*\w+\s*)?\)\s*\{\s*return\s+(?:AppLocalization::)?localized\(\s*\3\s*,")
# A display property or a lookup given a choice of literal texts: `label: busy ? "Removing" : "Remove"`,
# `Loc.t(sending ? "Sending" : "Invite")`. The condition holds no text of its own.
_QML_LITERAL = r"""(?:"(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])*')"""
_QML_CHOICE = (r"""[^"'\n;{}?:]+\?\s*""" + _QML_LITERAL + r"\s*:\s*(?:[^\"'\n;{}?:]+\?\s*" + _QML_LITERAL
               + r"\s*:\s*)*" + _QML_LITERAL)
QML_PROPERTY_CHOICE = re.compile(_DISPLAY_PROPERTY + "(" + _QML_CHOICE + r")[ \t]*(?=$|[;}])", re.M)
QML_CALL_CHOICE = re.compile(r"\bLoc\.t\(\s*(" + _QML_CHOICE + r")\s*\)")
QML_LITERAL = re.compile(_QML_LITERAL)
# A C++ literal text, adjacent pieces joined (`u"…" u"…"_s`).
CPP_LITERAL = re.compile(r"(?:" + _PREFIX + _STRING + r"(?:_s|\))?\s*)+")
CPP_PIECE = re.compile(_STRING)
# The lookups whose first argument is a text, and the marker of a text kept as a key for a later lookup.
CPP_TEXT_CALL = re.compile(r"(?<![\w.>:])(?:AppLocalization::)?(localized|lookupKey)\(")
# A function or lambda of the file with a QString parameter: its body decides whether it hands it to the lookup.
CPP_LAMBDA = re.compile(r"\b(\w+)\s*=\s*\[[^\]]*\]\s*\(([^()]*)\)\s*(?:mutable\s*)?(?:->\s*[\w:<>]+\s*)?\{")
CPP_FUNCTION = re.compile(r"\b(\w+)\s*\(([^()]*\bQString\b[^()]*)\)\s*(?:const\s*)?(?:noexcept\s*)?\{")
CPP_PARAMETER = re.compile(r"(\w+)\s*(?:=[^,]*)?$")
LETTER = re.compile(r"[^\W\d_]")
ESCAPE = re.compile(r"\\(.)")


UNICODE_ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})")
# Names, shown the same in every language.
NAMES = {"Yorvane", "TradingView", ".md", "name@company.com"}


def unescape(text):
    text = UNICODE_ESCAPE.sub(lambda match: chr(int(match.group(1), 16)), text)
    return ESCAPE.sub(r"\1", text.replace("\\n", "\n"))


def _closing(source, start, opening, closing):
    """The index just past the bracket closing the one before `start`, or len(source)."""
    depth = 1
    index = start
    quote = None
    while index < len(source) and depth:
        char = source[index]
        if quote:
            if char == "\\":
                index += 1
            elif char == quote:
                quote = None
        elif source.startswith("//", index):
            index = source.find("\n", index)
            if index < 0:
                break
        elif char == '"':
            quote = char
        elif char == opening:
            depth += 1
        elif char == closing:
            depth -= 1
        index += 1
    return index


def _arguments(source, start):
    """The top-level arguments of the call whose "(" ends just before `start`."""
    end = _closing(source, start, "(", ")") - 1
    arguments, depth, piece_start, quote, index = [], 0, start, None, start
    while index < end:
        char = source[index]
        if quote:
            if char == "\\":
                index += 1
            elif char == quote:
                quote = None
        elif char == '"':
            quote = char
        elif char in "([{":
            depth += 1
        elif char in ")]}":
            depth -= 1
        elif char == "," and depth == 0:
            arguments.append(source[piece_start:index])
            piece_start = index + 1
        index += 1
    arguments.append(source[piece_start:end])
    return arguments


def cpp_texts(argument):
    """The literal texts of a C++ argument that is one literal or a choice of literals, else none."""
    texts = []

    def piece(match):
        texts.append("".join(unescape(part) for part in CPP_PIECE.findall(match.group(0))))
        return "@"

    shape = CPP_LITERAL.sub(piece, argument).strip()
    if shape == "@" or re.fullmatch(r"[^@?]*\?\s*@\s*:\s*(?:[^@?]*\?\s*@\s*:\s*)*@", shape):
        return texts
    return []


def cpp_helpers(source):
    """{name: argument index} of the file's functions and lambdas that hand a QString parameter to the lookup or
    keep it as a key for a later one."""
    helpers = {}
    for pattern in (CPP_LAMBDA, CPP_FUNCTION):
        for match in pattern.finditer(source):
            if match.group(1) in ("if", "for", "while", "switch", "return", "localized", "lookupKey"):
                continue
            body = source[match.end():_closing(source, match.end(), "{", "}")]
            for index, parameter in enumerate(match.group(2).split(",")):
                if "QString" not in parameter:
                    continue
                name = CPP_PARAMETER.search(parameter.strip())
                if name and re.search(r"(?<![\w.>:])(?:AppLocalization::)?(?:localized|lookupKey)\(\s*"
                                      + name.group(1) + r"\s*[,)]", body):
                    helpers.setdefault(match.group(1), index)
    return helpers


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
            for pattern in (QML_PROPERTY_CHOICE, QML_CALL_CHOICE):
                for match in pattern.finditer(source):
                    for literal in QML_LITERAL.findall(match.group(1)):
                        text = unescape(literal[1:-1])
                        if LETTER.search(text):
                            plain.setdefault(text, where)
            continue
        for match in CPP_CALL.finditer(source):
            plain.setdefault(unescape(match.group(1)), where)
        for match in CPP_IN_CONTEXT.finditer(source):
            plain.setdefault(unescape(match.group(1)) + "|" + unescape(match.group(2)), where)
        for pattern in (CPP_COUNTED, CPP_COUNTED_KEY):
            for match in pattern.finditer(source):
                counted.setdefault(unescape(match.group(2)), where)
        for name in set(match.group(1) or match.group(2) for match in CPP_SHORTHAND.finditer(source)):
            for match in re.finditer(r"(?<![\w.>:])" + re.escape(name) + r"\(\s*" + _PREFIX + _STRING, source):
                plain.setdefault(unescape(match.group(1)), where)
        for match in CPP_TEXT_CALL.finditer(source):
            for text in cpp_texts(_arguments(source, match.end())[0]):
                plain.setdefault(text, where)
        helpers = cpp_helpers(source) if "localized(" in source or "lookupKey(" in source else {}
        for name, index in helpers.items():
            for match in re.finditer(r"(?<![\w.>:])" + re.escape(name) + r"\(", source):
                arguments = _arguments(source, match.end())
                if index < len(arguments):
                    for text in cpp_texts(arguments[index]):
                        plain.setdefault(text, where)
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
