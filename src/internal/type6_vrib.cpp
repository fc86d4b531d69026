#include "internal/internal_ribs.h"

namespace zcp {

void build_type6_vrib(Design& /*d*/, Sheet& /*sheet*/, Model3d& /*model*/, int /*row*/) {}

}  // namespace zcp
