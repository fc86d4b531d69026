#include "model/table.h"

#include <sys/mman.h>

namespace zcp {

#if defined(ZCP_TABLES_FROM_MMAP)
// The fuzz build takes the large tables straight from the system: every access to them is checked
// by the table itself, and the sanitizer's poisoning of some 250 MB of fresh tables on every run
// would cost nine tenths of the run's time.
namespace {
constexpr std::size_t kMmapFrom = std::size_t(1) << 16;

void* heap_or_mapped_storage(std::size_t n, std::size_t size) {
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

void free_heap_or_mapped_storage(void* p, std::size_t n, std::size_t size) {
    if (n * size < kMmapFrom)
        std::free(p);
    else
        munmap(p, n * size);
}
}  // namespace
#else
namespace {
void* heap_or_mapped_storage(std::size_t n, std::size_t size) {
    void* p = std::calloc(n, size);
    if (!p) throw std::bad_alloc();
    return p;
}

void free_heap_or_mapped_storage(void* p, std::size_t, std::size_t) { std::free(p); }
}  // namespace
#endif

namespace {

// The arena being filled on this thread, if any.
thread_local TableArena* filling = nullptr;

// The address space of an arena (the design's middle-sized tables take about 2.5 MB), the tables
// it takes and the alignment of each.
constexpr std::size_t kArenaBytes = std::size_t(16) << 20;
constexpr std::size_t kArenaFrom = std::size_t(4) << 10;
constexpr std::size_t kArenaBelow = std::size_t(128) << 10;
constexpr std::size_t kArenaAlign = 64;
constexpr std::size_t kPage = 4096;

}  // namespace

TableArena::TableArena() {
    void* p = mmap(nullptr, kArenaBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return;
    base_ = static_cast<char*>(p);
    open_ = true;
    filling = this;
}

TableArena::~TableArena() {
    if (filling == this) filling = nullptr;
    if (base_) munmap(base_, kArenaBytes);
}

void* TableArena::take(std::size_t bytes) {
    if (!open_ || bytes < kArenaFrom || bytes >= kArenaBelow) return nullptr;
    const std::size_t at = (used_ + kArenaAlign - 1) / kArenaAlign * kArenaAlign;
    if (at + bytes > kArenaBytes) return nullptr;
    used_ = at + bytes;
    return base_ + at;
}

void TableArena::done() {
    if (filling == this) filling = nullptr;
    if (!open_) return;
    open_ = false;
    // The used part, mapped anew over the reservation; its pages come zeroed on their first write.
    const std::size_t len = (used_ + kPage - 1) / kPage * kPage;
    if (len == 0) return;
    void* p = mmap(base_, len, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (p == MAP_FAILED) {
        // Without its pages the block cannot serve: its tables are already placed, so the run
        // cannot go on safely.
        throw std::bad_alloc();
    }
}

void* table_storage(std::size_t n, std::size_t size, bool& from_arena) {
    from_arena = false;
    if (filling) {
        if (void* p = filling->take(n * size)) {
            from_arena = true;
            return p;
        }
    }
    return heap_or_mapped_storage(n, size);
}

void free_table_storage(void* p, std::size_t n, std::size_t size, bool from_arena) {
    if (!from_arena) free_heap_or_mapped_storage(p, n, size);
}

void throw_table_index(const char* table, int dim, int index, int lo, int hi) {
    throw CapacityError("table " + std::string(table) + ": index " + std::to_string(index) + " of dimension " +
                        std::to_string(dim) + " lies outside " + std::to_string(lo) + ".." + std::to_string(hi));
}

}  // namespace zcp
