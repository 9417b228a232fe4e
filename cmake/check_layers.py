#!/usr/bin/env python3
"""Fails when a file under <root>/src includes a header of a layer it must not see.

    check_layers.py <source root>

The order: core <- model <- localization <- ui, and model <- store/wire <- store <- store/csv <-
{store/local, backend} <- store/cloud <- store/hybrid <- session <- features <- app; platform sits above core
and below the stores and the design system's file chooser that use it; weather sees localization and platform and is seen by features and app. Feature code receives a data store (and the sign-in screens the session's
front), so it never sees the stores' own layers or the backend, and no feature sees another; every feature
sees features/kit, what they all share, which sees only the store, the lookup and below. A file belongs to
the longest folder of the table that holds it (src/model/finance/ is model).
A new folder of src/ fails the check until it is placed in the table.

Views follow the same order: a QML `import Yorvane.X` and a `qrc:/…/Yorvane/X/` resource path in any file
count as a use of the folder of module X (src/features/x, else src/x), so a feature that loads another
feature's view by its URL fails as an include would. A view of another feature reaches a feature only from
its host in src/app, as a property; the few QML modules a feature's module declares it depends on are in
QML_MAY_IMPORT.
"""

import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from source_text import run_check  # noqa: E402

# Each folder of src/ and the folders whose headers it may include besides its own.
MAY_INCLUDE = {
    "core": [],
    "platform": ["core", "model"],
    "model": ["core"],
    "localization": ["core", "model"],
    "ui": ["core", "model", "localization", "platform"],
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
    "features/kit": ["core", "model", "localization", "store/wire", "store", "notifications"],
    "features": ["core", "model", "localization", "ui", "store/wire", "store", "session", "platform", "weather",
                 "notifications", "features/kit"],
    "demo": ["core", "model", "localization", "store/wire", "store", "store/csv", "store/local", "backend", "platform"],
}
MAY_INCLUDE["app"] = list(MAY_INCLUDE)

# The other features whose QML module a feature's views import, as its module declares (DEPENDENCIES): All Tasks
# shows the task board and its detail panel, Home the weather card.
QML_MAY_IMPORT = {
    "alltasks": ["tasks"],
    "home": ["weather"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
QML_IMPORT = re.compile(r'^\s*import\s+Yorvane\.([A-Za-z]+)\b')
RESOURCE_PATH = re.compile(r'qrc:/[^"\'\s]*?/Yorvane/([A-Za-z]+)/')
SOURCES = (".h", ".cpp")
VIEWS = (".qml", ".js")


def layer_of(folder: str) -> str | None:
    """The longest folder of the table that holds `folder` (a path relative to src/)."""
    holders = [layer for layer in MAY_INCLUDE if folder == layer or folder.startswith(layer + "/")]
    return max(holders, key=len, default=None)


def feature_of(folder: str) -> str | None:
    parts = folder.split("/")
    return parts[1] if len(parts) > 1 and parts[0] == "features" else None


def module_folder(src: Path, module: str) -> str | None:
    """The folder under src/ of the QML module Yorvane.<module>, if this tree has one."""
    for folder in (f"features/{module.lower()}", module.lower()):
        if (src / folder).is_dir():
            return folder
    return None


def view_faults(src: Path, relative: Path, layer: str, lines):
    """A QML import or a resource path in one file that reaches a module its layer may not see."""
    folder = relative.parent.as_posix()
    own = feature_of(folder)
    subject = f"features/{own}" if own else folder
    for number, line in enumerate(lines, start=1):
        uses = []
        match = QML_IMPORT.match(line)
        if match:
            uses.append(("imports", "Yorvane." + match.group(1), match.group(1)))
        uses += [("loads", found.group(0), found.group(1)) for found in RESOURCE_PATH.finditer(line)]
        for verb, what, module in uses:
            target = module_folder(src, module)
            if target is None:
                continue
            target_layer = layer_of(target)
            where = f"src/{relative}:{number}"
            if target_layer == layer:
                other = feature_of(target)
                if other != own and other not in QML_MAY_IMPORT.get(own, []):
                    yield f"{where}: {subject} {verb} {what} (another feature; its host hands it the view)"
            elif target_layer not in MAY_INCLUDE[layer]:
                yield f"{where}: {layer} {verb} {what} ({target_layer} is not below {layer})"


def faults_in(src: Path):
    tops = {entry.name for entry in src.iterdir() if entry.is_dir()}
    files = sorted(p for p in src.rglob("*") if p.suffix in SOURCES + VIEWS and p.is_file())
    for path in files:
        relative = path.relative_to(src)
        folder = relative.parent.as_posix()
        layer = layer_of(folder)
        if layer is None:
            yield f"src/{relative}: src/{folder} has no place in the layer order (cmake/check_layers.py)"
            continue
        with open(path, encoding="utf-8", errors="replace") as text:
            lines = text.readlines()
        yield from view_faults(src, relative, layer, lines)
        if path.suffix in SOURCES:
            for number, line in enumerate(lines, start=1):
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
    return run_check("check_layers", __doc__, lambda root: faults_in(root / "src"),
                     "{count} include(s), import(s) or resource path(s) against the layer order",
                     "every include, import and resource path follows the layer order")


if __name__ == "__main__":
    sys.exit(main())
