#include "detail/rods_mylars.h"
#include "ribs/ribs.h"

namespace zcp {

// Nylon rods and nose mylar of rib i from its box 1-2 origin (x0, y0). For every rod set c and
// group a whose rib range holds i, type-1 sets first, then type-2 sets: copies the group's
// values into the hand-over tables (rodup, rodlo, rodw for type 1; rodw2 for type 2), sets
// rodgroup(i) = a, builds the rod (joncs; joncs2 with 41 points), draws it with its pocket
// (pjoncs, pjoncs2) and records joncf(i, c, a, 2) = rodlength(i). A rod that cannot be formed on
// this rib is recorded with length 0. Then the nose mylar when mylargroup(i) is not 0.
void draw_rib_rods(Design& d, Sheet& s, int i, double x0, double y0) {
    for (int type = 1; type <= 2; ++type) {
        for (int c = 1; c <= d.njsets; ++c) {
            if (d.jset(c, 2) != type) continue;
            for (int a = 1; a <= d.jset(c, 3); ++a) {
                if (!(d.jgroup(c, a, 2) <= i && i <= d.jgroup(c, a, 3))) continue;
                d.rib(i, rodgroup) = a;
                d.rib(i, rodlength) = 0.0;
                if (type == 1) {
                    for (int f = 1; f <= 4; ++f) {
                        d.rodup(a, f) = d.xextraa(c, a, f);
                        d.rodlo(a, f) = d.xintraa(c, a, f);
                        d.rodw(a, f) = d.sjoo(c, a, f);
                    }
                    int n = 0;
                    joncs(i, d.u, d.v, d.rib, d.rodlo, d.rodup, d.xjonc, n, d.wingtype, d.airpts);
                    pjoncs(s, d.markstypes, i, d.xjonc, n, d.rodw, x0, y0, d.rib, d.sheetscale);
                } else {
                    for (int f = 1; f <= 4; ++f) d.rodw2(a, f) = d.sjoo(c, a, f);
                    const int n = 41;
                    joncs2(i, d.rib, d.x21, d.xjonc2, n, c, a);
                    pjoncs2(s, d.markstypes, i, d.xjonc2, n, d.rodw2, x0, y0, d.rib, d.sheetscale);
                }
                d.joncf(i, c, a, 2) = d.rib(i, rodlength);
            }
        }
    }
    if (d.rib(i, mylargroup) != 0.0)
        mylars(s, d.markstypes, i, d.u, d.v, x0, y0, d.rib, d.mydef, d.airpts, d.sheetscale, d.wingtype);
}

}  // namespace zcp
