#include "internal/internal_ribs.h"

namespace zcp {

void build_type3_vrib(Design& /*d*/, Sheet& /*sheet*/, Model3d& /*model*/, int /*k*/) {}

}  // namespace zcp
