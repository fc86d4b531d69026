#include <cmath>
#include <string>

#include "dxf/dxf.h"
#include "lines/lines.h"
#include "model/errors.h"
#include "model/numbers.h"

namespace zcp {

namespace {

Pt3 skin(const Design& d, int r, int j) { return {d.x(r, j), d.y(r, j), d.z(r, j)}; }

void edge(Model3d& m, const Pt3& a, const Pt3& b, int icolor) { line3d(m, a.x, a.y, a.z, b.x, b.y, b.z, icolor); }

double norm(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

}  // namespace

// Anchor tabs of a single-surface wing. The last line of each 3- or 4-level suspension path hangs
// from a triangular tab: P1 and P2 the skin points three before and three after the anchor's
// extrados point anchor_seg_upper, P3 the anchor on the airfoil (anchor3dorg). F is the foot of P3
// on P1-P2; the apex T stands dF3 = |P3 - F| from F, tilted by the tab angle tab_tilt of the line
// out of the triangle's plane towards the line. The triangle (colour 1), F-P3 (7) and, unless the
// anchor keeps its airfoil position (keep_anchor_a on row A), P3-T (1) and P1-T, P2-T (2) go into
// the 3D model; anchor3d becomes T (the anchor as it stood on a rib without a mini-rib, the airfoil
// anchor on a kept row A). Lines on a tip rib of flat contour get no tab. Unit vectors and
// distances are held in single precision where marked.
void anchor_tabs(Design& d, Model3d& m) {
    const int tip = d.nhalfribs;
    float t0 = 0.0f;
    for (int j = 1; j <= d.airpts(tip, 1); ++j) t0 = static_cast<float>(t0 + std::fabs(d.v(tip, j, ribcontour)));
    for (int n = 1; n <= d.nmainlines; ++n) {
        const int p = d.linelist(n, 1), level = d.linelist(n, 2), order = d.linelist(n, 3);
        const int levels = d.linelist(n, 5);
        if (!((level == 4 && levels == 4) || (level == 3 && levels == 3))) continue;
        const int r = d.linelist(n, 7), a = d.linelist(n, 6);
        if (t0 == 0.0f && r == tip) continue;
        const int i = trunc_int(d.anchor_seg_upper(r, a));
        if (i - 3 < 1 || i + 3 > d.airpts(r, 1))
            throw InputError("zephyrcanopus.txt:" + std::to_string(d.anchors_row_line(r)) + ": section 03: the anchor tab of rib " + std::to_string(r) + ", anchor row " +
                             std::to_string(a) + " needs the skin points three before and after the anchor (point " +
                             std::to_string(i) + " of " + std::to_string(d.airpts(r, 1)) + ")");
        const Pt3 p1 = skin(d, r, i - 3), p2 = skin(d, r, i + 3);
        const Pt3 p3{d.u(r, a, anchor3dorg), d.v(r, a, anchor3dorg), d.w(r, a, anchor3dorg)};
        edge(m, p1, p2, 1);
        edge(m, p1, p3, 1);
        edge(m, p2, p3, 1);

        const double d12 = f32(norm(p1.x - p2.x, p1.y - p2.y, p1.z - p2.z));
        const double d13 = f32(norm(p1.x - p3.x, p1.y - p3.y, p1.z - p3.z));
        const Pt3 e12{f32((p1.x - p2.x) / d12), f32((p1.y - p2.y) / d12), f32((p1.z - p2.z) / d12)};
        const Pt3 e13{f32((p1.x - p3.x) / d13), f32((p1.y - p3.y) / d13), f32((p1.z - p3.z) / d13)};
        const double e12sq = e12.x * e12.x + e12.y * e12.y + e12.z * e12.z;
        const double t = e12sq * d13 * (e12.x * e13.x + e12.y * e13.y + e12.z * e13.z);
        const Pt3 f{p1.x - t * e12.x, p1.y - t * e12.y, p1.z - t * e12.z};
        edge(m, f, p3, 7);

        const double d1f = norm(p1.x - f.x, p1.y - f.y, p1.z - f.z);
        const Pt3 e1f{f32((p1.x - f.x) / d1f), f32((p1.y - f.y) / d1f), f32((p1.z - f.z) / d1f)};
        const double df3 = f32(norm(p3.x - f.x, p3.y - f.y, p3.z - f.z));
        const Pt3 ef3{f32((p3.x - f.x) / df3), f32((p3.y - f.y) / df3), f32((p3.z - f.z) / df3)};

        const Pt3 a2{p2.x - p1.x, p2.y - p1.y, p2.z - p1.z}, a3{p3.x - p1.x, p3.y - p1.y, p3.z - p1.z};
        const Pt3 nrm{a2.y * a3.z - a2.z * a3.y, a2.z * a3.x - a2.x * a3.z, a2.x * a3.y - a2.y * a3.x};
        const double k = level == 4 ? static_cast<double>(0.1f) : 1.0;
        const Pt3 q{f32(f.x + k * nrm.x), f32(f.y + k * nrm.y), f32(f.z + k * nrm.z)};
        const double dqf = f32(norm(q.x - f.x, q.y - f.y, q.z - f.z));
        const Pt3 en{f32((q.x - f.x) / dqf), f32((q.y - f.y) / dqf), f32((q.z - f.z) / dqf)};

        const int row = p + 10 * (level - 1);
        const double phi = d.tab_tilt(row, order) * d.pi / 180.0;
        const double s = f32(df3 * std::sin(phi)), c = f32(df3 * std::cos(phi));
        const Pt3& e1 = level == 4 ? e1f : e12;
        Pt3 apex{f.x + s * en.x + c * en.z, f.y + s * e1.x - c * e1.z, f.z + s * ef3.x + c * ef3.z};
        if (d.rib(r, minirib) == 0.0) apex = {d.u(r, a, anchor3d), d.v(r, a, anchor3d), d.w(r, a, anchor3d)};
        const bool keep = d.keep_anchor_a == 1 && a == 1;
        if (keep) {
            apex = p3;
        } else {
            edge(m, p3, apex, 1);
            edge(m, p1, apex, 2);
            edge(m, p2, apex, 2);
        }
        d.u(r, a, anchor3d) = apex.x;
        d.v(r, a, anchor3d) = apex.y;
        d.w(r, a, anchor3d) = apex.z;
    }
}

}  // namespace zcp
