#!/usr/bin/env python3
"""Fails when a QML file under <root>/src draws text that could be read as markup.

    check_text_format.py <source root>

A Text or a Label of Qt Quick guesses whether its text is HTML (AutoText): a task title, a file name or a
calendar event someone else wrote would then be styled, and an image it names fetched from the network. So
every object declared as Text or Label (also qualified, `T.Label`, and as a property's value, `contentItem:
Text {`) sets textFormat itself; YText and the components made on it inherit Text.PlainText. TextEdit,
TextArea and the fields draw plain text unless told otherwise. Rich or styled text (RichText, StyledText,
MarkdownText, AutoText) is allowed only in the files of RICH_TEXT, which build their HTML from escaped parts.
"""

import re
import sys
from pathlib import Path

# The files that may show rich text, and why it is safe there.
RICH_TEXT = {
    # Markdown made HTML by the notes presentation: raw HTML in it is read as text, images become their alt
    # text and the document loads no resource.
    "src/features/notes/qml/MarkdownText.qml",
}

GUESSING_TYPES = {"Text", "Label"}
# An object declaration: an optional property or inline component name before it, a type, its opening brace.
DECLARATION = re.compile(r"(?<![\w.])((?:[A-Za-z_]\w*\.)*)([A-Z]\w*)\s*\{")
TEXT_FORMAT = re.compile(r"(?<![\w.])textFormat\s*[:=](?!=)\s*([\w.]*)")
RICH_FORMATS = {"RichText", "StyledText", "MarkdownText", "AutoText"}


def blanked(source: str) -> str:
    """The source with comments and string literals replaced by spaces, line breaks kept."""
    out = []
    i, n = 0, len(source)
    while i < n:
        c = source[i]
        if source.startswith("//", i):
            end = source.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("".join(ch if ch == "\n" else " " for ch in source[i:end]))
            i = end
        elif c in "\"'`":
            j = i + 1
            while j < n and source[j] != c:
                j += 2 if source[j] == "\\" else 1
            end = min(j + 1, n)
            out.append(c + "".join(ch if ch == "\n" else " " for ch in source[i + 1:end - 1]) + c)
            i = end
        else:
            out.append(c)
            i += 1
    return "".join(out)


def faults_in_file(relative: str, source: str):
    text = blanked(source)

    def line_of(offset: int) -> int:
        return text.count("\n", 0, offset) + 1

    for match in DECLARATION.finditer(text):
        if match.group(2) not in GUESSING_TYPES:
            continue
        # The object's own body: its properties at depth one, not those of the objects inside it.
        depth, own, i = 1, [], match.end()
        while i < len(text) and depth:
            c = text[i]
            if c == "{":
                depth += 1
            elif c == "}":
                depth -= 1
            elif depth == 1:
                own.append(c)
            i += 1
        if not TEXT_FORMAT.search("".join(own)):
            kind = match.group(1) + match.group(2)
            yield line_of(match.start(2)), (f"{relative}:{line_of(match.start(2))}: {kind} sets no textFormat and would read markup in "
                   f"its text; set textFormat: Text.PlainText or use YText")

    if relative in RICH_TEXT:
        return
    for match in TEXT_FORMAT.finditer(text):
        value = match.group(1).rsplit(".", 1)[-1]
        if value in RICH_FORMATS:
            yield line_of(match.start()), (f"{relative}:{line_of(match.start())}: textFormat {value} outside the files that build "
                   f"their HTML from escaped parts (cmake/check_text_format.py)")


def faults_in(root: Path):
    for path in sorted((root / "src").rglob("*.qml")):
        relative = path.relative_to(root).as_posix()
        found = faults_in_file(relative, path.read_text(encoding="utf-8", errors="replace"))
        yield from (fault for _, fault in sorted(found, key=lambda pair: pair[0]))


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = Path(sys.argv[1])
    if not (root / "src").is_dir():
        print(f"check_text_format: no folder {root / 'src'}", file=sys.stderr)
        return 2
    faults = list(faults_in(root))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} text item(s) that could read markup")
        return 1
    print("every text item draws its text as it stands")
    return 0


if __name__ == "__main__":
    sys.exit(main())
