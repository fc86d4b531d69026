#include "app/stages.h"

namespace zcp {

void estimate_trim(Design& /*d*/, Sheet& /*sheet*/) {}

}  // namespace zcp
