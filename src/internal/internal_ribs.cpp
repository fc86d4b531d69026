#include "app/stages.h"

namespace zcp {

void build_internal_ribs(Design& /*d*/, Sheet& /*sheet*/, Model3d& /*model*/) {}

}  // namespace zcp
