#include "dxf/dxf.h"

namespace zcp {

// Sagitta guard of a closing arc: a sag below 1e-6 (tested on the signed value, so every negative
// sagitta too) becomes 1e-5 in the caller's variable. Draws nothing; every other argument is
// neither read nor changed.
void clamp_arc_sagitta(int /*ipanel*/, int /*arc_point*/, const Table3<double>& /*piece_u*/,
                       const Table3<double>& /*piece_v*/, double& sag, int /*arc_side*/, double /*dum7*/,
                       double /*dum8*/, int /*copy_kind*/) {
    if (sag < 1e-6) sag = 1e-5;
}

}  // namespace zcp
