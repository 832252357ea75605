#!/usr/bin/env python3
"""Checks the include graph and the link lines against the layers: a folder includes and links
only from itself and from the folders it is allowed to use, the allowed uses form no cycle, and
Qt is included and linked only in the toolkit's folders (a test program of a toolkit-free
folder links no Qt either). Exits 1 with every offending include or link listed.

    check_layers.py [--links BUILD/layer_links.txt]

The link lines are those CMake configured (cmake/LayerLinks.cmake writes them); without
--links only the includes are checked."""
import argparse
import pathlib
import re
import sys

# Each folder and the folders it may include from, directly or through one of them.
LAYERS = {
    "base": [],
    "protocol": ["base"],
    "platform": ["base"],
    "services": ["base"],
    "net": ["protocol", "services"],
    "controls": ["protocol"],
    "xls": ["controls", "services", "platform"],
    "info": ["net", "controls", "platform"],
    "catalogue": ["net", "controls", "platform"],
    "basket": ["catalogue", "xls"],
    "history": ["basket"],
    "account": ["history"],
    "session": ["account", "info"],
    "mainwindow": ["session"],
    "ui": ["controls", "services", "platform"],
    "ui/windows": ["ui", "mainwindow"],
    "ui/web": ["ui", "info"],
    "app": ["ui/windows", "ui/web"],
    "server/core": ["protocol"],
    "server/store": ["server/core"],
    "server/documents": ["server/store"],
    "server/methods": ["server/documents"],
    "server/demo": ["server/store"],
    "server/http": ["base"],
    "server/app": ["server/methods", "server/demo", "server/http"],
    "server": ["server/app"],
}
QT_FOLDERS = {"ui", "ui/windows", "ui/web", "app"}
GENERATED = {"zorvat_config.h", "zorvat_version.h"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
QT_HEADER = re.compile(r"^Q[A-Za-z]+$|^Qt[A-Za-z]*/")
QT_LIBRARY = re.compile(r"^Qt[0-9]*::|(^|/)libQt[0-9]")
GENERATOR_EXPRESSION = re.compile(r"^\$<[A-Z_]+:(.*)>$")


def reachable(layer, seen=None):
    seen = set() if seen is None else seen
    for used in LAYERS[layer]:
        if used not in seen:
            seen.add(used)
            reachable(used, seen)
    return seen


def cycle():
    state = {}

    def visit(layer, path):
        state[layer] = "open"
        for used in LAYERS[layer]:
            if state.get(used) == "open":
                return path + [used]
            if used not in state:
                found = visit(used, path + [used])
                if found:
                    return found
        state[layer] = "done"
        return None

    for layer in LAYERS:
        if layer not in state:
            found = visit(layer, [layer])
            if found:
                return found
    return None


def folder_of(path):
    """The deepest layer folder a file or an included path lies in."""
    parts = pathlib.PurePosixPath(path).parts
    for depth in (2, 1):
        name = "/".join(parts[:depth])
        if len(parts) > depth and name in LAYERS:
            return name
    return None


def include_faults(root):
    faults = []
    for layer in LAYERS:
        allowed = reachable(layer) | {layer}
        for source in sorted((root / layer).glob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            relative = source.relative_to(root).as_posix()
            text = source.read_text(encoding="utf-8")
            for kind, included in INCLUDE.findall(text):
                if kind == "<":
                    if QT_HEADER.match(included) and layer not in QT_FOLDERS:
                        faults.append(f"{relative}: includes the toolkit's <{included}>")
                    continue
                if included in GENERATED:
                    continue
                target = folder_of(included)
                if target is None:
                    faults.append(f'{relative}: includes "{included}", which is in no layer')
                elif target not in allowed:
                    faults.append(f'{relative}: includes "{included}" of {target}/, '
                                  f"which {layer}/ may not use")
    return faults


def read_links(text):
    """The targets of a layer_links.txt: name -> (folder of its sources, linked items)."""
    targets = {}
    for line in text.splitlines():
        if not line.strip():
            continue
        name, folder, linked = line.split("\t")
        items = []
        for item in filter(None, linked.split(";")):
            inner = GENERATOR_EXPRESSION.match(item)
            items.append(inner.group(1) if inner else item)
        targets[name] = (folder, items)
    return targets


def link_faults(targets):
    """A library links only the layers its folder may use and Qt only in the toolkit's folders;
    a test program (under tests/) may link any library, but Qt only where its folder may."""
    layer_of = {}
    for name, (folder, _) in targets.items():
        if folder in LAYERS:
            layer_of[name] = folder
    faults = []
    for name, (folder, items) in sorted(targets.items()):
        is_test = folder.startswith("tests/")
        layer = folder_of(folder.removeprefix("tests/") + "/program") if is_test else layer_of.get(name)
        if layer is None:
            continue
        allowed = reachable(layer) | {layer}
        for item in items:
            if QT_LIBRARY.search(item):
                if layer not in QT_FOLDERS:
                    faults.append(f"{name} ({folder}/): links the toolkit's {item}")
            elif not is_test and item in layer_of and layer_of[item] not in allowed:
                faults.append(f"{name} ({folder}/): links {item} of {layer_of[item]}/, "
                              f"which {layer}/ may not use")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--links", type=pathlib.Path,
                        help="the link lines CMake wrote (BUILD/layer_links.txt)")
    arguments = parser.parse_args()
    root = pathlib.Path(__file__).resolve().parent.parent
    faults = []
    loop = cycle()
    if loop:
        faults.append("the layers use each other in a cycle: " + " -> ".join(loop))
    faults += include_faults(root)
    if arguments.links:
        faults += link_faults(read_links(arguments.links.read_text(encoding="utf-8")))
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    checked = "every include and link points down" if arguments.links else "every include points down"
    print(f"layers: {len(LAYERS)} folders, {checked}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
