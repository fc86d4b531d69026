#include "app/stages.h"

namespace zcp {

void draw_rib_marks(Design& /*d*/, Sheet& /*sheet*/) {}

}  // namespace zcp
