"""The include graph of GameClient/ and Platform/, read from the `#include "..."` lines: each name is resolved
from the including file's folder, then from the project root; names that resolve to no file of the tree (engine
and system headers) are left out. A unit is a file without its extension, so that X.h and X.cpp are one unit;
an .inc file is a unit of its own. Shared by check-include-direction.py and measure-include-graph.py."""
import collections
import os
import re

SOURCE_ROOTS = ("GameClient", "Platform")
EXTENSIONS = (".h", ".cpp", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')

# The layers from the bottom up; a folder may include its own layer and those below it. Platform is below
# every GameClient folder and never includes one.
LAYERS = (
    ("Platform",),
    ("Core",),
    ("Table",),
    ("Text",),
    ("Network",),
    ("GameObject", "Action"),
    ("Camera",),
    ("Manager",),
    ("UI",),
    ("Scene", "System", "Console"),
    ("Script",),
)
LAYER_OF = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}


def source_files(root):
    """The project-relative paths of every source file under the source roots, sorted."""
    paths = []
    for top in SOURCE_ROOTS:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith(EXTENSIONS):
                    paths.append(os.path.relpath(os.path.join(folder, name), root))
    return sorted(paths)


def includes(root, files):
    """Each file's includes of other files of the tree: (file, line number, included file)."""
    known = set(files)
    edges = []
    for path in files:
        folder = os.path.dirname(path)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as file:
            for number, line in enumerate(file, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                name = match.group(1)
                for candidate in (os.path.normpath(os.path.join(folder, name)), os.path.normpath(name)):
                    if candidate in known:
                        edges.append((path, number, candidate))
                        break
    return edges


def unit_of(path):
    """X.h and X.cpp are the unit X; an .inc file keeps its extension."""
    stem, extension = os.path.splitext(path)
    return path if extension == ".inc" else stem


def folder_of(unit):
    """The layer folder of a unit: Platform, or the folder right under GameClient/ (all of UI/ is UI)."""
    parts = unit.split("/")
    return parts[0] if parts[0] == "Platform" else (parts[1] if len(parts) > 2 else "GameClient")


def unit_edges(edges):
    """The unit graph: {(from unit, to unit): [(file, line), ...]}, without a unit's edges to itself."""
    graph = collections.defaultdict(list)
    for path, number, target in edges:
        source, destination = unit_of(path), unit_of(target)
        if source != destination:
            graph[(source, destination)].append((path, number))
    return graph


def upward(graph):
    """The unit edges from a lower layer to a higher one (or from a folder outside the layers), sorted."""
    found = []
    for (source, destination), places in graph.items():
        low, high = LAYER_OF.get(folder_of(source)), LAYER_OF.get(folder_of(destination))
        if low is None or high is None or high > low:
            found.append((source, destination, places))
    return sorted(found)


def strongly_connected(nodes, graph):
    """The strongly connected components of the unit graph (iterative Tarjan), largest first."""
    successors = collections.defaultdict(list)
    for source, destination in graph:
        successors[source].append(destination)
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    counter = 0
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(successors[start]))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(successors[child])))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                components.append(sorted(component))
    return sorted(components, key=len, reverse=True)


def read_tree(root):
    """(files, file edges, unit graph) of the tree at root."""
    files = source_files(root)
    edges = includes(root, files)
    return files, edges, unit_edges(edges)
