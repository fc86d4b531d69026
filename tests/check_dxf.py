#!/usr/bin/env python3
"""Reads the two DXF files of a run with ezdxf and checks that every entity written was read.

usage: check_dxf.py FOLDER
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "dxf"))
from read_all import audit_ok, read_plain  # noqa: E402


def count_written(path):
    """Counts the entities of the ENTITIES section by scanning its group-code pairs; the vertices
    and the end of a polyline belong to their polyline."""
    with open(path) as f:
        lines = [l.strip() for l in f]
    n, inside = 0, False
    for code, value in zip(lines[0::2], lines[1::2]):
        if code == "2" and value == "ENTITIES":
            inside = True
        elif code == "0" and inside:
            if value == "ENDSEC":
                break
            if value not in ("VERTEX", "SEQEND"):
                n += 1
    return n


def main(folder):
    ok = True
    for name in ("zephyrcanopus.dxf", "zcp-3d.dxf"):
        path = f"{folder}/{name}"
        doc = read_plain(path)
        if doc is None:
            ok = False
            continue
        found = len(doc.modelspace())
        written = count_written(path)
        print(f"{name}: {written} entities written, {found} read")
        if found != written:
            ok = False
        if not audit_ok(doc, name):
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
