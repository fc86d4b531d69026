#!/usr/bin/env python3
"""Airfoil files for the example wing and the fixture wings.

A four-digit NACA-type section: thickness t (fraction of chord), maximum camber m at the chordwise
position p. The upper and lower surfaces are the camber line plus and minus the half thickness
(taken vertically, so the points keep the x they are asked for and the nose lies exactly at 0, 0);
the trailing edge is closed.

Point order of a written file: upper trailing edge, along the extrados to the nose, a few points of
the lower nose up to the upper lip of the air inlet, across the inlet (on the lower surface) to its
lower lip, and along the intrados to the lower trailing edge. The layout (how many points where) is
the same for every file written with one `Layout`, so neighbouring ribs have matching points.

The program never runs this script; its output is kept with the wings.
"""
import math


def half_thickness(t, x):
    return 5.0 * t * (0.2969 * math.sqrt(x) - 0.1260 * x - 0.3516 * x ** 2
                      + 0.2843 * x ** 3 - 0.1036 * x ** 4)


def camber(m, p, x):
    if m == 0.0:
        return 0.0
    if x < p:
        return m / p ** 2 * (2.0 * p * x - x * x)
    return m / (1.0 - p) ** 2 * ((1.0 - 2.0 * p) + 2.0 * p * x - x * x)


def upper(t, m, p, x):
    return camber(m, p, x) + half_thickness(t, x)


def lower(t, m, p, x):
    return camber(m, p, x) - half_thickness(t, x)


class Layout:
    """Where the points of every airfoil of one wing lie (fractions of chord)."""

    def __init__(self, n_upper=46, nose_lower=(0.004, 0.010), inlet=(0.018, 0.075), n_inlet=5,
                 n_lower=40):
        self.xu = [0.5 * (1.0 + math.cos(math.pi * k / (n_upper - 1))) for k in range(n_upper)]
        self.xu[-1] = 0.0
        xs, xe = inlet
        self.xnose = list(nose_lower) + [xs]
        self.xinlet = [xs + (xe - xs) * k / (n_inlet - 1) for k in range(n_inlet)]
        # Intrados from the lower lip to the trailing edge, denser near both ends.
        self.xlow = [xe + (1.0 - xe) * 0.5 * (1.0 - math.cos(math.pi * k / (n_lower - 1)))
                     for k in range(n_lower)]
        self.xlow[-1] = 1.0
        self.inlet = inlet

    def counts(self):
        """Total points, last extrados point, inlet points, intrados points."""
        n2 = len(self.xu) + len(self.xnose)
        n3 = len(self.xinlet)
        n4 = len(self.xlow)
        return n2 + n3 - 1 + n4 - 1, n2, n3, n4

    def index_upper(self, x):
        """Point number of the extrados point nearest x (on the upper surface)."""
        return 1 + min(range(len(self.xu)), key=lambda k: abs(self.xu[k] - x))

    def index_lower(self, x):
        """Point number of the intrados point nearest x."""
        n, n2, n3, n4 = self.counts()
        first = n2 + n3 - 1
        return first + min(range(len(self.xlow)), key=lambda k: abs(self.xlow[k] - x))

    def points(self, t, m, p):
        pts = [(x, upper(t, m, p, x)) for x in self.xu]
        pts += [(x, lower(t, m, p, x)) for x in self.xnose]
        pts += [(x, lower(t, m, p, x)) for x in self.xinlet[1:]]
        pts += [(x, lower(t, m, p, x)) for x in self.xlow[1:]]
        return pts


def write_airfoil(path, title, layout, t, m, p):
    n, n2, n3, n4 = layout.counts()
    pts = layout.points(t, m, p)
    assert len(pts) == n and n <= 500
    with open(path, "w") as f:
        f.write(title + "\n")
        for c in (n, n2, n3, n4):
            f.write("%d\n" % c)
        for x, y in pts:
            f.write("%9.6f %9.6f\n" % (x, y if abs(y) >= 5e-7 else 0.0))
