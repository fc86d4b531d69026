#pragma once
// The largest wing the tables hold, as a geometry file and its one airfoil file: 199 cells (100 half
// ribs), airfoils of 500 points, 20 holes on every rib, five line plans of 100 paths and 100 brake
// paths, 200 section-12 rows of every type, rods and nose mylars on every rib, a glue vent in every
// cell, 3D-shaping cuts on every rib, colour marks, per-rib skin tension and every 3D curve.
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

namespace zcp_bench {

inline constexpr const char* kAirfoilName = "big.txt";

// A four-digit-type section of 17 % thickness and 2.5 % camber: 500 points from the upper trailing
// edge round the nose (point 250, at the origin) to the lower trailing edge; 8 inlet points from
// the nose, 244 intrados points.
inline std::string largest_airfoil() {
    const int next = 250, ninl = 8, nint = 500 - next - ninl + 2;
    std::ostringstream o;
    o << "largest test section\n500\n" << next << "\n" << ninl << "\n" << nint << "\n";
    auto yt = [](double x) {
        return 5 * 0.17 * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1036 * x * x * x * x);
    };
    auto yc = [](double x) { return x < 0.4 ? 0.025 / 0.16 * (0.8 * x - x * x) : 0.025 / 0.36 * (0.2 + 0.8 * x - x * x); };
    char line[64];
    for (int j = 1; j <= 500; ++j) {
        double x, y;
        if (j <= next) {  // extrados, trailing edge to nose
            const double t = static_cast<double>(next - j) / (next - 1);
            x = 0.5 * (1 - std::cos(t * 3.141592653589793));
            y = j == next ? 0.0 : yc(x) + yt(x);
        } else {  // inlet and intrados, nose to trailing edge
            const double t = static_cast<double>(j - next) / (500 - next);
            x = 0.5 * (1 - std::cos(t * 3.141592653589793));
            y = yc(x) - yt(x);
        }
        if (j == next) x = 0.0;
        std::snprintf(line, sizeof line, "%.6f %.6f\n", x, y);
        o << line;
    }
    return o.str();
}

inline std::string largest_geometry() {
    const int m = 100;
    const char* bar = "*********************************\n";
    std::ostringstream o;
    auto title = [&](const char* t, int extra = 0) {
        o << bar << t << "\n" << bar;
        for (int k = 0; k < extra; ++k) o << "* -\n";
    };
    for (int k = 0; k < 9; ++k) o << "* largest wing\n";
    o << "'Bench Wings'\n*\n'Largest 199'\n*\n1.0\n*\n1.0\n*\n199\n*\n200\n*\n3.0 1\n*\nds 0\n";
    o << "* 1. Planform and vault\n* rib x y-LE y-TE x-vault z-vault roll pivot washin\n";
    for (int i = 1; i <= m; ++i) {
        const double s = (i - 1) / 99.0;
        const double x = 10.0 + 1490.0 * std::sin(s * 1.4);  // rib 1 half a cell off the centre line
        o << i << " " << x << " " << 40 * s * s << " " << 300 - 150 * s * s << " " << x * 0.9 << " "
          << 300 * s * s << " " << 70 * s << " 25 0\n";
    }
    title("* 2. Airfoils", 1);
    for (int i = 1; i <= m; ++i)
        o << i << " " << kAirfoilName << " 1.8 7.5 " << (i <= 95 ? 1 : 0) << " 0.0 1.0 " << (i == 1 ? 0 : 16) << "\n";
    title("* 3. Anchor points", 1);
    for (int i = 1; i <= m; ++i) o << i << " 5 10.0 28.0 48.0 68.0 85.0 99.0\n";
    // Holes: one group of 20 on every rib, ellipses and rounded triangles, the last marks the
    // hole list of the middle ribs.
    title("* 4. Airfoil holes");
    o << "1\n1\n" << m << "\n20\n";
    for (int t = 1; t <= 20; ++t) {
        const int type = t == 20 ? 11 : (t % 2 ? 1 : 3);
        o << type << " " << 14 + 3.5 * t << " " << (t % 2 ? 1.5 : -0.5) << " 1.6 1.1 " << (t % 3) * 10 << " 0.3 0\n";
    }
    title("* 5. Skin tension", 1);
    o << "0.0 1.6 0.0 0.6\n4.0 1.3 10.0 0.4\n12.0 1.0 30.0 0.2\n25.0 0.7 60.0 0.1\n50.0 0.4 85.0 0.05\n"
         "100.0 0.0 100.0 0.0\n0.05\n12 1.0\n";
    title("* 6. Sewing allowances (mm)");
    o << "10.0 12.0 20.0\n10.0 12.0 20.0\n8.0\n8.0\n";
    title("* 7. Marks");
    o << "20.0 0.4 0.4\n";
    title("* 8. Calage", 1);
    o << "9.0\n*\n25.0\n*\n30.0\n*\n50.0\n*\n1400.0\n*\n42.0\n";
    // Five plans of 100 paths of three levels on the plan's anchor row: 50 lines at level 3, each
    // shared by two paths that end on the same anchor (ribs 1 to 50), 13 at level 2 and 4 at level
    // 1 per plan (the line tables hold 500 lines, each anchor needs one of its own).
    title("* 9. Line plans");
    o << "1.0\n5\n";
    for (int p = 1; p <= 5; ++p) {
        o << "100\n";
        for (int k = 1; k <= 100; ++k)
            o << "3 1 " << (k + 24) / 25 << " 2 " << (k + 7) / 8 << " 3 " << (k + 1) / 2 << " 0 0 " << p << " "
              << (k + 1) / 2 << "\n";
    }
    title("* 10. Brakes");
    // 100 brake paths, each to its own place between two brake anchors.
    o << "190.0\n100\n";
    for (int k = 1; k <= 100; ++k) {
        char a[32];
        std::snprintf(a, sizeof a, "%.2f", 1.25 + 0.985 * (k - 1));
        o << "3 1 " << (k + 24) / 25 << " 2 " << (k + 4) / 5 << " 3 " << k << " 0 0 6 " << a << "\n";
    }
    o << "* brake distribution\n0.0 30.0 55.0 80.0 100.0\n0.0 3.0 8.0 15.0 24.0\n";
    title("* 11. Ramifications length");
    o << "3.0 140.0\n4.0 260.0 110.0\n3.0 120.0\n4.0 220.0 90.0\n";
    // 200 rows: nine blocks of every type and percent form on their own ribs, then two strips.
    title("* 12. H V and VH ribs");
    o << "200\n55.0 150.0\n";
    int row = 0;
    auto hv = [&](const std::string& rest) { o << ++row << " " << rest << "\n"; };
    for (int blk = 0; blk < 9; ++blk) {
        const int b = 2 + 10 * blk;
        auto r = [&](int k) { return std::to_string(b + k); };
        hv("1 " + r(0) + " 2.0 " + r(1) + " 2.0 8.0 0.0 0.0 0.0");
        hv("11 " + r(1) + " 3.0 " + r(2) + " 3.0 4.0 0.0 0.0 0.0");
        hv("2 " + r(2) + " 2.0 1.0 1.0 6.0 10.0 100.0 90.0");
        hv("12 " + r(3) + " 3.0 1.0 1.0 3.0 5.0 80.0 75.0");
        hv("3 " + r(4) + " 2.0 1.0 0.0 5.0 9.0 0.0 0.0");
        hv("3 " + r(5) + " 3.0 1.0 1.0 3.0 5.0 1.0 0.0");
        hv("13 " + r(6) + " 2.0 0.0 1.0 3.0 5.0 0.0 0.0");
        hv("4 " + r(2) + " 3.0 1.0 1.0 6.0 10.0 85.0 90.0");
        hv("14 " + r(4) + " 2.0 1.0 1.0 3.0 5.0 85.0 90.0");
        for (int a = 1; a <= 5; ++a) hv("5 " + r(7) + " " + std::to_string(a) + ".0 1.0 1.0 60.0 20.0 60.0 10.0");
        for (int a = 1; a <= 5; ++a) hv("15 " + r(8) + " " + std::to_string(a) + ".0 1.0 1.0 60.0 18.0 120.0 4.0");
        hv("6 " + r(3) + " 40.0 50.0 5.0 5.0 " + r(4) + " 40.0 50.0 5.0 5.0");
        hv("6 " + r(3) + " 65.0 0.0 4.0 4.0 " + r(4) + " 65.0 0.0 4.0 4.0");
        hv("16 " + r(5) + " 30.0 100.0 3.0 3.0 " + r(6) + " 30.0 100.0 3.0 3.0");
    }
    hv("1 95 3.0 96 3.0 8.0 0.0 0.0 0.0");
    hv("1 96 4.0 97 4.0 8.0 0.0 0.0 0.0");
    // Colour marks: a group of three points on every rib of both surfaces.
    for (const char* t : {"* 15. Extrados colors", "* 16. Intrados colors"}) {
        title(t);
        o << m - 1 << "\n";
        for (int i = 1; i <= m - 1; ++i) o << i << " 3\n1 20.0 0.0\n2 45.0 1.0\n3 80.0 0.0\n";
    }
    title("* 17. Additional rib points");
    o << "10\n";
    for (int k = 1; k <= 10; ++k) o << 8.0 * k << " " << (k % 2 ? 0.0 : 2.0) << "\n";
    title("* 18. Elastic lines corrections");
    o << "100.0\n55.0 45.0\n40.0 35.0 25.0\n32.0 30.0 22.0 16.0\n28.0 26.0 20.0 15.0 11.0\n";
    for (int k = 0; k < 5; ++k) o << "0.1 0.06 0.04 0.02\n";
    title("* 19. DXF layer names");
    o << "5\nribs ribs\npanels panels\nlines lines\nmarks marks\ntexts texts\n";
    title("* 20. Marks types");
    o << "10\npoints 1 4.0 0.0 2 3.0 4.0\nseams 1 3.0 0.0 1 2.0 0.0\nedges 1 3.0 0.0 1 2.0 0.0\n"
         "inlets 1 3.0 0.0 2 12.0 4.0\nanchors 1 3.0 0.0 2 10.0 6.0\npanels 1 3.0 0.0 1 2.0 0.0\n"
         "vents 1 3.0 0.0 1 2.0 0.0\nroman 1 3.0 5.0 1 2.0 10.0\nribnumbers 1 3.0 7.0 1 8.0 10.0\n"
         "vribnumbers 1 3.0 5.0 1 2.0 8.0\n";
    // Rods: a set of curved rods and a set of straight rods, both on every rib.
    title("* 21. Nylon rods (joncs)");
    o << "2\n2\n1 1\n1\n1 1 " << m << "\n1.0 16.0 0.6 2.0\n8.5 20.0 0.6 2.0\n1.0 3.0 2.5 3.0\n";
    o << "2 2\n1\n1 1 " << m << "\n18.0 6.58 29.0 7.31 0.4\n0.0 3.0 2.0 3.0\n";
    title("* 22. Nose mylars");
    o << "1\n1\n1 1 " << m << "\n12.0 3.0 1.5 11.0 2.5 1.0\n";
    title("* 23. Tab reinforcements");
    o << "0\n";
    title("* 24. General 2D DXF options");
    o << "1\nA 1\nB 30\nC 140\nD 4\nE 6\nbrake 5\n";
    title("* 25. General 3D DXF options");
    o << "1\nA 8\nB 8\nC 8\nD 8\nE 8\nbrake 30\nextrados 1 5\nvents 1 1\nintrados 1 3\n";
    // A vent in every cell, of every kind in turn.
    title("* 26. Glue vents");
    o << "1\n";
    const char* const vents[] = {"1", "1", "-1", "-2", "-3", "0", "4 0.3 0.4", "-4 0.25 0.35", "1", "-1"};
    for (int h = 1; h <= m; ++h) o << h << " " << vents[h % 10] << "\n";
    title("* 27. Special wing tip");
    o << "1\nangle_LE 45.0\nangle_TE -45.0\n";
    title("* 28. Parameters for calage variation");
    o << "1\n4\n9.0 30.0 54.0 77.0 0.0 0.0\n5.0 10 3.0 6\n";
    // 3D shaping: two groups over every rib, each with two extrados cuts and an intrados cut.
    title("* 29. 3D Shaping");
    o << "1\n1\ngroups 2\n";
    for (int g = 1; g <= 2; ++g) {
        o << "group " << g << " " << (g == 1 ? 1 : 51) << " " << (g == 1 ? 50 : m) << "\n";
        o << "upper 2 0\n1 1 160 1.0\n2 160 200 1.0\nlower 1 0\n1 300 340 1.0\n";
    }
    o << "* 3D curves\n";
    for (const char* c : {"ext_mid", "ext_bulge", "int_mid", "int_bulge", "normals"}) o << c << " 1 1 " << m << " 0\n";
    title("* 30. Airfoil thickness modification");
    o << "1\n";
    for (int h = 1; h <= m; ++h) o << h << " " << 1.0 - 0.001 * (h % 7) << "\n";
    title("* 31. New skin tension");
    o << "1\n2\n";
    for (int g = 1; g <= 2; ++g) {
        o << "* group\n" << g << " " << (g == 1 ? 1 : 51) << " " << (g == 1 ? 50 : m) << " 6 1\n";
        o << "1 0.0 1.6 0.0 0.6\n2 5.0 1.3 12.0 0.4\n3 15.0 1.0 35.0 0.2\n4 30.0 0.6 65.0 0.1\n"
             "5 60.0 0.3 90.0 0.05\n6 100.0 0.0 100.0 0.0\n";
    }
    return o.str();
}

}  // namespace zcp_bench
