#include <vector>

#include "detail/rods_mylars.h"
#include "dxf/dxf.h"
#include "model/columns.h"

namespace zcp {

namespace {

constexpr int colseam = 1;
constexpr int colcut = 3;

// Which end of the piece a closure line belongs to.
enum End : int { first = 0, last = 1 };

// One closure line: from a point of layer `from` to a point of layer `to`, both at end `end`.
struct Closure {
    int from;
    int to;
    End end;
    int colour;
};

// One edge of the edge loop and its colour.
struct Edge {
    int layer;
    int colour;
};

// Draws the outline of piece row ipanel of piece_u/piece_v (points 1..npts, plotted at (x0 + X, y0
// - Y)): segment by segment the edges in the order given, then the closure lines in the order
// given. npts above the tables draws nothing; npts below 1 draws nothing when a closure needs point
// npts, else only the closures at point 1. Reads only.
void draw_outline(Sheet& s, int ipanel, const Table3<double>& piece_u, const Table3<double>& piece_v, int npts,
                  double x0, double y0, const std::vector<Edge>& edges, const std::vector<Closure>& closures) {
    if (npts > piece_u.hi(1) || npts > piece_v.hi(1)) return;
    for (const Closure& cl : closures)
        if (cl.end == last && npts < 1) return;
    auto seg = [&](int ka, int la, int kb, int lb, int colour) {
        line(s, x0 + piece_u(ipanel, ka, la), y0 - piece_v(ipanel, ka, la), x0 + piece_u(ipanel, kb, lb),
             y0 - piece_v(ipanel, kb, lb), colour);
    };
    const int nseg = npts - 1;
    for (int i = 1; i <= nseg; ++i)
        for (const Edge& e : edges) seg(i, e.layer, i + 1, e.layer, e.colour);
    for (const Closure& cl : closures) {
        const int k = cl.end == first ? 1 : npts;
        seg(k, cl.from, k, cl.to, cl.colour);
    }
}

const std::vector<Edge> kFullEdges = {{seaml, colseam}, {seamr, colseam}, {cutl, colcut}, {cutr, colcut}};
const std::vector<Edge> kCutEdges = {{cutl, colcut}, {cutr, colcut}};

std::vector<Closure> join(std::vector<Closure> a, const std::vector<Closure>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The four band corner lines of end e: left band leg, left edge leg, right band leg, right edge leg.
std::vector<Closure> band_corners(End e) {
    return {{endbandl, endcornl, e, colcut},
            {cutl, endcornl, e, colcut},
            {endbandr, endcornr, e, colcut},
            {cutr, endcornr, e, colcut}};
}

// The end closure of end e: the band line, then its four corner lines.
std::vector<Closure> end_band(End e) { return join({{endbandl, endbandr, e, colcut}}, band_corners(e)); }

// The full closure of end e but its seam line across: side joins, band sides, then the end band.
std::vector<Closure> full_closure(End e) {
    return join({{cutl, seaml, e, colcut}, {seamr, cutr, e, colcut}, {seamr, endbandr, e, colcut},
                 {seaml, endbandl, e, colcut}},
                end_band(e));
}

const Closure kSeamAcrossFirst = {seaml, seamr, first, colseam};
const Closure kSeamAcrossLast = {seaml, seamr, last, colseam};

}  // namespace

// Both ends closed: the four edges, then side joins, band sides, band lines, band corners and seam
// lines across, each kind for point npts and point 1 in the order of the drawing.
void draw_outline_closed_both(Sheet& s, int ipanel, const Table3<double>& piece_u, const Table3<double>& piece_v,
                              int npts, double x0, double y0) {
    static const std::vector<Closure> closures =
        join(join({{cutl, seaml, last, colcut},
                   {seamr, cutr, last, colcut},
                   {cutl, seaml, first, colcut},
                   {seamr, cutr, first, colcut},
                   {seamr, endbandr, first, colcut},
                   {seamr, endbandr, last, colcut},
                   {seaml, endbandl, first, colcut},
                   {seaml, endbandl, last, colcut},
                   {endbandl, endbandr, first, colcut},
                   {endbandl, endbandr, last, colcut}},
                  join(band_corners(first), band_corners(last))),
             {kSeamAcrossFirst, kSeamAcrossLast});
    draw_outline(s, ipanel, piece_u, piece_v, npts, x0, y0, kFullEdges, closures);
}

// The end at point npts closed, and the seam line across point 1.
void draw_outline_closed_last(Sheet& s, int ipanel, const Table3<double>& piece_u, const Table3<double>& piece_v,
                              int npts, double x0, double y0) {
    static const std::vector<Closure> closures = join(full_closure(last), {kSeamAcrossFirst, kSeamAcrossLast});
    draw_outline(s, ipanel, piece_u, piece_v, npts, x0, y0, kFullEdges, closures);
}

// The end at point 1 closed.
void draw_outline_closed_first(Sheet& s, int ipanel, const Table3<double>& piece_u, const Table3<double>& piece_v,
                               int npts, double x0, double y0) {
    static const std::vector<Closure> closures = join(full_closure(first), {kSeamAcrossFirst});
    draw_outline(s, ipanel, piece_u, piece_v, npts, x0, y0, kFullEdges, closures);
}

// The right side only: seamr and cutr, joined at point 1.
void draw_right_edges(Sheet& s, int ipanel, const Table3<double>& piece_u, const Table3<double>& piece_v, int npts,
                      double x0, double y0) {
    draw_outline(s, ipanel, piece_u, piece_v, npts, x0, y0, {{seamr, colseam}, {cutr, colcut}},
                 {{seamr, cutr, first, colcut}});
}

// The left side only: seaml and cutl, joined at point 1.
void draw_left_edges(Sheet& s, int ipanel, const Table3<double>& piece_u, const Table3<double>& piece_v, int npts,
                     double x0, double y0) {
    draw_outline(s, ipanel, piece_u, piece_v, npts, x0, y0, {{seaml, colseam}, {cutl, colcut}},
                 {{cutl, seaml, first, colcut}});
}

// Cut outline closed at both ends: the band corner lines of point 1, those of point npts, then the
// two band lines.
void draw_cut_closed_both(Sheet& s, int ipanel, const Table3<double>& piece_u, const Table3<double>& piece_v, int npts,
                          double x0, double y0) {
    static const std::vector<Closure> closures = join(
        join(band_corners(first), band_corners(last)),
        {{endbandl, endbandr, first, colcut}, {endbandl, endbandr, last, colcut}});
    draw_outline(s, ipanel, piece_u, piece_v, npts, x0, y0, kCutEdges, closures);
}

// Cut outline closed at point npts: its band line, then its four band corner lines.
void draw_cut_closed_last(Sheet& s, int ipanel, const Table3<double>& piece_u, const Table3<double>& piece_v, int npts,
                          double x0, double y0) {
    static const std::vector<Closure> closures = end_band(last);
    draw_outline(s, ipanel, piece_u, piece_v, npts, x0, y0, kCutEdges, closures);
}

// Cut outline closed at point 1: its band line, then its four band corner lines.
void draw_cut_closed_first(Sheet& s, int ipanel, const Table3<double>& piece_u, const Table3<double>& piece_v, int npts,
                           double x0, double y0) {
    static const std::vector<Closure> closures = end_band(first);
    draw_outline(s, ipanel, piece_u, piece_v, npts, x0, y0, kCutEdges, closures);
}

}  // namespace zcp
