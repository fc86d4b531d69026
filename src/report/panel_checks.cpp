#include <algorithm>
#include <cmath>

#include "format/record.h"
#include "model/numbers.h"
#include "report/report.h"

namespace zcp {

namespace {

constexpr const char* kDashes49 = "-------------------------------------------------";

// The larger of the two panel-against-rib differences of a rib, rounded to single precision.
double max_dif(double left, double ribv, double right) {
    return f32(std::max(std::fabs(left - ribv), std::fabs(right - ribv)));
}

}  // namespace

// Sections 5 and 6 of the report: the nose differences of the adjustment seams (section 05) and,
// rib by rib in mm, the panel edges on both sides against the rib contour, with the largest
// difference; then the change of every cell's lip widths by the nose correction.
void write_panel_checks(const Design& d, std::string& out) {
    Rec r(out);
    const int m = d.nhalfribs;

    out.push_back('\n');
    out += free_line("5. Adjustment seam parameters on the inner side");
    out += free_line("of extrados panels (fig. 10 of the manual)");
    out += free_line(kDashes49);
    if (d.nose_match_pts == 1000) {
        out += free_line("Not used ( ndif=1000 )");
    } else {
        std::string t = "Points number= ";
        free_int(t, d.nose_match_pts);
        t += "  scale= ";
        free_real(t, d.nose_match_scale);
        out += free_line(t);
        for (int h = 1; h <= m - 1; ++h) {
            t = "Rib= ";
            free_int(t, h);
            t += " dif= ";
            free_real(t, d.rib(h, nosedif));
            out += free_line(t);
        }
    }
    out.push_back('\n');

    out.push_back('\n');
    out += free_line("6. VERIFICATION Panels and rib differences (mm):");
    out += free_line(kDashes49);
    out += free_line("NOTE: Maximal accuracy << 0.02 mm in extrados and intrados panels");
    out.push_back('\n');
    out += free_line("Number - Panel at left - Rib - Panel at right - max dif (mm)");
    if (d.wingtype == "ss") {
        // The extrados of a single-surface wing runs on over the inlet: its length is added.
        for (int h = 1; h <= m - 1; ++h) {
            const double inl = d.rib(h, edgeleninl);
            const double dif = max_dif(d.rib(h, lenpanlext), d.rib(h, lenribext), d.rib(h, lenpanrext));
            r.I(h, 2).X(3).F(10.0 * (inl + d.rib(h, lenpanlext)), 10, 2).F(10.0 * (inl + d.rib(h, lenribext)), 10, 2);
            r.F(10.0 * (inl + d.rib(h, lenpanrext)), 10, 2).F(10.0 * dif, 10, 2).nl();
        }
    } else {
        for (int h = 1; h <= m - 1; ++h) {
            const double de = max_dif(d.rib(h, lenpanlext), d.rib(h, lenribext), d.rib(h, lenpanrext));
            const double di = max_dif(d.rib(h, lenpanlint), d.rib(h, lenribint), d.rib(h, lenpanrint));
            out.push_back('\n');
            r.I(h, 2).X(2).F(10.0 * d.rib(h, lenpanlext), 10, 2).F(10.0 * d.rib(h, lenribext), 10, 2);
            r.F(10.0 * d.rib(h, lenpanrext), 10, 2).F(10.0 * de, 10, 3).A(" extra", 6).nl();
            r.I(h, 2).X(2).F(10.0 * d.rib(h, lenpanlint), 10, 2).F(10.0 * d.rib(h, lenribint), 10, 2);
            r.F(10.0 * d.rib(h, lenpanrint), 10, 2).F(10.0 * di, 10, 3).A(" intra", 6).nl();
        }
        // The tip rib has no panel on its right.
        const double de = f32(std::fabs(d.rib(m, lenpanlext) - d.rib(m, lenribext)));
        const double di = f32(std::fabs(d.rib(m, lenpanlint) - d.rib(m, lenribint)));
        out.push_back('\n');
        r.I(m, 2).X(2).F(10.0 * d.rib(m, lenpanlext), 10, 2).F(10.0 * d.rib(m, lenribext), 10, 2);
        r.A("   -    ", 10).F(10.0 * de, 10, 3).A(" extra", 6).nl();
        r.I(m, 2).X(2).F(10.0 * d.rib(m, lenpanlint), 10, 2).F(10.0 * d.rib(m, lenribint), 10, 2);
        r.A("   -    ", 10).F(10.0 * di, 10, 3).A(" intra", 6).nl();
    }

    out.push_back('\n');
    out += free_line("Panel distorsions in the leading edge (mm):");
    out += free_line("-------------------------------------------");
    out += free_line("Panel   D. extra   D. intra");
    for (int k = 0; k <= m - 1; ++k) {
        r.I(k, 3).X(2).F(10.0 * (d.rib(k, lipwidthe1) - d.rib(k, lipwidthe0)), 10, 4);
        r.F(10.0 * (d.rib(k, lipwidthi1) - d.rib(k, lipwidthi0)), 10, 4).nl();
    }
}

}  // namespace zcp
