#include "app/stages.h"

namespace zcp {

void draw_rib_plans(Design& /*d*/, Sheet& /*sheet*/) {}

}  // namespace zcp
