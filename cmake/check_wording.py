#!/usr/bin/env python3
"""Fails when a fixed text a person reads speaks the developer's language.

    check_wording.py <source root>

Reads the English texts the code below <root>/src hands to the lookup (as scripts/translation_misses.py finds
them) and the English keys of the tables in <root>/src/localization/data, and lists each that names a request ("PATCH /profile": an HTTP method before a path), a "contract",
a "CTA", the "backend" or an "endpoint". A person is told what happens to their data, not how the program asks
for it: the other side is the cloud.
"""

import json
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "scripts"))
import translation_misses  # noqa: E402

DEVELOPER_WORDS = [
    (re.compile(r"\b(?:GET|POST|PUT|PATCH|DELETE|HEAD|OPTIONS)\s+/"), "an HTTP request"),
    (re.compile(r"\bcontracts?\b", re.I), "\"contract\""),
    (re.compile(r"\bCTAs?\b"), "\"CTA\""),
    (re.compile(r"\bbackends?\b", re.I), "\"backend\""),
    (re.compile(r"\bendpoints?\b", re.I), "\"endpoint\""),
]


def main(argv):
    root = Path(argv[0]) if argv else Path(__file__).resolve().parent.parent
    plain, counted = translation_misses.requested_keys(root)
    texts = dict(plain)
    texts.update(counted)
    for table_file in sorted((root / "src/localization/data").glob("*.json")):
        where = str(table_file.relative_to(root))
        for table in json.loads(table_file.read_text(encoding="utf-8")).values():
            for key in table:
                texts.setdefault(key, where)
    if not texts:
        print(f"no texts handed to the lookup below {root / 'src'}", file=sys.stderr)
        return 2
    faults = []
    for text, where in sorted(texts.items()):
        for pattern, name in DEVELOPER_WORDS:
            if pattern.search(text):
                faults.append(f"{where}: {name} in {text!r}")
                break
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} text(s) in developer's words")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
