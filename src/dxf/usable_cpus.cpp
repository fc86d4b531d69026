/*
 * Takes the CPU count from the affinity mask, with the hardware thread count as fallback.
 */
#include "dxf/usable_cpus.h"

#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace zcp {

int cpus_in_affinity_mask() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    // Fails where the kernel's mask is larger than cpu_set_t, and 0 is returned.
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
#endif
    return 0;
}

int usable_cpus() {
    // Threads racing on the first call wait for one initialisation.
    static const int n = [] {
        const int mask = cpus_in_affinity_mask();
        if (mask > 0) return mask;
        const unsigned machine = std::thread::hardware_concurrency();
        return machine == 0 ? 1 : static_cast<int>(machine);
    }();
    return n;
}

}  // namespace zcp
