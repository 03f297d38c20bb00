#!/usr/bin/env python3
"""Checks that every target's sources compile as one unit, as the unity build puts them together in batches:
a file-local name (a constant, a helper, a type in an unnamed namespace) that two files of a target define
collides there. Each target is compiled whole with -fsyntax-only from the build folder's compile_commands.json
(a unity build's units stand for the sources they include). Usage: check-unit-names.py <build folder>."""
import collections
import json
import os
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor


def unit_sources(path):
    """The sources that a generated unity unit includes, in its order."""
    with open(path) as file:
        return [line.split('"')[1] for line in file if line.startswith("#include ")]


def targets(build):
    """The sources of each target of more than one source, and the compile command of one of them: a unit of
    the unity build stands for the sources it includes, a source outside every unit for itself."""
    sources = collections.defaultdict(list)
    commands = {}
    with open(os.path.join(build, "compile_commands.json")) as file:
        for entry in json.load(file):
            output = entry.get("output")
            if not output:
                words = shlex.split(entry["command"])
                output = words[words.index("-o") + 1]
            if ".dir/" not in output:
                continue
            key = output.split(".dir/")[0]
            path = os.path.join(entry["directory"], entry["file"])
            sources[key] += unit_sources(path) if "/Unity/unity_" in path else [path]
            commands[key] = (key.rsplit("/", 1)[-1], entry["command"], entry["directory"])
    return {key: (commands[key], files) for key, files in sources.items() if len(files) > 1}


def syntax_command(command, unit):
    """The compile command with its output, dependency and source arguments replaced by a syntax-only run."""
    args = shlex.split(command)
    kept = []
    skip = False
    for arg in args:
        if skip:
            skip = False
        elif arg in ("-o", "-c", "-MF", "-MT", "-MQ"):
            skip = True
        elif arg not in ("-MD", "-MMD"):
            kept.append(arg)
    return kept + ["-fsyntax-only", unit]


def check(item):
    key, ((target, command, directory), files) = item
    with tempfile.NamedTemporaryFile("w", suffix=".cxx", delete=False) as unit:
        unit.write("".join(f'#include "{f}"\n' for f in files))
    try:
        result = subprocess.run(syntax_command(command, unit.name), cwd=directory, capture_output=True, text=True)
    finally:
        os.unlink(unit.name)
    return target, len(files), result.returncode, result.stderr


def stale_lists(build):
    """The CMakeLists.txt files of the source tree newer than the build folder's compile commands: a source they
    added since the last configure would be missing from the check."""
    with open(os.path.join(build, "CMakeCache.txt")) as cache:
        source = next(line.split("=", 1)[1].strip() for line in cache if line.startswith("CMAKE_HOME_DIRECTORY:"))
    written = os.path.getmtime(os.path.join(build, "compile_commands.json"))
    stale = []
    for folder, subfolders, files in os.walk(source):
        subfolders[:] = [name for name in subfolders if not name.startswith((".", "build"))]
        if "CMakeLists.txt" in files and os.path.getmtime(os.path.join(folder, "CMakeLists.txt")) > written:
            stale.append(os.path.relpath(os.path.join(folder, "CMakeLists.txt"), source))
    return stale


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    stale = stale_lists(sys.argv[1])
    if stale:
        sys.exit(f"check-unit-names: {', '.join(stale[:3])} changed after the last configure; configure "
                 f"{sys.argv[1]} again (cmake {sys.argv[1]}) so that every source is checked")
    failed = 0
    # As many compilers as the cores this process may run on (a pinned CI run has fewer than the machine), the
    # targets of the most sources first, so that the largest do not start last and leave the other cores idle.
    largest_first = sorted(targets(sys.argv[1]).items(), key=lambda item: (-len(item[1][1]), item[0]))
    with ThreadPoolExecutor(max_workers=len(os.sched_getaffinity(0))) as pool:
        for target, count, code, errors in pool.map(check, largest_first):
            if code != 0:
                failed += 1
                print(f"check-unit-names: {target}: its {count} sources do not compile as one unit:", file=sys.stderr)
                print(errors, file=sys.stderr)
    if failed:
        print(f"check-unit-names: {failed} target(s) repeat a file-local name; give each its own name "
              "or share one definition", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
