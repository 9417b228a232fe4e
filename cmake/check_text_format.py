#!/usr/bin/env python3
"""Fails when a QML file under <root>/src draws text that could be read as markup.

    check_text_format.py <source root>

A Text or a Label of Qt Quick guesses whether its text is HTML (AutoText): a task title, a file name or a
calendar event someone else wrote would then be styled, and an image it names fetched from the network. So
every object declared as Text or Label (also qualified, `T.Label`, and as a property's value, `contentItem:
Text {`) sets textFormat itself; YText and the components made on it inherit Text.PlainText. TextEdit,
TextArea and the fields draw plain text unless told otherwise. Rich or styled text (RichText, StyledText,
MarkdownText, AutoText) is allowed only in the files of RICH_TEXT, which build their HTML from escaped parts.

Qt's own controls draw text for us too: the tooltip of every `ToolTip.text` and the placeholder of a field.
Basic's guess at markup like a Text left alone, so the application's style (STYLE) has its own ToolTip,
TextField and TextArea, which draw their text plain. The check fails when one of them is missing, is Basic's
own, or draws its text without the plain format; when a view declares a ToolTip, TextField or TextArea that
is not the style's (Basic's, or any style Qt picks); and when a tip's contentItem is not plain text.
"""

import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from source_text import blanked, run_check  # noqa: E402

# The files that may show rich text, and why it is safe there.
RICH_TEXT = {
    # Markdown made HTML by the notes presentation: raw HTML in it is read as text, images become their alt
    # text and the document loads no resource.
    "src/features/notes/qml/MarkdownText.qml",
}

GUESSING_TYPES = {"Text", "Label", "PlaceholderText"}

# The application's style and the controls of it that draw text which Qt's would read as markup.
STYLE = "src/ui/style"
STYLE_MODULE = "Yorvane.Style"
PLAIN_CONTROLS = ("TextArea", "TextField", "ToolTip")
# Modules whose ToolTip, TextField and TextArea are Qt's own: a named style, or whichever one Qt picks.
QT_CONTROLS = re.compile(r"QtQuick\.Controls(\.\w+)?$")
IMPORT = re.compile(r"^\s*import\s+([\w.]+)(?:\s+[\d.]+)?(?:\s+as\s+(\w+))?", re.MULTILINE)
CONTENT_ITEM = re.compile(r"(?<![\w.])contentItem\s*:\s*((?:[A-Za-z_]\w*\.)*)([A-Z]\w*)\s*\{")
# An object declaration: an optional property or inline component name before it, a type, its opening brace.
DECLARATION = re.compile(r"(?<![\w.])((?:[A-Za-z_]\w*\.)*)([A-Z]\w*)\s*\{")
TEXT_FORMAT = re.compile(r"(?<![\w.])textFormat\s*[:=](?!=)\s*([\w.]*)")
RICH_FORMATS = {"RichText", "StyledText", "MarkdownText", "AutoText"}




def own_body(text: str, opening: int, offsets: list | None = None) -> str:
    """The properties of the object whose brace ends at `opening`, at depth one: not those of its children.
    `offsets`, when given, gets the place in `text` of each character kept."""
    depth, own, i = 1, [], opening
    while i < len(text) and depth:
        c = text[i]
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
        if depth == 1 or (depth == 2 and c == "{"):
            own.append(c)
            if offsets is not None:
                offsets.append(i)
        i += 1
    return "".join(own)


def plain_format(body: str) -> bool:
    return any(m.group(1).rsplit(".", 1)[-1] == "PlainText" for m in TEXT_FORMAT.finditer(body))


def imports_of(source: str):
    """The modules imported without a name, and those imported under one, by name."""
    bare, named = [], {}
    for match in IMPORT.finditer(source):
        if match.group(2):
            named[match.group(2)] = match.group(1)
        else:
            bare.append(match.group(1))
    return bare, named


def qt_controls(module: str) -> bool:
    return bool(QT_CONTROLS.match(module)) and not module.endswith(".impl")


def control_faults(relative: str, text: str, source: str, line_of):
    """Tips and fields of a view that are not the style's, and tips whose content is not plain text."""
    bare, named = imports_of(source)
    for match in DECLARATION.finditer(text):
        kind = match.group(2)
        if kind not in PLAIN_CONTROLS:
            continue
        qualifier = match.group(1)[:-1]
        line = line_of(match.start(2))
        if qualifier:
            module = named.get(qualifier, "")
            theirs = qt_controls(module)
        else:
            theirs = STYLE_MODULE not in bare and any(qt_controls(module) for module in bare)
        if theirs:
            yield line, (f"{relative}:{line}: {match.group(1)}{kind} is Qt's own, which reads markup in its "
                         f"{'text' if kind == 'ToolTip' else 'placeholder'}; import {STYLE_MODULE} for the "
                         f"application's plain one")
        elif not qualifier and STYLE_MODULE in bare and sum(qt_controls(m) for m in bare):
            yield line, (f"{relative}:{line}: {kind} could be Qt's own or {STYLE_MODULE}'s: import only "
                         f"{STYLE_MODULE}, which brings Basic's other controls")
        if kind != "ToolTip":
            continue
        offsets = []
        content = CONTENT_ITEM.search(own_body(text, match.end(), offsets))
        if not content:
            continue
        plain = content.group(2) == "YText" or (content.group(2) in GUESSING_TYPES
                                                and plain_format(own_body(text, offsets[content.end() - 1] + 1)))
        if not plain:
            yield line, (f"{relative}:{line}: ToolTip's contentItem {content.group(1)}{content.group(2)} is not "
                         f"plain text; leave the style's or use YText")


def style_faults(relative: str, text: str, source: str, line_of):
    """The style's own tip and fields: made on the templates, their text drawn plain."""
    kind = relative.rsplit("/", 1)[-1][:-len(".qml")]
    bare, named = imports_of(source)
    root = DECLARATION.search(text)
    if not root:
        yield 1, f"{relative}:1: the style's {kind} declares no control"
        return
    line = line_of(root.start(2))
    qualifier = root.group(1)[:-1]
    module = named.get(qualifier, "") if qualifier else next((m for m in bare if qt_controls(m)), "")
    if root.group(2) != kind or module != "QtQuick.Templates":
        yield line, (f"{relative}:{line}: the style's {kind} is {root.group(1)}{root.group(2)}"
                     f"{' of ' + module if module else ''}, not QtQuick.Templates' {kind}: Basic's own reads markup")
    drawn = "text" if kind == "ToolTip" else "placeholderText"
    for match in DECLARATION.finditer(text):
        body = own_body(text, match.end())
        if match.group(2) in GUESSING_TYPES and re.search(rf"\btext\s*:\s*\w+\.{drawn}\b", body) \
                and plain_format(body):
            return
    yield line, (f"{relative}:{line}: the style's {kind} draws its {drawn} with no Text set to "
                 f"textFormat: Text.PlainText")


def faults_in_file(relative: str, source: str):
    text = blanked(source)

    def line_of(offset: int) -> int:
        return text.count("\n", 0, offset) + 1

    for match in DECLARATION.finditer(text):
        if match.group(2) not in GUESSING_TYPES:
            continue
        if not TEXT_FORMAT.search(own_body(text, match.end())):
            kind = match.group(1) + match.group(2)
            yield line_of(match.start(2)), (f"{relative}:{line_of(match.start(2))}: {kind} sets no textFormat and would read markup in "
                   f"its text; set textFormat: Text.PlainText or use YText")

    if relative.startswith(STYLE + "/"):
        if relative[len(STYLE) + 1:-len(".qml")] in PLAIN_CONTROLS:
            yield from style_faults(relative, text, source, line_of)
    else:
        yield from control_faults(relative, text, source, line_of)

    if relative in RICH_TEXT:
        return
    for match in TEXT_FORMAT.finditer(text):
        value = match.group(1).rsplit(".", 1)[-1]
        if value in RICH_FORMATS:
            yield line_of(match.start()), (f"{relative}:{line_of(match.start())}: textFormat {value} outside the files that build "
                   f"their HTML from escaped parts (cmake/check_text_format.py)")


def faults_in(root: Path):
    found = []
    for path in sorted((root / "src").rglob("*.qml")):
        relative = path.relative_to(root).as_posix()
        found += [(relative, line, fault) for line, fault in
                  faults_in_file(relative, path.read_text(encoding="utf-8", errors="replace"))]
    for kind in PLAIN_CONTROLS:
        relative = f"{STYLE}/{kind}.qml"
        if not (root / relative).is_file():
            found.append((relative, 0, f"{relative}: the style has no {kind}, and Basic's reads markup"))
    yield from (fault for _, _, fault in sorted(found, key=lambda entry: (entry[0], entry[1])))


def main() -> int:
    return run_check("check_text_format", __doc__, faults_in, "{count} text item(s) or control(s) that could read markup",
                     "every text item draws its text as it stands")


if __name__ == "__main__":
    sys.exit(main())
