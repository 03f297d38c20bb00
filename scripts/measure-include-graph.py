#!/usr/bin/env python3
"""Measures the coupling of the tree: the largest circle of units (a strongly connected component of the unit
graph, where X.h and X.cpp are one unit), the unit edges that go up the layers (all of them and those inside
the circle, and the headers that receive most of them), and for each header named with --header its direct includers, the source files that include
it at any depth and the lines that `g++ -E` gives for a file that includes only it.
Usage: measure-include-graph.py [--root <project>] [--header <path>]..."""
import argparse
import collections
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import include_graph  # noqa: E402


def preprocessed_lines(root, header):
    with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as source:
        source.write(f'#include "{header}"\n')
    try:
        result = subprocess.run(["g++", "-std=c++20", "-E", "-I", root, source.name], capture_output=True, text=True)
    finally:
        os.unlink(source.name)
    return len(result.stdout.splitlines()) if result.returncode == 0 else None


def includers(files, edges, header):
    """(direct includers, source files that include the header at any depth)."""
    included_by = collections.defaultdict(set)
    for path, _, target in edges:
        included_by[target].add(path)
    seen, work = set(), [header]
    while work:
        for path in included_by[work.pop()]:
            if path not in seen:
                seen.add(path)
                work.append(path)
    return len(included_by[header]), sum(1 for path in seen if path.endswith(".cpp"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--header", action="append", default=[])
    args = parser.parse_args()
    files, edges, graph = include_graph.read_tree(args.root)
    units = sorted({include_graph.unit_of(path) for path in files})
    components = include_graph.strongly_connected(units, graph)
    largest = set(components[0])
    members = [path for path in files if include_graph.unit_of(path) in largest]
    by_folder = collections.Counter(include_graph.folder_of(unit) for unit in largest)
    print(f"units {len(units)}, unit edges {len(graph)}")
    print(f"largest circle: {len(largest)} units, {sum(p.endswith('.h') for p in members)} headers, "
          f"{sum(p.endswith('.cpp') for p in members)} .cpp")
    print("  by folder: " + ", ".join(f"{folder} {count}" for folder, count in by_folder.most_common()))
    rising = include_graph.upward(graph)
    inside = [edge for edge in rising if edge[0] in largest and edge[1] in largest]
    print(f"upward unit edges: {len(rising)}, {len(inside)} of them inside the largest circle")
    receivers = collections.Counter(destination for _, destination, _ in rising)
    for destination, count in receivers.most_common(8):
        print(f"  {count:3} to {destination}")
    for header in args.header:
        direct, transitive = includers(files, edges, header)
        lines = preprocessed_lines(args.root, header)
        print(f"{header}: {direct} direct includers, {transitive} .cpp at any depth, {lines} preprocessed lines")


if __name__ == "__main__":
    main()
