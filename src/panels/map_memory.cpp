#include <cstdint>

#include "panels/rows_in_parallel.h"

namespace zcp {

// One byte of each page from the one holding `first` to the one holding `last` (all of them hold
// table memory; a step of 4096 bytes, the smallest page, reaches every page) is or-ed with 0 as one
// atomic step: a write to the page that changes no bit, and no race with a core that reads or
// writes the same memory. A plain read and write back would first map the shared zero page and
// then fault again on the write.
void map_memory(void* first, void* last) {
    const std::uintptr_t page = 4096;
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(last);
    for (std::uintptr_t a = reinterpret_cast<std::uintptr_t>(first); a <= end; a = (a & ~(page - 1)) + page)
        __atomic_fetch_or(reinterpret_cast<unsigned char*>(a), static_cast<unsigned char>(0), __ATOMIC_RELAXED);
}

void map_spans(const std::vector<PointSpan>& spans) {
    if (drawing_threads() <= 1) return;  // one core: its loop maps each page as it first writes it
    compute_in_parallel(0, static_cast<int>(spans.size()) - 1, [&spans](int k) {
        const PointSpan& s = spans[static_cast<std::size_t>(k)];
        if (s.first) map_memory(s.first, s.last);
    });
}

}  // namespace zcp
