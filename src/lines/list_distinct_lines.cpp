#include "lines/lines.h"

namespace zcp {

namespace {

// Appends the line (p, level, order) recorded from path b of plan p with share count S.
void append_line(Design& d, int p, int level, int order, int b, LineScan& scan) {
    const int n = scan.n + 1;
    d.linelist(n, 1) = p;
    d.linelist(n, 2) = level;
    d.linelist(n, 3) = order;
    d.linelist(n, 4) = scan.share;
    d.linelist(n, 5) = d.mc(p, b, pathlevels);
    d.linelist(n, 6) = d.mc(p, b, anchrow);
    d.linelist(n, 7) = d.mc(p, b, anchrib);
    scan.frompath.at(static_cast<std::size_t>(n)) = b;
    scan.n = n;
    scan.share = 1;
}

}  // namespace

// Distinct lines of plan p. For each level position k (fields 2k, 2k + 1 of a path) and each pair
// of consecutive paths b, b + 1: a path without a line at k adds nothing; the same line on both
// paths adds one to the share count (at the last pair the line is listed from path b + 1); a
// different line lists path b's line with the share count. At the last pair the last path's line
// at k is listed too when it differs from path b's, so the last path of a plan always has its
// lines. The share count goes back to 1 after every listed line. A plan of one path lists that
// path's lines with a share count of 1.
void list_distinct_lines(Design& d, int p, bool every_pair, LineScan& scan) {
    const int npaths = d.nlpaths(p);
    if (npaths == 1) {
        for (int k = 1; k <= 4; ++k) {
            const int l = d.mc(p, 1, 2 * k), o = d.mc(p, 1, 2 * k + 1);
            if (l == 0 || o == 0) continue;
            scan.share = 1;
            append_line(d, p, l, o, 1, scan);
        }
        return;
    }
    for (int k = 1; k <= 4; ++k) {
        for (int b = 1; b <= npaths - 1; ++b) {
            const bool last = b == npaths - 1;
            auto read_pair = [&] {
                scan.l1 = d.mc(p, b, 2 * k);
                scan.o1 = d.mc(p, b, 2 * k + 1);
                scan.l2 = d.mc(p, b + 1, 2 * k);
                scan.o2 = d.mc(p, b + 1, 2 * k + 1);
            };
            if (every_pair || d.mc(p, b, pathlevels) <= 4) read_pair();
            if (scan.l1 != 0 && scan.o1 != 0) {
                if (scan.l1 == scan.l2 && scan.o1 == scan.o2) {
                    scan.share = scan.share + 1;
                    if (last) append_line(d, p, scan.l2, scan.o2, b + 1, scan);
                } else {
                    append_line(d, p, scan.l1, scan.o1, b, scan);
                }
            }
            if (last) {
                read_pair();
                const bool differ = scan.l1 != scan.l2 || scan.o1 != scan.o2;
                if (differ && scan.l2 != 0 && scan.o2 != 0) append_line(d, p, scan.l2, scan.o2, b + 1, scan);
            }
        }
    }
}

}  // namespace zcp
