#pragma once
// Small helpers shared by the rod and mylar routines: the group number of a rib column, and the
// segment of a polyline that gives a point its direction.
#include "model/table.h"

namespace zcp {

// Integer part (truncation toward zero) of a group number held as a real in a per-rib column.
// A value beyond the int range, or NaN, gives -1000000, which no table row accepts.
int group_of(double value);

// Segment k of the polyline xpl/ypl (points k and k + 1, entries 1..npts) when its two points differ;
// otherwise the nearest segment whose points differ, looking at k + 1, k - 1, k + 2, k - 2, ...
// Returns 0 when no segment of 1..npts - 1 has two distinct points. Reads only.
int live_segment(const Table1<double>& xpl, const Table1<double>& ypl, int npts, int k);

// Length (cm) of the rod polyline of row jrib of a rod table (x in columns 1..npts, y in
// 501..500+npts): the sum of its npts - 1 segment lengths; 0 for npts < 2. Throws CapacityError
// naming the table when npts exceeds the 500 points a row holds.
double rod_polyline_length(const Table2<double>& xj, int jrib, int npts);

}  // namespace zcp
