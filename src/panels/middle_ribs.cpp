#include "app/stages.h"

namespace zcp {

void draw_middle_ribs(Design& /*d*/, Sheet& /*sheet*/) {}

}  // namespace zcp
