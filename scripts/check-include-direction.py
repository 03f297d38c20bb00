#!/usr/bin/env python3
"""Checks that the include lines point down the layers: Platform < Core < Table < Text < Network < GameObject, Action <
Camera < Manager < UI < Scene, System, Console < Script (a folder may include its own layer and those below).
X.h and X.cpp count as one unit, so an edge is from unit to unit, whichever of the two files has the include line.
Platform never includes GameClient. The upward edges of today are listed in the allow-list, which may only
shrink: an upward edge that is not listed fails, and so does a listed edge that no longer exists (delete its
line), and so does a line that the list of the commit before did not have (when the repository has that commit;
a tree without history skips this; a file that git sees renamed since that commit keeps its edges under its new
name). --write-allowed rewrites the list from the tree.
Usage: check-include-direction.py [--root <project>] [--allowed <file>] [--write-allowed]"""
import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import include_graph  # noqa: E402

HEADER = """\
# The unit edges that go up the layers today (scripts/check-include-direction.py): "<unit> -> <unit>", where a
# unit is X.h and X.cpp together. The list only shrinks: cut an edge and delete its line; a new upward edge is
# not added here but made to point down (a narrow interface below, or start-up handing the part what it needs).
"""


def read_allowed(path):
    if not os.path.exists(path):
        return set()
    with open(path) as file:
        lines = (line.strip() for line in file)
        return {tuple(part.strip() for part in line.split("->")) for line in lines if line and not line.startswith("#")}


def read_previous_allowed(root, path):
    """The allow-list of the commit before HEAD, or None without git or without that commit."""
    relative = os.path.relpath(path, root).replace(os.sep, "/")
    try:
        shown = subprocess.run(["git", "-C", root, "show", f"HEAD~1:{relative}"], capture_output=True, text=True,
                               check=False)
    except OSError:
        return None
    if shown.returncode != 0:
        return None
    lines = (line.strip() for line in shown.stdout.splitlines())
    renamed = renamed_units(root)
    return {tuple(renamed.get(part.strip(), part.strip()) for part in line.split("->"))
            for line in lines if line and not line.startswith("#")}


def renamed_units(root):
    """The units that moved since the commit before HEAD (git's renames up to the working tree): {old: new}, so
    that a moved file's listed edges are still the same edges, not new lines."""
    shown = subprocess.run(["git", "-C", root, "diff", "--name-status", "--find-renames", "-l0", "HEAD~1", "--"],
                           capture_output=True, text=True, check=False)
    if shown.returncode != 0:
        return {}
    units = {}
    for line in shown.stdout.splitlines():
        fields = line.split("\t")
        if len(fields) == 3 and fields[0].startswith("R"):
            units[include_graph.unit_of(fields[1])] = include_graph.unit_of(fields[2])
    return units


def describe(source, destination, places):
    where = ", ".join(f"{path}:{number}" for path, number in places)
    return (f"{source} ({include_graph.folder_of(source)}) -> {destination} "
            f"({include_graph.folder_of(destination)}), at {where}")


def main():
    root_default = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=root_default)
    parser.add_argument("--allowed", default=None, help="default: scripts/include-direction-allowed.txt")
    parser.add_argument("--write-allowed", action="store_true", help="rewrite the allow-list from the tree")
    args = parser.parse_args()
    allowed_path = args.allowed or os.path.join(args.root, "scripts", "include-direction-allowed.txt")

    _, _, graph = include_graph.read_tree(args.root)
    rising = include_graph.upward(graph)
    outside = [edge for edge in rising if any(include_graph.LAYER_OF.get(include_graph.folder_of(unit)) is None
                                              for unit in edge[:2])]
    platform = [edge for edge in rising if include_graph.folder_of(edge[0]) == "Platform" and edge not in outside]
    listable = [edge for edge in rising if edge not in outside and edge not in platform]

    failures = []
    for edge in outside:
        failures.append("in no layer (add its folder to LAYERS in scripts/include_graph.py): " + describe(*edge))
    for edge in platform:
        failures.append("Platform includes GameClient: " + describe(*edge))

    if args.write_allowed:
        with open(allowed_path, "w") as file:
            file.write(HEADER)
            file.writelines(f"{source} -> {destination}\n" for source, destination, _ in listable)
        print(f"{allowed_path}: {len(listable)} upward edges")
    else:
        allowed = read_allowed(allowed_path)
        present = {(source, destination) for source, destination, _ in listable}
        for source, destination, places in listable:
            if (source, destination) not in allowed:
                failures.append("a new upward edge (make it point down): " + describe(source, destination, places))
        for source, destination in sorted(allowed - present):
            failures.append(f"an allowed edge no longer exists: delete the line '{source} -> {destination}' from "
                            f"{os.path.relpath(allowed_path, args.root)}")
        previous = read_previous_allowed(args.root, allowed_path)
        for source, destination in sorted(allowed - previous if previous is not None else set()):
            failures.append(f"the allow-list grew: '{source} -> {destination}' is not in the list of the commit "
                            f"before; make the edge point down instead of listing it")

    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        print(f"include direction: {len(failures)} failures", file=sys.stderr)
        return 1
    if not args.write_allowed:
        print(f"include direction: {len(listable)} upward edges, all in the allow-list")
    return 0


if __name__ == "__main__":
    sys.exit(main())
