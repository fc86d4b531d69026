#include "lines/lines.h"

namespace zcp {

// Distinct lines of plan p: one row per run of paths through a line, columns plan, level, order,
// share count, and the number of levels, anchor row and anchor rib of the run's last path.
void list_distinct_lines(Design& d, int p, LineScan& scan) {
    for_each_line_run(d, p, [&](const LineRun& run) {
        const int n = scan.n + 1;
        const int b = run.last;
        d.linelist(n, 1) = p;
        d.linelist(n, 2) = run.level;
        d.linelist(n, 3) = run.order;
        d.linelist(n, 4) = run.last - run.first + 1;
        d.linelist(n, 5) = d.line_matrix(p, b, pathlevels);
        d.linelist(n, 6) = d.line_matrix(p, b, anchrow);
        d.linelist(n, 7) = d.line_matrix(p, b, anchrib);
        scan.frompath.at(static_cast<std::size_t>(n)) = b;
        scan.n = n;
    });
}

}  // namespace zcp
