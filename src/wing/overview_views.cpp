#include "app/stages.h"

namespace zcp {

void draw_overview_views(Design& /*d*/, Sheet& /*sheet*/) {}

}  // namespace zcp
