#include "internal/internal_ribs.h"

namespace zcp {

void build_vh_element(Design& /*d*/, Sheet& /*sheet*/, Model3d& /*model*/, int /*row*/) {}

}  // namespace zcp
