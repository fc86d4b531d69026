/*
 * Assembles the text of a geometry file in memory, so that a reader test can vary one part and
 * keep the rest. str() writes a header, the single values and then the sections in a fixed order,
 * with filler lines between them. Nothing is checked or cached: each call builds the text from the
 * fields as they then stand, inconsistent values included.
 */
#pragma once
// A small geometry file built in memory, section by section, for the reader tests. Each field holds
// the lines of one part of the file; a test replaces the part it is about.
#include <sstream>
#include <string>

namespace zcp::testing {

struct GeometryText {
    // Nothing ties ncells to nribs or to the row counts in the section strings; a test that
    // changes one adjusts the others itself.
    int ncells = 4;
    int nribs = 5;
    // This and the next four strings carry no line end, since str() adds it; the section strings
    // bring their own.
    std::string washin = "3.5 1";
    std::string wingtype = "ds 0";
    std::string sheetscale = "1.0";
    std::string wingscale = "1.0";
    std::string brand = "'Test Brand'";
    // Rows of sections 01, 02, 03 (one line per half rib); empty: made from the defaults below.
    std::string s01, s02, s03;
    std::string s04 = "0\n";
    std::string s05 = "0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0.5\n0 1.0\n";
    std::string s06 = "8 10 12\n7 9 11\n6\n5\n";
    std::string s07 = "5 1.0 0.5\n";
    std::string s08 = "8.5\nfree\n25\nfree\n30\nfree\n45\nfree\n650\nfree\n40\n";
    std::string s09 = "0\n0\n";
    std::string s10 = "100\n0\nfree\n0 25 50 75 100\n0 5 10 15 20\n";
    std::string s11 = "0 10\n0 10 20\n0 10\n0 10 20\n";
    std::string s12 = "0\n10 20\n";
    std::string s15 = "0\n", s16 = "0\n", s17 = "0\n";
    // Rows of 2, 3, 4 and 5 shares, each adding up to 100, then five rows of ones.
    std::string s18 = "100\n50 50\n30 30 40\n25 25 25 25\n20 20 20 20 20\n"
                      "1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n";
    std::string s19 = "0\n", s20 = "0\n", s21 = "0\n", s22 = "0\n", s23 = "0\n";
    std::string s24 = "0\n", s25 = "0\n", s26 = "0\n", s27 = "0\n", s28 = "0\n";
    std::string s29 = "0\nfree\nc1 0 1 3 0\nc2 0 1 3 0\nc3 0 1 3 0\nc4 0 1 3 0\nc5 0 1 3 0\n";
    std::string s30 = "0\n", s31 = "0\n";

    // The fraction is cut off before 1 is added: 4 cells give 3, and 5 cells (2.5) also give 3.
    int halfribs() const { return static_cast<int>(static_cast<float>(ncells) / 2.0f) + 1; }

    std::string str() const {
        std::ostringstream o;
        for (int k = 1; k <= 9; ++k) o << "header line " << k << "\n";
        o << brand << "\nfree\n'Model X'\nfree\n" << sheetscale << "\nfree\n" << wingscale << "\nfree\n"
          << ncells << "\nfree\n" << nribs << "\nfree\n" << washin << "\nfree\n" << wingtype << "\nfree\nfree\n";
        const int m = halfribs();
        if (s01.empty())
            for (int i = 1; i <= m; ++i) {
                // Chords 250, 220, ... 40 on ribs 1 to 8; further ribs keep a chord of 40 cm.
                const int k = i <= 8 ? i - 1 : 7;
                // The chord is the fourth value minus the third: rib 2 has k = 1, so 230 - 10 =
                // 220.
                o << i << " " << (i - 1) * 50 << " " << 10 * k << " " << 250 - 20 * k << " "
                  << (i - 1) * 50 << " " << -5 * (i - 1) << " " << 3 * (i - 1) << " 25 " << i << "\n";
            }
        else
            o << s01;
        o << "f\nf\nf\nf\n";
        if (s02.empty())
            for (int i = 1; i <= m; ++i) o << i << " foil" << i << ".dat 2 10 1 0 1 0\n";
        else
            o << s02;
        o << "f\nf\nf\nf\n";
        if (s03.empty())
            for (int i = 1; i <= m; ++i) o << i << " 3 12 35 60 0 0 95\n";
        else
            o << s03;
        // The body is copied as it is; without a final line end its last row would run into the
        // next title.
        auto sec = [&](int free_lines, const std::string& body) {
            for (int k = 0; k < free_lines; ++k) o << "title\n";
            o << body;
        };
        // s05 and s08 take four title lines, the others three.
        sec(3, s04); sec(4, s05); sec(3, s06); sec(3, s07); sec(4, s08); sec(3, s09); sec(3, s10);
        sec(3, s11); sec(3, s12); sec(3, s15); sec(3, s16); sec(3, s17); sec(3, s18); sec(3, s19);
        sec(3, s20); sec(3, s21); sec(3, s22); sec(3, s23); sec(3, s24); sec(3, s25); sec(3, s26);
        sec(3, s27); sec(3, s28); sec(3, s29); sec(3, s30); sec(3, s31);
        return o.str();
    }
};

}  // namespace zcp::testing
