#include "lines/lines.h"

namespace zcp {

// For each suspension line the anchors of every path of its plan that meets it: their loads summed
// into lineload, and their centroid by line_centroid_mode: 0 the mean over the line's share count, 1
// weighted by the anchor rib's chord, 2 by chord times relweight, 3 by the anchor's load. When
// the weights of a line sum to 0 (no load, or no chord or relweight under it) the centroid is the
// plain mean of its anchors.
void line_loads_and_centroids(Design& d) {
    const int mode = d.line_centroid_mode == 1.0 ? 1 : d.line_centroid_mode == 2.0 ? 2 : d.line_centroid_mode == 3.0 ? 3 : 0;
    for (int n = 1; n <= d.nmainlines; ++n) {
        const int p = d.linelist(n, 1), level = d.linelist(n, 2), order = d.linelist(n, 3);
        double load = 0.0, wsum = 0.0;
        Pt3 sum, plain;
        int count = 0;
        for (int b = 1; b <= d.nlpaths(p); ++b) {
            if (!path_meets_line(d, p, b, level, order)) continue;
            const int r = d.line_matrix(p, b, anchrib), a = d.line_matrix(p, b, anchrow);
            const Pt3 pt{d.u(r, a, anchor3d), d.v(r, a, anchor3d), d.w(r, a, anchor3d)};
            const double l = d.anchload(r, a);
            load += l;
            double c = 1.0;
            if (mode == 1) c = d.rib(r, chord);
            if (mode == 2) c = d.rib(r, chord) * d.rib(r, relweight);
            if (mode == 3) c = l;
            sum.x += c * pt.x;
            sum.y += c * pt.y;
            sum.z += c * pt.z;
            wsum += c;
            plain.x += pt.x;
            plain.y += pt.y;
            plain.z += pt.z;
            ++count;
        }
        d.lineload(n) = load;
        double div = mode == 0 ? d.linelist(n, 4) : mode == 3 ? load : wsum;
        if (div == 0.0) {
            sum = plain;
            div = count;
        }
        if (div == 0.0) continue;
        d.xcent(n) = sum.x / div;
        d.ycent(n) = sum.y / div;
        d.zcent(n) = sum.z / div;
    }
}

}  // namespace zcp
