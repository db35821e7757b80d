#!/usr/bin/env python3
"""Runs qmllint over the QML modules of a build. Usage: lint-qml.py QMLLINT BUILD_FOLDER"""
import json
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

CLASS_NAME = re.compile(r'^        name: "(Skarn::[\w:]+)"\n(?= +accessSemantics)', re.MULTILINE)


def read_base_classes(build):
    """Each class that moc has seen, with its first base class."""
    bases = {}
    for metatypes in (build / "src" / "meta_types").glob("*_metatypes.json"):
        for header in json.loads(metatypes.read_text() or "[]"):
            for type_ in header.get("classes", []):
                for base in type_.get("superClasses", [])[:1]:
                    bases[type_["qualifiedClassName"]] = base["name"]
    return bases


def restore_base_classes(types_files, bases):
    """Qt 6.4 drops a base class that the header names without its namespace, and qmllint then misses its members."""
    described = {name for file in types_files for name in CLASS_NAME.findall(file.read_text())}

    def with_base(match):
        base = bases.get(match[1])
        while f"Skarn::{base}" in bases and f"Skarn::{base}" not in described:
            base = bases[f"Skarn::{base}"]
        base = f"Skarn::{base}" if f"Skarn::{base}" in described else base
        return f'{match[0]}        prototype: "{base}"\n' if base else match[0]

    for file in types_files:
        file.write_text(CLASS_NAME.sub(with_base, re.sub(r" +prototype: .*\n", "", file.read_text())))


def main(qmllint, build):
    sources = sorted((Path(__file__).resolve().parent.parent / "src").rglob("*.qml"))
    with tempfile.TemporaryDirectory() as scratch:
        modules = Path(shutil.copytree(Path(build) / "qml", Path(scratch) / "qml"))
        restore_base_classes(list(modules.rglob("*.qmltypes")), read_base_classes(Path(build)))

        def lint(source):
            copy = next(modules.rglob(source.name))
            result = subprocess.run([qmllint, "-I", modules, copy], capture_output=True, text=True, check=False)
            return result.returncode, (result.stdout + result.stderr).replace(str(copy), str(source))

        with ThreadPoolExecutor(4) as pool:
            results = list(pool.map(lint, sources))
    print("".join(report for _, report in results), end="")
    return any(code for code, _ in results)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
