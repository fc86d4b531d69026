#include "dxf/dxf.h"

namespace zcp {

// Sagitta guard of a closing arc: a sag below 1e-6 (tested on the signed value, so every negative
// sagitta too) becomes 1e-5 in the caller's variable. Draws nothing; every other argument is
// neither read nor changed.
void arc3parc(int /*ipanel*/, int /*karc*/, const Table3<double>& /*xcv*/, const Table3<double>& /*ycv*/,
              double& sag, int /*iarcside*/, double /*dum7*/, double /*dum8*/, int /*icopy*/) {
    if (sag < 1e-6) sag = 1e-5;
}

}  // namespace zcp
