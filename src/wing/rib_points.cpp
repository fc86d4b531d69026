#include "app/stages.h"

namespace zcp {

void build_rib_points(Design& /*d*/) {}

}  // namespace zcp
