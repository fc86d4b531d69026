#!/usr/bin/env python3
"""Reads one DXF file with ezdxf and checks the entities found against the counts expected.

usage: read_all.py FILE TYPE=COUNT ...   (for example LINE=12 TEXT=3 POLYLINE=1 VERTEX=4;
VERTEX counts the vertices of all polylines)
Exits 0 when ezdxf reads the file without error and finds exactly the expected entities of every
type named (and no entity of another type), 1 otherwise.
"""
import collections
import sys

import ezdxf


def read_plain(path):
    """Reads a DXF file with ezdxf's plain reader; returns the document, or None after printing why
    it could not be read. Every text record carries the same handle "10A38": the plain reader keeps
    all of them, while the recovering reader and the audit keep only one entity of a handle, so
    entities are counted as read, before the audit."""
    try:
        return ezdxf.readfile(path)
    except (IOError, ezdxf.DXFError) as err:
        print(f"{path}: not readable: {err}")
        return None


def audit_ok(doc, path):
    """Runs ezdxf's audit; prints its errors and returns False when it finds any."""
    auditor = doc.audit()
    if auditor.has_errors:
        print(f"{path}: errors found: {[str(e.message) for e in auditor.errors]}")
        return False
    return True


def main(argv):
    path = argv[1]
    want = {}
    for item in argv[2:]:
        name, count = item.split("=")
        want[name] = int(count)
    doc = read_plain(path)
    if doc is None:
        return 1
    ok = True
    found = collections.Counter(e.dxftype() for e in doc.modelspace())
    for e in doc.modelspace():
        if e.dxftype() == "POLYLINE":
            found["VERTEX"] += len(e.vertices)
    for name in sorted(set(want) | set(found)):
        if found.get(name, 0) != want.get(name, 0):
            print(f"{path}: {name}: {want.get(name, 0)} expected, {found.get(name, 0)} read")
            ok = False
    if not audit_ok(doc, path):
        ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
