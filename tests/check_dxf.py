#!/usr/bin/env python3
"""Reads the two DXF files of a run with ezdxf and checks that every entity written was read."""
import sys
import ezdxf
from ezdxf import recover


def count_written(path):
    """Counts the entities in the ENTITIES section by scanning the group-code pairs."""
    with open(path) as f:
        lines = [l.rstrip("\n") for l in f]
    pairs = list(zip(lines[0::2], lines[1::2]))
    n, inside = 0, False
    for code, value in pairs:
        if code.strip() == "2" and value.strip() == "ENTITIES":
            inside = True
        elif code.strip() == "0" and inside:
            if value.strip() == "ENDSEC":
                break
            n += 1
    return n


def main(folder):
    ok = True
    for name in ("zephyrcanopus.dxf", "zcp-3d.dxf"):
        path = f"{folder}/{name}"
        doc, auditor = recover.readfile(path)
        if auditor.has_errors:
            print(f"{name}: errors while reading: {auditor.errors}")
            ok = False
        found = len(doc.modelspace())
        written = count_written(path)
        print(f"{name}: {written} entities written, {found} read")
        if found != written:
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
