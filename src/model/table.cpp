#include "model/table.h"

#if defined(ZCP_TABLES_FROM_MMAP)
#include <sys/mman.h>
#endif

namespace zcp {

#if defined(ZCP_TABLES_FROM_MMAP)
// The fuzz build takes the large tables straight from the system: every access to them is checked
// by the table itself, and the sanitizer's poisoning of some 250 MB of fresh tables on every run
// would cost nine tenths of the run's time.
namespace {
constexpr std::size_t kMmapFrom = std::size_t(1) << 16;
}

void* table_storage(std::size_t n, std::size_t size) {
    const std::size_t bytes = n * size;
    if (bytes < kMmapFrom) {
        void* p = std::calloc(n, size);
        if (!p) throw std::bad_alloc();
        return p;
    }
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return p;
}

void free_table_storage(void* p, std::size_t n, std::size_t size) {
    if (n * size < kMmapFrom)
        std::free(p);
    else
        munmap(p, n * size);
}
#else
void* table_storage(std::size_t n, std::size_t size) {
    void* p = std::calloc(n, size);
    if (!p) throw std::bad_alloc();
    return p;
}

void free_table_storage(void* p, std::size_t, std::size_t) { std::free(p); }
#endif

void throw_table_index(const char* table, int dim, int index, int lo, int hi) {
    throw CapacityError("table " + std::string(table) + ": index " + std::to_string(index) + " of dimension " +
                        std::to_string(dim) + " lies outside " + std::to_string(lo) + ".." + std::to_string(hi));
}

}  // namespace zcp
