#pragma once
// One overview view of the 3D wing (boxes 3-1, 4-1, 4-2): the plotted point of rib h, point j,
// and the lines of the view, each followed by its mirror (x negated) when the view shows both
// halves. Row 0 is the mirror of rib 1. Only points 1..airpts of a rib are ever read.
#include "dxf/dxf.h"
#include "model/design.h"

namespace zcp {

struct OverviewView {
    enum Axes { upper, vault, lateral };

    const Design& d;
    Sheet& s;
    Axes axes;
    double x0, y0;
    bool mirrored;

    // The same view drawn into another sheet (one rib's records, drawn on a core of its own).
    OverviewView on(Sheet& other) const { return OverviewView{d, other, axes, x0, y0, mirrored}; }
    // Plotted point P(h, j) of the view, and its x mirrored about the view's origin.
    double px(int h, int j) const;
    double py(int h, int j) const;
    double mx(int h, int j) const;
    // Whether rib h has a point j.
    bool has(int h, int j) const { return j >= 1 && j <= d.airpts(h, 1); }
    // A line between two plotted points (and its mirror).
    void join(int h1, int j1, int h2, int j2, int icolor) const;
    // The contour of rib h, points 1 to airpts(h, 1).
    void contour(int h, int icolor) const;
    // The segment at point j between ribs h - 1 and h.
    void across(int h, int j, int icolor) const { join(h - 1, j, h, j, icolor); }
    // The centre segment at point j, from the mirror of rib 1's point to the point itself.
    void centre(int j, int icolor) const;
};

}  // namespace zcp
