#include "internal/internal_ribs.h"

namespace zcp {

void build_type1_strip(Design& /*d*/, Sheet& /*sheet*/, int /*k*/) {}

}  // namespace zcp
