#pragma once
// Fixed-capacity tables with fixed index ranges (rows from 0, points from 1, ...). Every access
// checks its bounds and throws CapacityError naming the table and the index, so no stage can read
// or write outside a table. Storage is column-major and calloc'ed: zero-filled without touching
// pages, so the large point tables cost only the memory a run really uses.
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>

#include "model/errors.h"

namespace zcp {

[[noreturn]] void throw_table_index(const char* table, int dim, int index, int lo, int hi);

// Zero-filled storage of n elements of `size` bytes for a table, and its release.
void* table_storage(std::size_t n, std::size_t size);
void free_table_storage(void* p, std::size_t n, std::size_t size);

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
        data_ = static_cast<T*>(table_storage(n, sizeof(T)));
    }
    ~Table() { free_table_storage(data_, size_, sizeof(T)); }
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
    void clear() {
        std::size_t n = 1;
        for (int k = 0; k < Rank; ++k) n *= static_cast<std::size_t>(ext_[k]);
        std::memset(static_cast<void*>(data_), 0, n * sizeof(T));
    }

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
};

template <class T> using Table1 = Table<T, 1>;
template <class T> using Table2 = Table<T, 2>;
template <class T> using Table3 = Table<T, 3>;

}  // namespace zcp
