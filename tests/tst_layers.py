#!/usr/bin/env python3
"""Checks the include structure of the sources against src/layers.txt.

  tst_layers.py [SRC]      check every .h/.cpp below SRC (default: the repository's src/)
  tst_layers.py --self-test
                           check that a small tree with known faults is refused

A file may include headers of its own floor and of the floors below it. Below the shell (the
top floor), a model (a file whose name does not end in "ui") includes no view header
("...ui.h"). Every folder with sources must be named in layers.txt, except resources/,
which stands beside the floors and includes none of them. Exit status 0 when the tree
keeps the rules, else 1 with one line per fault.
"""
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
BESIDE = "resources"


def read_floors(src):
    floors = {}
    order = []
    with open(os.path.join(src, "layers.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            level = len(order)
            order.append(line.split())
            for folder in line.split():
                floors[folder] = level
    return floors, len(order) - 1


def sources(src):
    for dirpath, _, files in os.walk(src):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.join(dirpath, name)


def folder_of(src, path):
    rel = os.path.relpath(path, src)
    return rel.split(os.sep)[0] if os.sep in rel else ""


def is_view(path):
    return os.path.splitext(os.path.basename(path))[0].endswith("ui")


def resolve(src, path, header):
    """The file an include names: beside the including file first, then below src/."""
    beside = os.path.normpath(os.path.join(os.path.dirname(path), header))
    if os.path.exists(beside):
        return beside
    rooted = os.path.normpath(os.path.join(src, header))
    if os.path.exists(rooted):
        return rooted
    return None


def check(src):
    floors, top = read_floors(src)
    faults = []
    for path in sources(src):
        rel = os.path.relpath(path, src)
        folder = folder_of(src, path)
        if folder == BESIDE:
            own = -1
        elif folder in floors:
            own = floors[folder]
        else:
            faults.append(f"{rel}: folder '{folder or '.'}' is not named in layers.txt")
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for header in INCLUDE.findall(text):
            target = resolve(src, path, header)
            if target is None:
                continue  # not one of ours (a generated header, a moc file)
            target_folder = folder_of(src, target)
            target_floor = floors.get(target_folder)
            if target_folder == BESIDE or target_floor is None:
                if target_folder != folder:
                    faults.append(f'{rel}: includes "{header}" from {target_folder or "."}/, '
                                  f"which is outside the floors")
                continue
            if target_floor > own:
                faults.append(f'{rel}: includes "{header}" from {target_folder}/, a floor above '
                              f"{folder}/")
            elif own < top and not is_view(path) and is_view(target):
                faults.append(f'{rel}: a model includes the view header "{header}"')
    return faults


def self_test():
    with tempfile.TemporaryDirectory() as root:
        def write(rel, text=""):
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)

        write("layers.txt", "# floors\nbase\nmid other\ntop\n")
        write("base/a.h")
        write("mid/m.h", '#include "base/a.h"\n')
        write("mid/mui.h", '#include "m.h"\n')
        write("other/o.cpp", '#include "mid/mui.h"\n')          # model includes a view
        write("other/oui.cpp", '#include "mid/mui.h"\n')        # fine: a view
        write("base/b.cpp", '#include "mid/m.h"\n')             # floor above
        write("top/t.cpp", '#include "mid/mui.h"\n#include "other/o.h"\n')  # fine
        write("stray/s.cpp", '#include "base/a.h"\n')           # folder not named
        write("top/x.cpp", '#include "../mid/m.h"\n#include <QObject>\n')   # fine
        faults = check(root)
        expected = [
            'base/b.cpp: includes "mid/m.h" from mid/, a floor above base/',
            'other/o.cpp: a model includes the view header "mid/mui.h"',
            "stray/s.cpp: folder 'stray' is not named in layers.txt",
        ]
        if sorted(faults) != sorted(expected):
            print("self-test: expected", *expected, "got", *faults, sep="\n  ")
            return 1
    return 0


def main(argv):
    if len(argv) > 1 and argv[1] == "--self-test":
        return self_test()
    here = os.path.dirname(os.path.abspath(__file__))
    src = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(here), "src")
    faults = check(src)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
