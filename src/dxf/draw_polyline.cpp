#include "dxf/dxf.h"
#include "dxf/records.h"
#include "format/record.h"

namespace zcp {

namespace {

// The room one VERTEX record may take at the most: its constant text and two number fields.
constexpr std::size_t kVertexRoom = 64 + 2 * kNumberRoom;

}  // namespace

// Polyline on layer "0" through the points 1 to nv of xv/yv, written unchanged (y not negated):
// one POLYLINE record, one VERTEX record per point (F9.3, z 0), one SEQEND record, every one with
// colour I3. nv <= 0 writes the head and SEQEND only; a point outside the tables ends the run with a
// capacity error before anything of the polyline is written.
void draw_polyline(Sheet& s, const Table1<double>& xv, const Table1<double>& yv, int nv, int icolor) {
    if (nv > 0) {
        (void)xv(1), (void)xv(nv);
        (void)yv(1), (void)yv(nv);
    }
    char* p = s.room(kVertexRoom);
    p = put_lit(p, "POLYLINE\n8\n0\n62\n");
    p = put_i_at(p, icolor, 3);
    p = put_lit(p, "\n66\n1\n10\n0.0\n20\n0.0\n30\n0.0\n0\n");
    s.wrote(p);
    for (int k = 1; k <= nv; ++k) {
        p = s.room(kVertexRoom);
        p = put_lit(p, "VERTEX\n8\n0\n62\n");
        p = put_i_at(p, icolor, 3);
        p = put_lit(p, "\n66\n1\n10\n");
        p = put_f_at(p, xv(k), 9, 3);
        p = put_lit(p, "\n20\n");
        p = put_f_at(p, yv(k), 9, 3);
        p = put_lit(p, "\n30\n    0.000\n0\n");
        s.wrote(p);
    }
    p = s.room(kVertexRoom);
    p = put_lit(p, "SEQEND\n8\n0\n62\n");
    p = put_i_at(p, icolor, 3);
    p = put_lit(p, "\n0\n");
    s.wrote(p);
}

}  // namespace zcp
