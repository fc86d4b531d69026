#include <algorithm>
#include <vector>

#include "dxf/in_order.h"
#include "panels/panels.h"

namespace zcp {

// Each of the eight layers (four of u, four of v) is copied by one core, row by row within each
// point, as the tables lie in memory (the row is their fastest index).
void store_edges(const Design& d, int first, int last, const std::vector<int>& from, const std::vector<int>& count,
                 Table3<double>& ue, Table3<double>& ve) {
    if (last < first) return;
    const int bmax = *std::max_element(count.begin(), count.end());
    const int layers = cutr - seaml + 1;
    compute_in_parallel(0, 2 * layers - 1, [&](int item) {
        const Table3<double>& src = (item < layers) ? d.u : d.v;
        Table3<double>& dst = (item < layers) ? ue : ve;
        const int k = seaml + item % layers;
        for (int b = 1; b <= bmax; ++b)
            for (int i = first; i <= last; ++i) {
                const int n = i - first;
                if (b <= count[n]) dst(i, b, k) = src(i, from[n] + b - 1, k);
            }
    });
}

}  // namespace zcp
