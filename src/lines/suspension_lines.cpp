#include "app/stages.h"

namespace zcp {

void build_lines(Design& /*d*/, Sheet& /*sheet*/, Model3d& /*model*/) {}

}  // namespace zcp
