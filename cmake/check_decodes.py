#!/usr/bin/env python3
"""Fails when code under <root>/src decodes a picture or a PDF outside the two bounded paths.

    check_decodes.py <source root>

A picture or a PDF from outside the program (a file a person chose, a file in a linked folder, bytes a server
sent) is decoded only by the checked image reader (src/model/images/checked_image_reader.cpp), which checks
what the bytes claim and counts what the decode will hold before any library sees them, or by the bounded
child program (src/platform/render/), which runs with limits on its memory and time. Anything else that
decodes trusts the file: a few dozen bytes can claim gigabytes, a few kilobytes of PDF can draw for hours.

The check finds, in C++ outside those files: QImage::fromData, loadFromData, a load() of a QImage or QPixmap,
a QImageReader made to read (its static questions, such as supportedImageFormats(), are no decode), and any
QPdfDocument (it exists to load and render); in QML: an import of QtQuick.Pdf, and an Image, AnimatedImage or
BorderImage whose source is a file path (a file: URL, a file's path or URL property). Comments and strings of
C++ do not count. Pictures of our own resources (qrc:), of an image provider (image://) and data URLs the
program made from a checked decode are not file paths.
"""

import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from source_text import blanked, line_of, run_check  # noqa: E402

# The files that decode, and why they may.
ALLOWED = {
    # Checks the bytes and the decode's cost, then decodes at most a few at once.
    "src/model/images/checked_image_reader.cpp",
    # The child program: its parent limits its address space, its processor time and its time.
    "src/platform/render/yorvane_render.cpp",
}

FROM_DATA = re.compile(r"\bQ(?:Image|Pixmap)\s*::\s*fromData\s*\(")
LOAD_FROM_DATA = re.compile(r"(?:\.|->)\s*loadFromData\s*\(")
IMAGE_VARIABLE = re.compile(r"\b(?:QImage|QPixmap)\s*[&*]?\s+([A-Za-z_]\w*)\s*[;({=]")
READER = re.compile(r"\bQImageReader\b(?!\s*::)")
PDF_DOCUMENT = re.compile(r"\bQPdfDocument\b")
QML_PDF = re.compile(r"^\s*import\s+QtQuick\.Pdf\b", re.MULTILINE)
IMAGE_DECLARATION = re.compile(r"(?<![\w.])((?:[A-Za-z_]\w*\.)*)(Image|AnimatedImage|BorderImage)\s*\{")
SOURCE_BINDING = re.compile(r"(?<![\w.])source\s*:\s*")
# What a binding names when it hands the Image a file: a file: URL, or a property that holds a file's path.
FILE_SOURCE = re.compile(r"file:|\b\w*(?:[Ff]ile(?:Url|URL|Path|Name)?s?|[Pp]ath|localFile|LocalFile|folder|Folder)\b")





def cpp_faults(relative: str, source: str):
    text = blanked(source)
    where = lambda offset: f"{relative}:{line_of(text, offset)}"
    for match in FROM_DATA.finditer(text):
        yield where(match.start()), "QImage::fromData decodes outside the checked reader"
    for match in LOAD_FROM_DATA.finditer(text):
        yield where(match.start()), "loadFromData decodes outside the checked reader"
    names = {match.group(1) for match in IMAGE_VARIABLE.finditer(text)}
    for name in sorted(names):
        for match in re.finditer(rf"\b{re.escape(name)}\s*(?:\.|->)\s*load\s*\(", text):
            yield where(match.start()), f"{name}.load() decodes a file outside the checked reader"
    for match in READER.finditer(text):
        # The header's own name in an include is no reader.
        line_start = text.rfind("\n", 0, match.start()) + 1
        if text[line_start:match.start()].lstrip().startswith("#"):
            continue
        yield where(match.start()), "a QImageReader reads outside the checked reader"
    for match in PDF_DOCUMENT.finditer(text):
        line_start = text.rfind("\n", 0, match.start()) + 1
        if text[line_start:match.start()].lstrip().startswith("#"):
            continue
        yield where(match.start()), "QPdfDocument loads and renders outside the bounded child program"


def own_body_end(text: str, opening: int) -> int:
    depth, i = 1, opening
    while i < len(text) and depth:
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
        i += 1
    return i


def binding_end(text: str, start: int) -> int:
    """Where the binding that begins at `start` ends: its line, or its braces or brackets when it opens some."""
    depth, i = 0, start
    while i < len(text):
        c = text[i]
        if c in "({[":
            depth += 1
        elif c in ")}]":
            if depth == 0:
                return i
            depth -= 1
        elif c in "\n;" and depth == 0:
            # A binding continued on the next line by an operator stays one binding.
            rest = text[i + 1:].lstrip(" \t")
            if c == "\n" and rest[:1] in ("?", ":", "+", "&", "|"):
                i += 1
                continue
            return i
        i += 1
    return i


def qml_faults(relative: str, source: str):
    text = blanked(source)
    for match in QML_PDF.finditer(source):
        yield f"{relative}:{line_of(source, match.start())}", "QtQuick.Pdf loads and renders outside the bounded child program"
    for match in IMAGE_DECLARATION.finditer(text):
        qualifier = match.group(1)
        if qualifier and not qualifier[:-1].isidentifier():
            continue
        opening = match.end()
        end = own_body_end(text, opening)
        depth, i = 0, opening
        while i < end:
            c = text[i]
            if c == "{":
                depth += 1
            elif c == "}":
                depth -= 1
            elif depth == 0:
                binding = SOURCE_BINDING.match(text, i)
                if binding and (i == opening or not (text[i - 1].isalnum() or text[i - 1] in "._")):
                    stop = binding_end(text, binding.end())
                    # The binding as written, strings included: a file: URL is in a string.
                    written = source[binding.end():stop]
                    if FILE_SOURCE.search(written):
                        yield (f"{relative}:{line_of(text, i)}",
                               f"{match.group(2)} reads a file as its source ({written.strip()[:60]}) outside the checked reader")
                    i = stop
                    continue
            i += 1


def faults_in(root: Path):
    src = root / "src"
    found = []
    for path in sorted(p for p in src.rglob("*") if p.is_file() and p.suffix in (".h", ".cpp", ".qml")):
        relative = path.relative_to(root).as_posix()
        if relative in ALLOWED:
            continue
        source = path.read_text(encoding="utf-8", errors="replace")
        faults = qml_faults(relative, source) if path.suffix == ".qml" else cpp_faults(relative, source)
        # One word a line for each kind: a type named twice on a line is one decode.
        found += list(dict.fromkeys(faults))
    for where, what in sorted(found, key=lambda f: (f[0].split(":")[0], int(f[0].split(":")[1]), f[1])):
        yield f"{where}: {what}"


def main() -> int:
    return run_check("check_decodes", __doc__, faults_in, "{count} decode(s) outside the checked reader and the bounded child program",
                     "every picture and PDF from outside is decoded by the checked reader or the bounded child")


if __name__ == "__main__":
    sys.exit(main())
