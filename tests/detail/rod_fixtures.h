#pragma once
// Small rib contours for the rod and mylar tests, and readers for the LINE entities they draw.
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../dxf/dxf_text.h"
#include "model/columns.h"
#include "model/design.h"

namespace zcp::rodtest {

struct Pt {
    double x, y;
};

// A "ds" rib of chord 100 cm: extrados from the trailing edge to the nose at (0, 0) (points 1..8),
// intrados back to the trailing edge (9..15). Several points lie on round stations (20, 40, 60 on
// the extrados; 10, 20, 40 on the intrados). Upper inlet lip point 8, three inlet points.
inline const std::vector<Pt>& ds_contour() {
    static const std::vector<Pt> c = {{100, 0.5}, {80, 4},  {60, 7},  {40, 9},  {20, 8},
                                      {10, 6},    {3, 3},   {0, 0},   {3, -2},  {10, -3},
                                      {20, -4},   {40, -4}, {60, -3}, {80, -2}, {100, -0.5}};
    return c;
}

// An "ss" rib of chord 100 cm: the same extrados, the inlet from the nose (point 8, upper lip) over
// point 9 to the lower lip (point 10), then what follows the lower lip.
inline const std::vector<Pt>& ss_contour() {
    static const std::vector<Pt> c = {{100, 0.5}, {80, 4},  {60, 7},    {40, 9},  {20, 8},  {10, 6},
                                      {3, 3},     {0, 0},   {2, -2.5},  {6, -3},  {20, -3.5}, {40, -3},
                                      {60, -2},   {80, -1}, {100, -0.5}};
    return c;
}

// Puts a contour on rib i of d (ribcontour layer, chord 100, airpts 1 to 3).
inline void put_rib(Design& d, int i, const std::vector<Pt>& c, int nup, int ninlet) {
    for (std::size_t k = 0; k < c.size(); ++k) {
        d.u(i, static_cast<int>(k) + 1, ribcontour) = c[k].x;
        d.v(i, static_cast<int>(k) + 1, ribcontour) = c[k].y;
    }
    d.airpts(i, 1) = static_cast<int>(c.size());
    d.airpts(i, 2) = nup;
    d.airpts(i, 3) = ninlet;
    d.rib(i, chord) = 100;
}

// A LINE entity read back: ends as written (y negated by the writer), layer and colour.
struct Seg {
    double x1, y1, x2, y2;
    int colour;
    std::string layer;
};

inline std::vector<test::Entity> entities(const std::string& s) { return test::parse_entities(s); }

inline std::vector<Seg> lines_of(const std::string& s) {
    std::vector<Seg> out;
    for (const auto& e : test::parse_entities(s))
        if (e.name == "LINE")
            out.push_back({e.num(10), e.num(20), e.num(11), e.num(21), static_cast<int>(e.num(62)),
                           *e.value(8)});
    return out;
}

inline int count_named(const std::string& s, const std::string& name) {
    int n = 0;
    for (const auto& e : test::parse_entities(s)) n += e.name == name;
    return n;
}

}  // namespace zcp::rodtest
