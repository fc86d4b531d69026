#include "lines/lines.h"

namespace zcp {

// Whether path b of plan p meets the line (level, order) at one of its level positions 1..4.
bool path_meets_line(const Design& d, int p, int b, int level, int order) {
    for (int k = 1; k <= 4; ++k)
        if (d.line_matrix(p, b, 2 * k) == level && d.line_matrix(p, b, 2 * k + 1) == order) return true;
    return false;
}

}  // namespace zcp
