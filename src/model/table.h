#pragma once
// Fixed-capacity tables with fixed index ranges (rows from 0, points from 1, ...). Every access
// checks its bounds and throws CapacityError naming the table and the index, so no stage can read
// or write outside a table. Storage is column-major and zero-filled; the large point tables come
// from calloc, which leaves their pages untouched, so they cost only the memory a run really uses.
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>

#include "model/errors.h"

namespace zcp {

[[noreturn]] void throw_table_index(const char* table, int dim, int index, int lo, int hi);

// Zero-filled storage of n elements of `size` bytes for a table, and its release. from_arena tells
// whether the storage came from the arena being filled on this thread (see TableArena), which
// then owns it.
void* table_storage(std::size_t n, std::size_t size, bool& from_arena);
void free_table_storage(void* p, std::size_t n, std::size_t size, bool from_arena);

// The storage of the middle-sized tables (a page to 128 KiB) built on this thread between its
// construction and done(), carved one after the other from one block of address space; done()
// makes the part used readable and writable, and the system gives each of its pages, zeroed, when
// it is first written. The allocator would clear each of them page by page (it cannot tell its
// heap's fresh memory from reused memory), which was a tenth of a small wing's run; having the
// system map them all at once cost a small wing 1 ms for the many pages of tables it never
// writes. Smaller and larger tables, and every table when the block cannot be had or is full,
// come from calloc. The block goes back at destruction.
class TableArena {
public:
    TableArena();
    ~TableArena();
    TableArena(const TableArena&) = delete;
    TableArena& operator=(const TableArena&) = delete;
    // Ends the filling: later tables come from calloc.
    void done();
    // Storage of `bytes` bytes from the block, or nullptr when it is not one of its tables.
    void* take(std::size_t bytes);

private:
    char* base_ = nullptr;
    std::size_t used_ = 0;
    bool open_ = false;
};

// The last member of a structure whose first member is a TableArena: ends its filling.
struct TableArenaEnd {
    explicit TableArenaEnd(TableArena& a) { a.done(); }
};

template <class T, int Rank>
class Table {
    static_assert(std::is_trivially_copyable_v<T>, "tables hold plain numbers");

public:
    // lo[k]..hi[k] is the index range of dimension k.
    Table(const char* name, const int (&lo)[Rank], const int (&hi)[Rank]) : name_(name) {
        std::size_t n = 1;
        for (int k = 0; k < Rank; ++k) {
            lo_[k] = lo[k];
            ext_[k] = hi[k] - lo[k] + 1;
            n *= static_cast<std::size_t>(ext_[k]);
        }
        size_ = n;
        data_ = static_cast<T*>(table_storage(n, sizeof(T), from_arena_));
    }
    ~Table() { free_table_storage(data_, size_, sizeof(T), from_arena_); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    template <class... I>
    T& operator()(I... idx) {
        return data_[offset(idx...)];
    }
    template <class... I>
    const T& operator()(I... idx) const {
        return data_[offset(idx...)];
    }

    // Whether an index tuple lies inside the table (for callers that must test before reading).
    template <class... I>
    bool contains(I... idx) const {
        static_assert(sizeof...(I) == Rank, "wrong number of indices");
        const int v[Rank] = {static_cast<int>(idx)...};
        for (int k = 0; k < Rank; ++k)
            if (v[k] < lo_[k] || v[k] >= lo_[k] + ext_[k]) return false;
        return true;
    }

    // Narrows the first index to lo(0)..last (when that is narrower) for a table that nothing has
    // written yet, sized to the wing once its rib count is known: the rows of one point then lie
    // closer together and a smaller wing touches fewer pages. The storage stays (all zeros, and
    // only the part the narrower table uses is ever touched).
    void fit_first_index(int last) {
        const int ext = last - lo_[0] + 1;
        if (ext < 1 || ext >= ext_[0]) return;
        ext_[0] = ext;
    }

    int lo(int dim) const { return lo_[dim]; }
    int hi(int dim) const { return lo_[dim] + ext_[dim] - 1; }
    const char* name() const { return name_; }

private:
    template <class... I>
    std::size_t offset(I... idx) const {
        static_assert(sizeof...(I) == Rank, "wrong number of indices");
        const int v[Rank] = {static_cast<int>(idx)...};
        std::size_t off = 0;
        for (int k = 0; k < Rank; ++k) {
            const int i = v[k] - lo_[k];
            if (static_cast<unsigned>(i) >= static_cast<unsigned>(ext_[k]))
                throw_table_index(name_, k + 1, v[k], lo_[k], lo_[k] + ext_[k] - 1);
        }
        // First index fastest (column-major): one layer of a point table is one block of memory.
        for (int k = Rank - 1; k >= 0; --k)
            off = off * static_cast<std::size_t>(ext_[k]) + static_cast<std::size_t>(v[k] - lo_[k]);
        return off;
    }

    const char* name_;
    int lo_[Rank];
    int ext_[Rank];
    std::size_t size_ = 0;  // elements of the storage as allocated, before any narrowing
    T* data_ = nullptr;
    bool from_arena_ = false;
};

template <class T> using Table1 = Table<T, 1>;
template <class T> using Table2 = Table<T, 2>;
template <class T> using Table3 = Table<T, 3>;

}  // namespace zcp
