#!/usr/bin/env python3
"""Checks that each source folder includes and imports only itself and the folders below it."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LAYERS = ["app", "screens", "battle", "ar", "presentation", "ui", "net", "net/protocol", "data", "core", "vision",
          "platform", "engine"]
REFERENCE = re.compile(r'^#include "([\w/]+)/\w+\.h"|^import Skarn\.(\w+)')


def layer_of(folder):
    """The most specific layer that holds a folder such as "net/protocol" or "screens/hud"."""
    return max((layer for layer in LAYERS if f"{folder}/".startswith(f"{layer}/")), key=len, default=None)


def allowed_for(path):
    if path.parts[0] == "sandbox":
        return LAYERS[LAYERS.index("net/protocol"):] + [None]
    layer = layer_of(path.parent.relative_to("src").as_posix())
    return LAYERS[LAYERS.index(layer):]


def violations(path):
    allowed = allowed_for(path)
    for number, line in enumerate((ROOT / path).read_text().splitlines(), 1):
        match = REFERENCE.match(line)
        if match and layer_of(match[1] or match[2].lower()) not in allowed:
            yield f"{path}:{number}: reaches upward: {line}"


def main():
    files = [path.relative_to(ROOT) for top in ("src", "sandbox") for path in sorted((ROOT / top).rglob("*"))
             if path.suffix in (".h", ".cpp", ".qml")]
    found = [violation for path in files for violation in violations(path)]
    for violation in found:
        print(violation, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
