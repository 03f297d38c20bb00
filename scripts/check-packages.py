#!/usr/bin/env python3
"""Checks that scripts/bootstrap.sh installs what the configure step needs, so that a fresh Debian 12 machine
configures, builds and tests after it. Two sides are compared with the rows of scripts/packages.txt:
- the CMake files: every find_package, pkg_check_modules and find_program name must be named by a row, and every
  name a row gives must still be looked for;
- with a configured build folder, what the configure step found there (CMakeCache.txt): each found file or
  folder that a Debian package owns must come from a package that bootstrap installs or that one of those
  depends on. What no package owns (a tool of the user's own in the PATH) is named in a note and not judged.
--without PACKAGE checks as if the package had no row, to see what needs it.
Usage: check-packages.py [--root <project>] [--build <build folder>] [--without PACKAGE]..."""
import argparse
import os
import re
import subprocess
import sys

FINDERS = [
    re.compile(r"\bfind_package\(\s*([A-Za-z0-9_.+-]+)", re.IGNORECASE),
    re.compile(r"\bpkg_check_modules\(\s*\w+(?:\s+(?:REQUIRED|QUIET|IMPORTED_TARGET|GLOBAL|NO_CMAKE_PATH|"
               r"NO_CMAKE_ENVIRONMENT_PATH))*\s+([A-Za-z0-9_.+-]+)", re.IGNORECASE),
    re.compile(r"\bfind_program\(\s*\w+\s+(?:NAMES\s+)?([A-Za-z0-9_.+-]+)", re.IGNORECASE),
]
SKIPPED_FOLDERS = {".git", "node_modules"}
# Cache entries whose value is something the configure step found on the machine.
FOUND_ENTRY = re.compile(r"^([A-Za-z0-9_]+):(FILEPATH|PATH|INTERNAL)=(/.+)$")
FOUND_NAME = re.compile(r"(_DIR|_EXECUTABLE|_LIBRARY(_RELEASE)?|_INCLUDE_DIRS?|^CMAKE_[A-Z_]*(COMPILER|LINKER|"
                        r"MAKE_PROGRAM|AR|RANLIB)|_COMMAND)$")


def read_rows(path):
    """(package, names, fuzz only) for each row."""
    rows = []
    with open(path) as file:
        for line in file:
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            fuzz = words[0] == "fuzz"
            if fuzz:
                words = words[1:]
            names = [] if words[1:] == ["-"] else words[1:]
            rows.append((words[0], names, fuzz))
    return rows


def cmake_files(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = [name for name in subfolders
                         if name not in SKIPPED_FOLDERS and not name.startswith("build")]
        for name in files:
            if name == "CMakeLists.txt" or name.endswith(".cmake"):
                yield os.path.join(folder, name)


def looked_for(root):
    """Each name the CMake files look for, with the first file that does."""
    names = {}
    for path in sorted(cmake_files(root)):
        with open(path) as file:
            text = "\n".join(line.split("#", 1)[0] for line in file)
        for finder in FINDERS:
            for match in finder.finditer(text):
                names.setdefault(match.group(1), os.path.relpath(path, root))
    return names


def dpkg(*args):
    result = subprocess.run(["dpkg-query", *args], capture_output=True, text=True, check=False)
    return result.stdout if result.returncode == 0 else ""


def owners(path):
    """The installed packages that own the path, none when no package does."""
    # A link of the alternatives system is nobody's: then the file it leads to is.
    for candidate in (path, os.path.realpath(path)):
        packages = set()
        for line in dpkg("-S", candidate).splitlines():
            if ": " in line:
                packages.update(name.split(":")[0].strip() for name in line.split(": ", 1)[0].split(","))
        if packages:
            return packages
    return set()


def installed_packages():
    """Each installed package (and each name one provides) with the names its installation depends on."""
    depends = {}
    listing = dpkg("-W", "-f=${Package}\t${Status}\t${Depends}, ${Pre-Depends}\t${Provides}\n")
    for line in listing.splitlines():
        package, status, needs, provides = (line.split("\t") + ["", "", ""])[:4]
        if not status.endswith("installed"):
            continue
        names = [alternative.strip().split(" ")[0].split(":")[0]
                 for clause in needs.split(",") for alternative in clause.split("|")]
        depends.setdefault(package, set()).update(name for name in names if name)
        for provided in provides.split(","):
            name = provided.strip().split(" ")[0]
            if name:
                depends.setdefault(name, set()).add(package)
    return depends


def installed_closure(packages):
    """The packages and, transitively, the installed packages they depend on: what installing them brings."""
    depends = installed_packages()
    seen = set()
    pending = list(packages)
    while pending:
        package = pending.pop()
        if package in seen:
            continue
        seen.add(package)
        pending.extend(name for name in depends.get(package, ()) if name in depends and name not in seen)
    return seen


def found_paths(build):
    cache = os.path.join(build, "CMakeCache.txt")
    if not os.path.exists(cache):
        return {}
    entries = {}
    with open(cache) as file:
        for line in file:
            match = FOUND_ENTRY.match(line.strip())
            if match:
                entries[match.group(1)] = match.group(3)
    # The project's own folders are not found, they are given.
    own = [entries[name] for name in ("CMAKE_CACHEFILE_DIR", "CMAKE_HOME_DIRECTORY") if name in entries]
    found = {}
    for name, value in entries.items():
        if not FOUND_NAME.search(name):
            continue
        for path in value.split(";"):
            if os.path.exists(path) and not any(path == folder or path.startswith(folder + "/") for folder in own):
                found[name] = path
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--build")
    parser.add_argument("--without", action="append", default=[])
    arguments = parser.parse_args()
    root = os.path.abspath(arguments.root)
    rows = [row for row in read_rows(os.path.join(root, "scripts", "packages.txt"))
            if row[0] not in arguments.without]
    problems = []

    named = {name: package for package, names, _ in rows for name in names}
    wanted = looked_for(root)
    for name, path in sorted(wanted.items()):
        if name not in named:
            problems.append(f"{path} looks for {name}, which no row of scripts/packages.txt installs")
    for name, package in sorted(named.items()):
        if name not in wanted:
            problems.append(f"scripts/packages.txt: {package} is installed for {name}, which no CMake file looks for")

    if arguments.build:
        installed = installed_closure([package for package, _, fuzz in rows if not fuzz])
        for entry, path in sorted(found_paths(arguments.build).items()):
            packages = owners(path)
            if not packages:
                print(f"check-packages: note: {entry} = {path} comes from no Debian package")
            elif not packages & installed:
                problems.append(f"the configure step found {entry} = {path} (package {', '.join(sorted(packages))}), "
                                "which bootstrap.sh does not install")

    for problem in problems:
        print(f"check-packages: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
