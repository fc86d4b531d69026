#pragma once
// Wings for the V+H element and V-rib tests: ribs 1..n of the seven-point contour (chord 100) flat
// at x = 10 i with one anchor at 50 %, no centre cell; rib grid 350 x 90, box 2-4 spacing 60 x 150,
// markinset 0.5 and the internal-rib allowance sew (as the loop receives it, in mm; the builders
// called alone take it as cm).
#include "hv_fixture.h"

namespace zcp::hvtest {

inline std::unique_ptr<Design> vrib_wing(int n, double sew) {
    auto d = blank();
    d->nhalfribs = n;
    d->ribpitchx = 350.0;
    d->ribpitchy = 90.0;
    d->hvdx = 60.0;
    d->hvdy = 150.0;
    d->sewvrib = sew;
    d->markinset = 0.5;
    for (int i = 1; i <= n; ++i) set_rib(*d, i, diamond(), 3, 10.0 * i, {50.0});
    return d;
}

}  // namespace zcp::hvtest
