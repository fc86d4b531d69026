#include "app/stages.h"

namespace zcp {

void draw_panel_plans(Design& /*d*/, Sheet& /*sheet*/) {}

}  // namespace zcp
