#!/usr/bin/env python3
"""Writes the example wing (examples/wing/) and the small fixture wings (tests/fixtures/<name>/):
each a geometry file zephyrcanopus.txt and its airfoil files.

    python3 examples/make_wings.py

The output is kept in the repository; the program never runs this script.

- examples/wing: "Zephyr 41", a double-surface paraglider of 40 cells, 11 m of flat span, elliptic
  planform and vault, three airfoils with per-rib thickness factors, holes, rods, mylars, three
  line plans, brakes, internal ribs of every type but the V-rib, glue vents, a special wing tip,
  calage variation, 3D shaping with cuts and per-rib skin tension.
- tests/fixtures/ss-centre-cell: a single-surface wing of 7 cells (a centre cell), washin per rib,
  type-1 rods in mode 1, a five-level path, and every optional section switched off.
- tests/fixtures/pc-ribs-error: a parachute of 6 cells whose number of ribs is wrong (the run
  prints the cells-against-ribs line), washin mode 2, 12-value V-rib rows, vents, mylars, shaping
  mode 2, skin-tension groups that overlap.
- tests/fixtures/flat-airfoils: a double-surface wing of 6 cells with the airfoil thickness flag 2,
  which flattens every airfoil, and the other optional sections in their "off" modes.
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_airfoils import Layout, write_airfoil, upper, lower  # noqa: E402
import geometry_file  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


# ---------------------------------------------------------------------------------------------
# Shared pieces

MARKTYPES = [
    # label, typm1, typm2, typm3, typm4, typm5, typm6
    ("points", 1, 4.0, 0.0, 2, 3.0, 4.0),
    ("seams", 1, 3.0, 0.0, 1, 2.0, 0.0),
    ("edges", 1, 3.0, 0.0, 1, 2.0, 0.0),
    ("inlets", 1, 3.0, 0.0, 2, 12.0, 4.0),
    ("anchors", 1, 3.0, 0.0, 2, 10.0, 6.0),
    ("panels", 1, 3.0, 0.0, 1, 2.0, 0.0),
    ("vents", 1, 3.0, 0.0, 1, 2.0, 0.0),
    ("roman", 1, 3.0, 5.0, 1, 2.0, 10.0),
    ("ribnumbers", 1, 3.0, 7.0, 1, 2.0, 10.0),
    ("vribnumbers", 1, 3.0, 5.0, 1, 2.0, 8.0),
]

LAYERS = [("ribs", "ribs"), ("panels", "panels"), ("lines", "lines"), ("marks", "marks"),
          ("texts", "texts")]

LOADSHARE = [(55.0, 45.0), (40.0, 35.0, 25.0), (32.0, 30.0, 22.0, 16.0),
             (28.0, 26.0, 20.0, 15.0, 11.0)]

ELASTK = [(0.10, 0.06, 0.04, 0.02), (0.10, 0.06, 0.04, 0.02), (0.12, 0.07, 0.05, 0.03),
          (0.12, 0.07, 0.05, 0.03), (0.14, 0.08, 0.06, 0.04)]

SKINTENS = [(0.0, 1.6, 0.0, 0.6), (4.0, 1.3, 10.0, 0.4), (12.0, 1.0, 30.0, 0.2),
            (25.0, 0.7, 60.0, 0.1), (50.0, 0.4, 85.0, 0.05), (100.0, 0.0, 100.0, 0.0)]

NO_CURVES = [(0, 1, 1, 0)] * 5


def cascade(plan_groups):
    """Paths of one plan from its line tree.

    plan_groups: the main lines, each a list of level-2 lines; a level-2 line is a list whose items
    are anchors (row, rib) for paths of 3 levels, or lists of anchors (level-3 lines) for paths of
    4 levels, or lists of lists of anchors for paths of 5 levels. Orders count from 1 per level.
    Returns path tuples (levels, [(level, order) ...], row, rib)."""
    paths = []
    count = {}

    def order(level):
        count[level] = count.get(level, 0) + 1
        return count[level]

    def walk(node, level, pairs):
        if isinstance(node, tuple):
            o = order(level)
            row, rib = node
            paths.append((level, pairs + [(level, o)], row, rib))
            return
        o = order(level)
        for child in node:
            walk(child, level + 1, pairs + [(level, o)])

    for main in plan_groups:
        walk(main, 1, [])
    return paths


def vault(planx, radius, steep):
    """Vault positions and roll angles of ribs laid on an arc whose curvature grows to the tip."""
    b = planx[-1]
    out = []
    for s_end in planx:
        n = 400
        xv = zv = 0.0
        for k in range(n):
            s = (k + 0.5) * s_end / n
            phi = s / radius * (1.0 + steep * (s / b) ** 2)
            xv += math.cos(phi) * s_end / n
            zv += math.sin(phi) * s_end / n
        phi = s_end / radius * (1.0 + steep * (s_end / b) ** 2)
        out.append((xv, zv, math.degrees(phi)))
    return out


def rib_row(n, x, yle, c, xv, zv, roll, airfoil, inlet, anchors, brake, washin=0.0, pivot=25.0,
            open_=1, minirib=0.0, voffset=0.0, weight=1.0):
    return dict(n=n, x=round(x, 2), yle=round(yle, 2), yte=round(yle + c, 2), xv=round(xv, 2),
                zv=round(zv, 2), roll=round(roll, 2), pivot=pivot, washin=washin, airfoil=airfoil,
                inlet=inlet, open=open_, voffset=voffset, weight=weight, minirib=minirib,
                anchors=anchors, brake=brake)


def write_wing(folder, wing, airfoils):
    os.makedirs(folder, exist_ok=True)
    for name, (title, layout, t, m, p) in airfoils.items():
        write_airfoil(os.path.join(folder, name), title, layout, t, m, p)
    geometry_file.write(wing, os.path.join(folder, "zephyrcanopus.txt"))


def base_wing(**kw):
    w = dict(
        sheetscale=1.0, wingscale=1.0, keeprowa=0,
        holes=[], skintens=SKINTENS, vr1shift=0.0, ndif=(1000, 1.0),
        sew=(10.0, 12.0, 20.0, 10.0, 12.0, 20.0, 8.0, 8.0), marks=(20.0, 0.4, 0.4),
        calage=(8.5, 25.0, 30.0, 48.0, 600.0, 40.0), lcentmode=1.0,
        brkmainlen=160.0, brkdist=((0.0, 25.0, 50.0, 75.0, 100.0), (0.0, 2.0, 6.0, 12.0, 20.0)),
        ramif=((3.0, 120.0), (4.0, 220.0, 90.0), (3.0, 100.0), (4.0, 180.0, 80.0)),
        hv=[], hvspacing=(55.0, 150.0), colext=[], colint=[], xpts=[], totload=90.0,
        loadshare=LOADSHARE, elastk=ELASTK, layers=LAYERS, marktypes=MARKTYPES,
        rods=dict(mode=0), mylars=dict(mode=0), tabreinf=0, colours2d=None, colours3d=None,
        vents=dict(mode=0), tip=None, calvar=None,
        shaping=dict(mode=0, curves=NO_CURVES), thick=dict(flag=0), skinnew=dict(mode=0))
    w.update(kw)
    w["nhalfribs"] = len(w["ribs"])
    return w


def hole_y(t, m, p, x, frac):
    """A height inside the airfoil at chord fraction x: frac 0 on the lower surface, 1 on the upper
    surface (percent of chord)."""
    lo, up = lower(t, m, p, x), upper(t, m, p, x)
    return round(100.0 * (lo + frac * (up - lo)), 2)


# ---------------------------------------------------------------------------------------------
# The example wing

def example():
    lay = Layout()
    foils = {
        "zc-root.txt": ("Zephyr 41 root airfoil, 17 % thick, 2.5 % camber", lay, 0.170, 0.025, 0.35),
        "zc-mid.txt": ("Zephyr 41 middle airfoil, 15.5 % thick, 2.2 % camber", lay, 0.155, 0.022, 0.33),
        "zc-tip.txt": ("Zephyr 41 tip airfoil, 13.5 % thick, 1.8 % camber", lay, 0.135, 0.018, 0.30),
    }
    m = 21
    b = 550.0
    ts = [(i - 1) / (m - 1) for i in range(1, m + 1)]
    px = [b * (0.75 * t + 0.25 * math.sin(0.5 * math.pi * t)) for t in ts]
    chords = [60.0 + 200.0 * math.sqrt(max(0.0, 1.0 - (x / b) ** 2)) for x in px]
    vlt = vault(px, 650.0, 0.35)
    inlet = (100 * lay.inlet[0], 100 * lay.inlet[1])
    ribs = []
    for i in range(1, m + 1):
        x, c = px[i - 1], chords[i - 1]
        yq = 0.25 * 260.0 + 30.0 * (x / b) ** 2
        foil = "zc-root.txt" if i <= 7 else ("zc-mid.txt" if i <= 14 else "zc-tip.txt")
        anchors = (11.0, 31.0, 55.0, 78.0) if i <= 16 else (12.0, 38.0, 68.0)
        xv, zv, roll = vlt[i - 1]
        if i == 1:
            xv, zv, roll = 0.0, 0.0, 0.0
        minirib = 0.0 if i == 1 or i == 19 else (100.0 if i >= 20 else 16.0)
        ribs.append(rib_row(i, x, yq - 0.25 * c, c, xv, zv, roll, foil, inlet, anchors,
                            0.0 if i <= 8 else 99.0, open_=0 if i >= 20 else 1, minirib=minirib,
                            weight=1.0 if i <= 16 else 0.9))

    def factors(i):
        first = 1 if i <= 7 else (8 if i <= 14 else 15)
        return round(1.0 - 0.006 * (i - first), 3)

    root, mid, tip = foils["zc-root.txt"][2:], foils["zc-mid.txt"][2:], foils["zc-tip.txt"][2:]
    holes = [
        dict(ini=1, fin=8, list=[
            (1, 22.0, hole_y(*root, 0.22, 0.5), 5.5, 3.6, 0.0, 0.0, 0.0),
            (1, 42.0, hole_y(*root, 0.42, 0.5), 6.0, 3.4, 0.0, 0.0, 0.0),
            (1, 60.0, hole_y(*root, 0.60, 0.5), 5.0, 2.6, 8.0, 0.0, 0.0),
            (3, 72.0, hole_y(*root, 0.72, 0.2), 6.0, 3.6, 0.0, 0.8, 0.0)]),
        dict(ini=9, fin=19, list=[
            (1, 25.0, hole_y(*tip, 0.25, 0.5), 5.0, 3.0, 0.0, 0.0, 0.0),
            (1, 47.0, hole_y(*tip, 0.47, 0.5), 5.0, 2.6, 0.0, 0.0, 0.0),
            (3, 64.0, hole_y(*tip, 0.64, 0.2), -5.0, 3.4, 10.0, 0.6, 0.0)]),
        # The hole list of the middle unloaded ribs.
        dict(ini=20, fin=20, list=[
            (11, 30.0, hole_y(*tip, 0.30, 0.5), 5.0, 2.8, 0.0, 0.0, 0.0),
            (11, 55.0, hole_y(*tip, 0.55, 0.5), 4.5, 2.2, 0.0, 0.0, 0.0)]),
    ]

    # Line plans: A, B and C+D; the four outer ribs hang on four-level paths.
    def plan(rows, last_inner=17):
        inner = [(r, rib) for rib in range(1, last_inner + 1) for r in rows
                 if r <= len(ribs[rib - 1]["anchors"])]
        outer = [(r, rib) for rib in range(last_inner + 1, m + 1) for r in rows
                 if r <= len(ribs[rib - 1]["anchors"])]
        half = len(inner) // 2
        def pairs(seq):
            return [seq[k:k + 2] for k in range(0, len(seq), 2)]
        main1 = pairs(inner[:half])
        main2 = pairs(inner[half:]) + [pairs(outer)]
        return cascade([main1, main2])

    plans = [plan([1]), plan([2]), plan([3, 4])]
    brake_ribs = [9.0, 10.5, 12.0, 13.5, 15.0, 16.5, 18.0, 19.0, 20.0, 21.0]
    brakes = cascade([[[(6, r) for r in brake_ribs[0:3]], [(6, r) for r in brake_ribs[3:6]],
                       [[(6, r) for r in brake_ribs[6:8]], [(6, r) for r in brake_ribs[8:10]]]]])

    hv = [
        # type, rib, anchor row, then the columns 5 to 10 of the type
        (1, 3, 2, 4, 2, 8.0, 0, 0, 0),
        (11, 5, 3, 6, 3, 4.0, 0, 0, 0),
        (2, 7, 2, 1, 1, 6.0, 10.0, 100.0, 90.0),
        (12, 9, 3, 1, 1, 3.0, 5.0, 80.0, 75.0),
        (3, 11, 2, 1, 0, 5.0, 9.0, 0, 0),
        (3, 12, 3, 1, 1, 3.0, 5.0, 1, 0),
        (13, 13, 2, 0, 1, 3.0, 5.0, 0, 0),
        (4, 4, 3, 1, 1, 6.0, 10.0, 85.0, 90.0),
        (14, 14, 2, 1, 1, 3.0, 5.0, 85.0, 90.0),
    ] + [(5, 6, a, 1, 1, 25.0, 20.0, 60.0, 10.0) for a in (1, 2, 3, 4)] \
      + [(15, 10, a, 1, 1, 22.0, 18.0, 120.0, 4.0) for a in (1, 2, 3, 4)]

    def rod_y(x, depth):
        # a straight rod under the extrados of the thinnest rib it covers
        return round(100.0 * upper(tip[0] * factors(16), tip[1], tip[2], x) - depth, 2)

    rods = dict(mode=2, sets=[
        dict(type=1, groups=[
            dict(id=1, ini=1, fin=10, ext=(1.0, 16.0, 0.6, 2.0), int=(8.5, 20.0, 0.6, 2.0),
                 pocket=(1.0, 3.0, 2.5, 3.0)),
            dict(id=2, ini=11, fin=18, ext=(1.0, 14.0, 0.5, 2.0), int=(8.5, 18.0, 0.5, 2.0),
                 pocket=(1.0, 3.0, 2.5, 3.0))]),
        dict(type=2, groups=[
            dict(id=1, ini=2, fin=16, line=(18.0, rod_y(0.18, 1.2), 29.0, rod_y(0.29, 1.2), 0.4),
                 pocket=(0.0, 3.0, 2.0, 3.0))]),
        dict(type=3, groups=[]),
    ])

    iu, il = lay.index_upper, lay.index_lower
    shaping = dict(mode=1, groups=[
        dict(ini=1, fin=12, upper=[(1, 1, iu(0.22), 1.0), (2, iu(0.22), iu(0.07), 1.0)],
             lower=[(1, il(0.15), il(0.35), 1.0)]),
        dict(ini=13, fin=21, upper=[(1, 1, iu(0.15), 0.8)], lower=[]),
    ], curves=[(1, 1, 21, 0), (1, 1, 21, 0), (0, 1, 21, 0), (0, 1, 21, 0), (1, 1, 21, 1)])

    vents = [1, 1, 1, 1, 1, 1, -1, -2, -3, (4, 0.3, 0.4), (-4, 0.25, 0.35), 1, 1, 1, 1, 1, 1, -1,
             0, 0, 0]
    assert len(vents) == m

    skinnew_rows_a = [(0.0, 1.6, 0.0, 0.6), (5.0, 1.3, 12.0, 0.4), (15.0, 1.0, 35.0, 0.2),
                      (30.0, 0.6, 65.0, 0.1), (60.0, 0.3, 90.0, 0.05), (100.0, 0.0, 100.0, 0.0)]
    skinnew_rows_b = [(0.0, 1.4, 0.0, 0.5), (8.0, 1.1, 20.0, 0.3), (25.0, 0.7, 50.0, 0.1),
                      (55.0, 0.3, 85.0, 0.05), (100.0, 0.0, 100.0, 0.0)]

    w = base_wing(
        title="Example: Zephyr 41, a 40-cell double-surface paraglider",
        brand="Zephyr Wings", model="Zephyr 41 M", ncells=40, nribs=41, washin=(3.0, 1),
        wingtype="ds", ribs=ribs, holes=holes, vr1shift=0.05, ndif=(12, 1.0),
        calage=(9.0, 25.0, 30.0, 50.0, 720.0, 42.0),
        plans=plans, brakes=brakes, brkmainlen=190.0,
        brkdist=((0.0, 30.0, 55.0, 80.0, 100.0), (0.0, 3.0, 8.0, 15.0, 24.0)),
        ramif=((3.0, 140.0), (4.0, 260.0, 110.0), (3.0, 120.0), (4.0, 220.0, 90.0)),
        hv=hv, colext=[(4, [(70.0, 0), (40.0, 0)]), (12, [(20.0, 0), (45.0, 1), (80.0, 0)])],
        colint=[(6, [(60.0, 0), (30.0, 0)])], xpts=[(35.0, 0.0), (65.0, 0.0)], totload=100.0,
        rods=rods,
        mylars=dict(mode=1, groups=[(1, 12, (12.0, 3.0, 1.5, 11.0, 2.5, 1.0)),
                                    (13, 21, (10.0, 2.5, 1.2, 10.0, 2.0, 0.8))]),
        colours2d=(1, 30, 140, 4, 6, 5),
        colours3d=((8, 8, 8, 8, 8, 30), ((1, 5), (0, 1), (1, 3))),
        vents=dict(mode=1, types=vents), tip=(45.0, -45.0),
        calvar=dict(nrisers=4, riserpos=(9.0, 30.0, 54.0, 77.0, 0.0, 0.0), speed=(5.0, 10),
                    trim=(3.0, 6)),
        shaping=shaping, thick=dict(flag=1, factors=[factors(i) for i in range(1, m + 1)]),
        skinnew=dict(mode=1, groups=[(1, 10, skinnew_rows_a), (11, 21, skinnew_rows_b)]))
    write_wing(os.path.join(ROOT, "examples", "wing"), w, foils)


# ---------------------------------------------------------------------------------------------
# Fixture wings

def small_ribs(lay, foil, xs, cs, sweep, radius, steep, anchors, brakes, **per_rib):
    """The rib rows of a small wing of len(xs) ribs on one airfoil: leading edges set back by
    `sweep` times the chord loss, the vault laid on an arc (rib 1 on the centre line when its x is
    0), `brakes` the brake position of each rib; `per_rib` gives lists of further rib fields."""
    inlet = (100 * lay.inlet[0], 100 * lay.inlet[1])
    vl = vault(xs, radius, steep)
    if xs[0] == 0.0:
        vl[0] = (0.0, 0.0, 0.0)
    return [rib_row(i + 1, xs[i], sweep * (cs[0] - cs[i]), cs[i], *vl[i], foil, inlet, anchors,
                    brakes[i], **{k: v[i] for k, v in per_rib.items()})
            for i in range(len(xs))]


def fixture_ss():
    lay = Layout(n_upper=30, nose_lower=(0.006,), inlet=(0.015, 0.06), n_inlet=3, n_lower=20)
    foils = {"zs-thin.txt": ("single-surface rib, 10 % thick", lay, 0.10, 0.03, 0.35)}
    ribs = small_ribs(lay, "zs-thin.txt", [25.0, 75.0, 125.0, 170.0], [180.0, 172.0, 152.0, 110.0],
                      0.25, 400.0, 0.3, (12.0, 40.0), (0.0, 0.0, 99.0, 99.0),
                      washin=(0.0, 0.5, 1.0, 2.0), pivot=(25.0, 25.0, 0.0, 25.0))
    # Plan A ends on a five-level path at the tip rib.
    plan_a = [(3, [(1, 1), (2, 1), (3, 1)], 1, 1), (3, [(1, 1), (2, 1), (3, 2)], 1, 2),
              (4, [(1, 1), (2, 2), (3, 3), (4, 1)], 1, 3),
              (5, [(1, 1), (2, 2), (3, 3), (4, 2), (5, 1)], 1, 4)]
    plan_b = cascade([[[(2, 1), (2, 2)], [(2, 3), (2, 4)]]])
    brakes = cascade([[[(6, 3.5), (6, 4.0)]]])
    w = base_wing(
        title="Fixture: single-surface wing of 7 cells with a centre cell",
        brand="Fixture", model="SS centre cell", ncells=7, nribs=8, washin=(0.0, 0),
        wingtype="ss", keeprowa=1, ribs=ribs, plans=[plan_a, plan_b], brakes=brakes,
        rods=dict(mode=1, sets=[dict(type=1, groups=[
            dict(id=1, ini=1, fin=4, ext=(1.0, 12.0, 0.5, 2.0), int=(7.0, 15.0, 0.4, 2.0),
                 pocket=(1.0, 3.0, 2.5, 3.0))])]),
        mylars=dict(mode=0))
    write_wing(os.path.join(ROOT, "tests", "fixtures", "ss-centre-cell"), w, foils)


def fixture_pc():
    lay = Layout(n_upper=36, nose_lower=(0.003, 0.006), inlet=(0.010, 0.090), n_inlet=6, n_lower=30)
    foils = {"zp-clark.txt": ("parachute cell airfoil, 14 % thick, 4 % camber", lay, 0.14, 0.04, 0.30)}
    ribs = small_ribs(lay, "zp-clark.txt", [0.0, 60.0, 120.0, 175.0], [250.0, 250.0, 245.0, 238.0],
                      0.0, 900.0, 0.1, (12.0, 35.0, 60.0, 85.0), (99.0,) * 4,
                      minirib=(0.0, 20.0, 100.0, 0.0))
    plans = [cascade([[[(1, 1), (1, 2)], [(1, 3), (1, 4)]]]),
             cascade([[[(r, rib) for r in (2, 3, 4)] for rib in (1, 2)],
                      [[(r, rib) for r in (2, 3, 4)] for rib in (3, 4)]])]
    brakes = cascade([[[(6, 2.0), (6, 3.5)], [[(6, 4.0)]]]])
    iu, il = lay.index_upper, lay.index_lower
    t, mm, p = foils["zp-clark.txt"][2:]
    w = base_wing(
        title="Fixture: parachute of 6 cells, number of ribs given wrong",
        brand="Fixture", model="PC ribs error", ncells=6, nribs=6, washin=(3.0, 2, 1.0),
        wingtype="pc", ribs=ribs, plans=plans, brakes=brakes,
        holes=[dict(ini=1, fin=4, list=[(1, 35.0, hole_y(t, mm, p, 0.35, 0.5), 6.0, 4.0, 0.0, 0.0, 0.0),
                                        (3, 62.0, hole_y(t, mm, p, 0.62, 0.2), -6.0, 4.0, 0.0, 1.0, 0.0)])],
        hv=[(1, 2, 1, 3, 1, 7.0, 0, 0, 0),
            (6, 2, 40.0, 50.0, 5.0, 5.0, 3, 40.0, 50.0, 5.0, 5.0),
            (16, 2, 65.0, 0.0, 2.0, 2.0, 3, 65.0, 100.0, 2.0, 2.0)],
        mylars=dict(mode=1, groups=[(1, 3, (10.0, 3.0, 1.5, 12.0, 2.5, 1.0)),
                                    (2, 4, (9.0, 2.5, 1.2, 11.0, 2.0, 0.8))]),
        colours2d=(2, 30, 3, 4, 6, 1),
        vents=dict(mode=1, types=[-1, -2, (4, 2.5, 3.0), 0]),
        calvar=dict(nrisers=3, riserpos=(10.0, 35.0, 70.0, 0.0, 0.0, 0.0), speed=(4.0, 5),
                    trim=(0.0, 0)),
        shaping=dict(mode=2, groups=[dict(ini=1, fin=4, upper=[(1, 1, iu(0.2), 1.5)],
                                          lower=[(1, il(0.2), il(0.4), 1.0)])],
                     curves=[(1, 1, 4, 0), (1, 1, 4, 0), (0, 1, 4, 0), (0, 1, 4, 0), (0, 1, 4, 0)]),
        thick=dict(flag=0),
        skinnew=dict(mode=1, groups=[(1, 3, [(0.0, 1.2, 0.0, 0.4), (20.0, 0.6, 40.0, 0.2),
                                              (100.0, 0.0, 100.0, 0.0)]),
                                     (3, 4, [(0.0, 1.0, 0.0, 0.3), (100.0, 0.0, 100.0, 0.0)])]))
    write_wing(os.path.join(ROOT, "tests", "fixtures", "pc-ribs-error"), w, foils)


def fixture_flat():
    lay = Layout(n_upper=24, nose_lower=(0.008,), inlet=(0.02, 0.07), n_inlet=4, n_lower=18)
    foils = {"zf-flat.txt": ("double-surface airfoil, flattened by the thickness flag", lay, 0.15, 0.02, 0.35)}
    ribs = small_ribs(lay, "zf-flat.txt", [0.0, 50.0, 98.0, 140.0], [200.0, 190.0, 165.0, 120.0],
                      0.25, 500.0, 0.3, (15.0, 45.0, 75.0), (0.0, 0.0, 99.0, 99.0),
                      minirib=(0.0, 15.0, 15.0, 15.0))
    plans = [cascade([[[(1, 1), (1, 2)], [(1, 3), (1, 4)]]]),
             cascade([[[(r, rib) for r in (2, 3)] for rib in (1, 2)],
                      [[(r, rib) for r in (2, 3)] for rib in (3, 4)]])]
    brakes = cascade([[[(6, 3.0), (6, 4.0)]]])
    w = base_wing(
        title="Fixture: double-surface wing of 6 cells with flattened airfoils",
        brand="Fixture", model="Flat airfoils", ncells=6, nribs=7, washin=(2.0, 1),
        wingtype="ds", ribs=ribs, plans=plans, brakes=brakes,
        mylars=dict(mode=2), thick=dict(flag=2))
    write_wing(os.path.join(ROOT, "tests", "fixtures", "flat-airfoils"), w, foils)


if __name__ == "__main__":
    example()
    fixture_ss()
    fixture_pc()
    fixture_flat()
