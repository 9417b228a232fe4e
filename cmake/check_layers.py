#!/usr/bin/env python3
"""Fails when a file under <root>/src includes a header of a layer it must not see.

    check_layers.py <source root>

The order: core <- model <- localization <- ui, and model <- store/wire <- store <- store/csv <-
{store/local, backend} <- store/cloud <- store/hybrid <- session <- features <- app; platform sits above core
and below the stores that use it; weather sees localization and platform and is seen by features and app. Feature code receives a data store (and the sign-in screens the session's
front), so it never sees the stores' own layers or the backend, and no feature sees another; every feature
sees features/kit, what they all share, which sees only the store and below. A file belongs to
the longest folder of the table that holds it (src/model/finance/ is model).
A new folder of src/ fails the check until it is placed in the table.
"""

import re
import sys
from pathlib import Path

# Each folder of src/ and the folders whose headers it may include besides its own.
MAY_INCLUDE = {
    "core": [],
    "platform": ["core", "model"],
    "model": ["core"],
    "localization": ["core", "model"],
    "ui": ["core", "model", "localization"],
    "store/wire": ["core", "model"],
    "store": ["core", "model", "store/wire"],
    "store/csv": ["core", "model", "store/wire", "store"],
    "store/local": ["core", "model", "store/wire", "store", "store/csv", "platform"],
    "backend": ["core", "model", "store/wire", "store", "platform"],
    "store/cloud": ["core", "model", "store/wire", "store", "backend", "platform"],
    "store/hybrid": ["core", "model", "store/wire", "store", "store/csv", "store/local", "backend", "store/cloud",
                     "platform"],
    "session": ["core", "model", "localization", "store/wire", "store", "store/csv", "store/local", "backend",
                "store/cloud", "store/hybrid", "platform"],
    "weather": ["core", "model", "localization", "platform"],
    "notifications": ["core", "model", "store/wire", "store", "platform"],
    "features/kit": ["core", "model", "store/wire", "store", "notifications"],
    "features": ["core", "model", "localization", "ui", "store/wire", "store", "session", "platform", "weather",
                 "notifications", "features/kit"],
    "demo": ["core", "model", "localization", "store/wire", "store", "store/csv", "store/local", "backend", "platform"],
}
MAY_INCLUDE["app"] = list(MAY_INCLUDE)

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def layer_of(folder: str) -> str | None:
    """The longest folder of the table that holds `folder` (a path relative to src/)."""
    holders = [layer for layer in MAY_INCLUDE if folder == layer or folder.startswith(layer + "/")]
    return max(holders, key=len, default=None)


def feature_of(folder: str) -> str | None:
    parts = folder.split("/")
    return parts[1] if len(parts) > 1 and parts[0] == "features" else None


def faults_in(src: Path):
    tops = {entry.name for entry in src.iterdir() if entry.is_dir()}
    files = sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp") and p.is_file())
    for path in files:
        relative = path.relative_to(src)
        folder = relative.parent.as_posix()
        layer = layer_of(folder)
        if layer is None:
            yield f"src/{relative}: src/{folder} has no place in the layer order (cmake/check_layers.py)"
            continue
        with open(path, encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, start=1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = match.group(1)
                where = f"src/{relative}:{number}"
                if "../" in header:
                    yield f"{where}: {header} climbs out of its folder; include it by its path under src/"
                    continue
                # Only our own headers are checked: a path whose first folder is one of src/.
                if "/" not in header or header.split("/")[0] not in tops:
                    continue
                header_folder = header.rsplit("/", 1)[0]
                header_layer = layer_of(header_folder)
                if header_layer is None:
                    yield f"{where}: {header} is in src/{header_folder}, which has no place in the layer order"
                elif header_layer == layer:
                    if feature_of(header_folder) != feature_of(folder):
                        yield f"{where}: {folder} may not include {header} (another feature)"
                elif header_layer not in MAY_INCLUDE[layer]:
                    yield f"{where}: {layer} may not include {header} ({header_layer} is not below {layer})"


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    src = Path(sys.argv[1]) / "src"
    if not src.is_dir():
        print(f"check_layers: no folder {src}", file=sys.stderr)
        return 2
    faults = list(faults_in(src))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the layer order")
        return 1
    print("every include follows the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
