#include "app/stages.h"
#include "lines/lines.h"

namespace zcp {

// The trim estimate: the values kept for the line geometry and the report, then box 2-1.
void estimate_trim(Design& d, Sheet& sheet) {
    compute_trim(d);
    draw_trim_figure(d, sheet);
}

}  // namespace zcp
