#include "format/record.h"
#include "wing/wing.h"

namespace zcp {

// Area of the half wing (cm2) by trapezoidal strips between the planform ribs, the first strip
// reaching from the centre line to rib 1. Reads planx, planyle, planyte, chord of ribs
// 1..nhalfribs; returns the area and sets centroidpc to the chordwise centroid in % of rib 1's
// chord, measured from rib 1's leading edge.
double half_wing_area(const Design& d, double& centroidpc) {
    const Table2<double>& r = d.rib;
    const int m = d.nhalfribs;
    double area = r(1, chord) * r(1, planx);
    double moment = 0.5 * (r(1, planyle) + r(1, planyte)) * area;
    for (int h = 1; h <= m - 1; ++h) {
        const double a = 0.5 * (r(h, chord) + r(h + 1, chord)) * (r(h + 1, planx) - r(h, planx));
        area = area + a;
        moment = moment + 0.25 * (r(h, planyle) + r(h, planyte) + r(h + 1, planyle) + r(h + 1, planyte)) * a;
    }
    centroidpc = 100.0 * (moment / area - r(1, planyle)) / r(1, chord);
    return area;
}

// The console line of the whole-wing area in m2, and for wings other than paragliders ("ds",
// "ss") also in square feet. half_area is the half wing's area in cm2.
std::string area_line(std::string_view wingtype, double half_area) {
    std::string b;
    Rec r(b);
    const double m2 = 2.0 * half_area / 10000.0;
    if (wingtype == "ds" || wingtype == "ss") {
        r.A(" Area = ").F(m2, 5, 2).A(" m2").nl();
    } else {
        const double ft2 = 2.0 * static_cast<double>(10.7639f) * half_area / 10000.0;
        r.A(" Area = ").F(m2, 5, 2).A(" m2 ").F(ft2, 7, 1).A(" ft2").nl();
    }
    return b;
}

}  // namespace zcp
