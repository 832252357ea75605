#!/usr/bin/env python3
"""Checks the include graph against the layers: a folder includes only from itself and from
the folders it is allowed to use, the allowed uses form no cycle, and Qt is included only in
the toolkit's folders. Exits 1 with every offending include listed."""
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
    "catalogue": ["net", "controls"],
    "basket": ["catalogue", "xls"],
    "history": ["basket"],
    "account": ["history"],
    "session": ["account", "info"],
    "mainwindow": ["session"],
    "ui": ["controls", "services", "platform"],
    "ui/windows": ["ui", "mainwindow"],
    "ui/web": ["ui", "info"],
    "app": ["ui/windows", "ui/web"],
    "server": ["protocol"],
}
QT_FOLDERS = {"ui", "ui/windows", "ui/web", "app"}
GENERATED = {"zorvat_config.h"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
QT_HEADER = re.compile(r"^Q[A-Za-z]+$|^Qt[A-Za-z]*/")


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


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    faults = []
    loop = cycle()
    if loop:
        faults.append("the layers use each other in a cycle: " + " -> ".join(loop))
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
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    print(f"layers: {len(LAYERS)} folders, every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
