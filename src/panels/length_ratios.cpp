#include "app/stages.h"

namespace zcp {

void compute_length_ratios(Design& /*d*/) {}

}  // namespace zcp
