#!/usr/bin/env python3
"""Reads the two DXF files of a run with ezdxf and checks that every entity written was read.

usage: check_dxf.py FOLDER
"""
import sys

import ezdxf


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
        # The plain reader: every text carries the same handle, which the recovering reader would
        # merge, so the entities are counted as read, before the audit.
        try:
            doc = ezdxf.readfile(path)
        except (IOError, ezdxf.DXFError) as err:
            print(f"{name}: not readable: {err}")
            ok = False
            continue
        found = len(doc.modelspace())
        written = count_written(path)
        print(f"{name}: {written} entities written, {found} read")
        if found != written:
            ok = False
        auditor = doc.audit()
        if auditor.has_errors:
            print(f"{name}: errors found: {[str(e.message) for e in auditor.errors]}")
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
