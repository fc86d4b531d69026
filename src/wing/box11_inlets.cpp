#include "dxf/dxf.h"
#include "wing/wing.h"

namespace zcp {

namespace {

// The inlet line across cell h - 1 of box 1-1, from percentage p1 of rib h - 1's chord to
// percentage p2 of rib h's chord, and its mirror; for h = 1 rib h - 1 is row 0 and the line
// crosses the centre cell.
void inlet_line(const Design& d, Sheet& s, int h, double p1, double p2, int icolor) {
    const Table2<double>& r = d.rib;
    const double y1 = p1 * r(h - 1, chord) / 100.0 + r(h - 1, planyle);
    const double y2 = p2 * r(h, chord) / 100.0 + r(h, planyle);
    line(s, r(h - 1, planx), y1, r(h, planx), y2, icolor);
    line(s, -r(h - 1, planx), y1, -r(h, planx), y2, icolor);
}

}  // namespace

// Inlet lines of box 1-1. With glue vents (ventmode 1) each cell draws the lines of its vent
// type at the inlet start s and end e of its outer rib; without (ventmode 0) the open inlets are
// drawn at rib 1's start and end percentages in colour 6 and the closed ones at the start in
// colour 9, the centre cell first. Any other ventmode draws no inlet line.
void draw_box11_inlets(const Design& d, Sheet& s) {
    const Table2<double>& r = d.rib;
    const int m = d.nhalfribs;
    if (d.ventmode == 1) {
        for (int h = 1; h <= m; ++h) {
            const double st = r(h, inletstart), en = r(h, inletend);
            const double t = r(h, venttype);
            if (t == 1.0) {
                inlet_line(d, s, h, en, en, 6);
            } else if (t == 0.0) {
                inlet_line(d, s, h, en, en, 6);
                inlet_line(d, s, h, st, st, 6);
            } else if (t == -1.0) {
                inlet_line(d, s, h, st, st, 6);
            } else if (t == -2.0) {
                inlet_line(d, s, h, en, st, 6);
                inlet_line(d, s, h, st, st, 6);
            } else if (t == -3.0) {
                inlet_line(d, s, h, st, en, 6);
                inlet_line(d, s, h, st, st, 6);
            }
        }
    } else if (d.ventmode == 0) {
        const double s1 = r(1, inletstart), e1 = r(1, inletend);
        const bool centre_open = static_cast<float>(d.rib1_planx_f32) >= 0.01f && r(1, inletopen) == 1.0;
        if (centre_open) inlet_line(d, s, 1, s1, s1, 6);
        for (int h = 2; h <= m; ++h) {
            if (r(h, inletopen) == 1.0) inlet_line(d, s, h, s1, s1, 6);
            if (r(h, inletopen) == 0.0) inlet_line(d, s, h, s1, s1, 9);
        }
        if (r(1, inletopen) == 0.0) inlet_line(d, s, 1, s1, s1, 9);
        if (centre_open) inlet_line(d, s, 1, e1, e1, 6);
        for (int h = 2; h <= m; ++h)
            if (r(h, inletopen) == 1.0) inlet_line(d, s, h, e1, e1, 6);
    }
}

}  // namespace zcp
