#include "dxf/dxf.h"
#include "format/record.h"

namespace zcp {

// Polyline on layer "0" through the points 1 to nv of xv/yv, written unchanged (y not negated):
// one POLYLINE record, one VERTEX record per point (F9.3, z 0), one SEQEND record, every one with
// colour I3. nv <= 0 writes the head and SEQEND only; a point outside the tables ends the run with a
// capacity error before anything of the polyline is written.
void poly2d(Sheet& s, const Table1<double>& xv, const Table1<double>& yv, int nv, int icolor) {
    if (nv > 0) {
        (void)xv(1), (void)xv(nv);
        (void)yv(1), (void)yv(nv);
    }
    std::string& out = s.buf();
    out.append("POLYLINE\n8\n0\n62\n");
    put_i(out, icolor, 3);
    out.append("\n66\n1\n10\n0.0\n20\n0.0\n30\n0.0\n0\n");
    for (int k = 1; k <= nv; ++k) {
        out.append("VERTEX\n8\n0\n62\n");
        put_i(out, icolor, 3);
        out.append("\n66\n1\n10\n");
        put_f(out, xv(k), 9, 3);
        out.append("\n20\n");
        put_f(out, yv(k), 9, 3);
        out.append("\n30\n    0.000\n0\n");
        s.commit();
    }
    out.append("SEQEND\n8\n0\n62\n");
    put_i(out, icolor, 3);
    out.append("\n0\n");
    s.commit();
}

}  // namespace zcp
