#include "internal/internal_ribs.h"

namespace zcp {

void build_full_diagonal_rib(Design& /*d*/, Sheet& /*sheet*/, Model3d& /*model*/, int /*row*/) {}

}  // namespace zcp
