#!/usr/bin/env python3
"""Checks that every #include "folder/Header.h" under src/ names a folder its own folder may
include from. Usage: check_includes.py SRC LAYERS, where each line of LAYERS reads
"folder: folder ..." (the folders of the libraries a folder's targets link, its own first)
or "source path" (a source file this build compiles). Headers are checked wherever they lie,
sources only when this build compiles them. A folder with a CMakeLists.txt that this build
leaves out (the web backend in a native build) is skipped, and nothing may include from it
unless linked. Every other folder holding sources must be some target's folder."""
import pathlib
import re
import sys


def main():
    src, layers_file = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    allowed = {}
    compiled = set()
    for line in layers_file.read_text().splitlines():
        if line.startswith("source "):
            compiled.add(line[len("source "):])
            continue
        folder, _, reach = line.partition(":")
        allowed.setdefault(folder.strip(), set()).update(reach.split())
    unbuilt = {d.parent.relative_to(src).as_posix() for d in src.rglob("CMakeLists.txt")}
    unbuilt -= set(allowed)
    folders = sorted(set(allowed) | unbuilt, key=len, reverse=True)

    def owner(path):
        # The deepest target folder holding the path.
        for folder in folders:
            if path == folder or path.startswith(folder + "/"):
                return folder
        return None

    problems = []
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        relative = file.relative_to(src).as_posix()
        if file.suffix == ".cpp" and relative not in compiled:
            continue
        here = owner(file.parent.relative_to(src).as_posix())
        if here in unbuilt:
            continue
        if here is None:
            problems.append(f"{relative}: its folder builds no target")
            continue
        for number, text in enumerate(file.read_text().splitlines(), 1):
            match = include.match(text)
            if not match:
                continue
            header = match.group(1)
            there = owner(header.rpartition("/")[0])
            if there is None:
                problems.append(f"{relative}:{number}: {header} is in no target's folder")
            elif there not in allowed[here]:
                problems.append(f"{relative}:{number}: {here} includes {header} from {there}, "
                                "which it does not link")
    for problem in problems:
        print(problem)
    print(f"{len(problems)} include(s) against the layers")
    return 1 if problems else 0


sys.exit(main())
