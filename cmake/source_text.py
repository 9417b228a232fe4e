"""What the source checks of cmake/ share: a source's code with its comments and literals blanked out."""


def blanked(source: str, keep_literals: bool = False) -> str:
    """The source with comments and string and character literals replaced by spaces, line breaks kept, so that
    offsets and line numbers stay those of the file; with `keep_literals`, the comments only. A C++ raw string
    is one literal whatever it holds; a QML template string may span lines, a quoted one ends at its line's end
    at the latest."""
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
            out.append(_spaces(source[i:end]))
            i = end
        elif source.startswith('R"', i) and (i == 0 or not (source[i - 1].isalnum() or source[i - 1] == "_")):
            open_paren = source.find("(", i + 2)
            delimiter = source[i + 2:open_paren] if open_paren >= 0 else ""
            end = source.find(")" + delimiter + '"', open_paren + 1) if open_paren >= 0 else -1
            end = n if end < 0 else end + len(delimiter) + 2
            out.append(source[i:end] if keep_literals else _spaces(source[i:end]))
            i = end
        elif c in "\"'`":
            j = i + 1
            while j < n and source[j] != c and (c == "`" or source[j] != "\n"):
                j += 2 if source[j] == "\\" else 1
            end = min(j + 1, n)
            if keep_literals:
                out.append(source[i:end])
            else:
                out.append(c + _spaces(source[i + 1:end - 1]) + c if end - i >= 2 else c)
            i = end
        else:
            out.append(c)
            i += 1
    return "".join(out)


def line_of(text: str, offset: int) -> int:
    return text.count("\n", 0, offset) + 1


def _spaces(text: str) -> str:
    return "".join(ch if ch == "\n" else " " for ch in text)


def run_check(name: str, usage: str, faults_in, found: str, clean: str) -> int:
    """The command line of a check of <root>/src: prints each fault `faults_in(root)` yields, then `found` (with
    "{count}" for their number) and 1, or `clean` and 0."""
    import sys
    from pathlib import Path

    if len(sys.argv) != 2:
        print(usage, file=sys.stderr)
        return 2
    root = Path(sys.argv[1])
    if not (root / "src").is_dir():
        print(f"{name}: no folder {root / 'src'}", file=sys.stderr)
        return 2
    faults = list(faults_in(root))
    for fault in faults:
        print(fault)
    if faults:
        print(found.format(count=len(faults)))
        return 1
    print(clean)
    return 0
