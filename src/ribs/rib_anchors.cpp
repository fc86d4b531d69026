#include "app/stages.h"

namespace zcp {

void place_rib_anchors(Design& /*d*/, Sheet& /*sheet*/) {}

}  // namespace zcp
