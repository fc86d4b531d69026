#pragma once
// Rows of the design's tables computed on several cores in blocks of neighbouring rows.
#include <algorithm>
#include <vector>

#include "dxf/in_order.h"
#include "model/table.h"

namespace zcp {

// Runs work(i) for i = first..last as compute_in_parallel does (each row computed into its own
// rows of the design, reading nothing another row writes; the first error in the loop's order
// thrown), but gives each core a block of neighbouring rows. The row is the fastest index of the
// design's tables, so neighbouring rows share cache lines: rows of one block are done one after
// the other by one core, and two cores meet only at the ends of their blocks.
template <class Work>
void compute_rows_in_parallel(int first, int last, Work&& work) {
    const int n = last - first + 1;
    if (n <= 0) return;
    const int threads = drawing_threads();
    const int block = std::max(8, (n + threads - 1) / threads);
    const int blocks = (n + block - 1) / block;
    compute_in_parallel(0, blocks - 1, [&](int b) {
        const int lo = first + b * block, hi = std::min(last, lo + block - 1);
        for (int i = lo; i <= hi; ++i) work(i);
    });
}

// Fresh table memory is mapped by the system page by page on its first write, and the rows of a
// point lie side by side in one page: cores that compute neighbouring rows would all wait on the
// same pages. map_memory has the pages from the one holding `first` to the one holding `last`
// mapped now by a write that changes no bit; map_spans maps the layers of a stage that way, one
// per core, before its rows are computed.
void map_memory(void* first, void* last);

// The memory of points jfirst..jlast, all rows, of a table of points or of one layer of a
// three-index table, to be mapped by map_spans.
struct PointSpan {
    void* first = nullptr;
    void* last = nullptr;
};

template <class T>
PointSpan point_span(Table<T, 2>& t, int jfirst, int jlast) {
    jfirst = std::max(jfirst, t.lo(1));
    jlast = std::min(jlast, t.hi(1));
    if (jfirst > jlast) return {};
    return {&t(t.lo(0), jfirst), &t(t.hi(0), jlast)};
}

template <class T>
PointSpan point_span(Table<T, 3>& t, int jfirst, int jlast, int layer) {
    jfirst = std::max(jfirst, t.lo(1));
    jlast = std::min(jlast, t.hi(1));
    if (jfirst > jlast) return {};
    return {&t(t.lo(0), jfirst, layer), &t(t.hi(0), jlast, layer)};
}

// Maps the spans one per core, before rows computed several at a time first write them; nothing
// with one CPU.
void map_spans(const std::vector<PointSpan>& spans);

}  // namespace zcp
