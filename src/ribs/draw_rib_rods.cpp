#include "detail/rods_mylars.h"
#include "ribs/ribs.h"

namespace zcp {

namespace {

// Calls rod(type, c, a) for every rod set c and group a whose rib range holds rib i, type-1 sets
// first, then type-2 sets, each in the order of c and then a.
template <class Rod>
void for_each_rod(const Design& d, int i, Rod&& rod) {
    for (int type = 1; type <= 2; ++type) {
        for (int c = 1; c <= d.rod_set_count; ++c) {
            if (d.rod_sets(c, 2) != type) continue;
            for (int a = 1; a <= d.rod_sets(c, 3); ++a)
                if (d.rod_groups(c, a, 2) <= i && i <= d.rod_groups(c, a, 3)) rod(type, c, a);
        }
    }
}

// A rib's own copy of the hand-over tables, of the design's bounds and names, so that ribs can
// build their rods at the same time.
struct RodHandOver {
    Table2<double> rodlo{"rodlo", {0, 1}, {kMaxRodGroups, 10}};
    Table2<double> rodup{"rodup", {0, 1}, {kMaxRodGroups, 10}};
    Table2<double> rodw{"rodw", {0, 1}, {kMaxRodGroups, 4}};
    Table2<double> rodw2{"rodw2", {0, 1}, {kMaxRodGroups, 4}};
};

// Copies the values of set c, group a into the hand-over tables t: rodup, rodlo, rodw for a type-1
// set, rodw2 for a type-2 set.
void hand_over(const Design& d, RodHandOver& t, int type, int c, int a) {
    if (type == 1) {
        for (int f = 1; f <= 4; ++f) {
            t.rodup(a, f) = d.rod_extrados_part(c, a, f);
            t.rodlo(a, f) = d.rod_intrados_part(c, a, f);
            t.rodw(a, f) = d.rod_pocket_widths(c, a, f);
        }
    } else {
        for (int f = 1; f <= 4; ++f) t.rodw2(a, f) = d.rod_pocket_widths(c, a, f);
    }
}

}  // namespace

// Nylon rods and nose mylar of rib i from its box 1-2 origin (x0, y0). For every rod set c and
// group a whose rib range holds i, type-1 sets first, then type-2 sets: copies the group's values
// into the rib's own hand-over tables (rodup, rodlo, rodw for type 1; rodw2 for type 2), sets
// rodgroup(i) = a, builds the rod (contour_rod_line; arc_rod_line with 41 points, into row i of
// contour_rod_pts and arc_rod_pts), draws it with its pocket (draw_contour_rod_pocket,
// draw_arc_rod_pocket) and records rod_lengths(i, c, a, 2) = rodlength(i). A rod that cannot be
// formed on this rib is recorded with length 0. Then the nose mylar when mylargroup(i) is not 0.
// Writes nothing of the design outside rib i's rows.
void draw_rib_rods(Design& d, Sheet& s, int i, double x0, double y0) {
    RodHandOver t;
    for_each_rod(d, i, [&](int type, int c, int a) {
        d.rib(i, rodgroup) = a;
        d.rib(i, rodlength) = 0.0;
        hand_over(d, t, type, c, a);
        if (type == 1) {
            int n = 0;
            contour_rod_line(i, d.u, d.v, d.rib, t.rodlo, t.rodup, d.contour_rod_pts, n, d.wingtype, d.airpts);
            draw_contour_rod_pocket(s, d.markstypes, i, d.contour_rod_pts, n, t.rodw, x0, y0, d.rib, d.sheetscale);
        } else {
            const int n = 41;
            arc_rod_line(i, d.rib, d.arc_rod_ends, d.arc_rod_pts, n, c, a);
            draw_arc_rod_pocket(s, d.markstypes, i, d.arc_rod_pts, n, t.rodw2, x0, y0, d.rib, d.sheetscale);
        }
        d.rod_lengths(i, c, a, 2) = d.rib(i, rodlength);
    });
    if (d.rib(i, mylargroup) != 0.0)
        draw_nose_mylar(s, d.markstypes, i, d.u, d.v, x0, y0, d.rib, d.mylar_defs, d.airpts, d.sheetscale, d.wingtype);
}

}  // namespace zcp
