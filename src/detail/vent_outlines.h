#pragma once
// The outline blocks of the vent piece drawer, one per family of vent types. Each draws the placed
// vent piece held in wk (row ipanel, points 1..nvent), plotted at (x0 + X, y0 - Y), for copy_kind 1
// (seam lines colour 1, cut lines colour 3) or copy_kind 2 (cut lines only), after the end marks of
// its free end; any other copy_kind draws nothing.
#include "dxf/sheet.h"
#include "model/design.h"

namespace zcp {

// Types 1 and -1: the free end (point nvent for type 1, point 1 for type -1) closed straight across
// by its end band; both seam and cut edges drawn whole.
void vent_outline_straight(Sheet& s, const MarkTypes& mt, VentWork& wk, int ipanel, int nvent, double x0,
                           double y0, int copy_kind, int vent_type, Table2<double>& vent_table);

// Types -2, -3 and -4: the free end closed by a diagonal from one seam edge at point 1 to the other
// at point nvent, with its own end band (replacing point 1 of the end-band layers in wk); -2 and -4
// keep the right side whole, -3 the left side; -4 draws no end mark.
void vent_outline_diagonal(Sheet& s, const MarkTypes& mt, VentWork& wk, int ipanel, int nvent, double x0,
                           double y0, int copy_kind, int vent_type, Table2<double>& vent_table);

}  // namespace zcp
