// Golden records of every entity kind the writers produce, field by field.
#include <gtest/gtest.h>

#include <cfloat>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "dxf/dxf.h"
#include "dxf/records.h"
#include "format/record.h"
#include "dxf_text.h"

namespace zcp {
namespace {

using test::join;
using test::rj;
using test::split_lines;

// The list ends on the group code 0 of whatever follows, so a record opens with its entity name
// and closes with the 0 that introduces the next one. This is why the LINE records below start at
// "LINE" and end on " 0".
const std::vector<std::string> kHeader = {
    "0",       "SECTION",      "2",  "HEADER",       "9",      "$EXTMAX", "10",     "    -670.000",
    "20",      "   -3630.000", "9",  "$EXTMIN",      "10",     "    7000.000", "20", "     120.000",
    "0",       "ENDSEC",       "0",  "SECTION",      "2",      "ENTITIES", "0"};

TEST(DxfFile, HeaderAndTrailerOfAnEmptyStream) {
    Sheet s;
    Model3d m;
    write_dxf_header(s);
    write_dxf_header(m);
    EXPECT_EQ(s.str(), join(kHeader));
    EXPECT_EQ(m.str(), s.str());  // the 3D model carries the same header, extents included
    write_dxf_trailer(s);
    // The header already ends on a 0, so the trailer starts with the value ENDSEC and needs no
    // code before it. 23 header lines and 3 trailer lines give the 26 counted below.
    auto lines = kHeader;
    lines.insert(lines.end(), {"ENDSEC", "0", "EOF"});
    EXPECT_EQ(s.str(), join(lines));
    EXPECT_EQ(split_lines(s.str()).size(), 26u);
}

TEST(DxfLine, GoldenRecord) {
    Sheet s;
    // The sheet writer negates both y values: 20 is written as -20.0000 and 40 as -40.0000, while
    // x passes unchanged. Coordinates take 14 columns with 4 decimals and the colour takes 3
    // columns.
    line(s, 10, 20, 30, 40, 7);
    EXPECT_EQ(s.str(), join({"LINE", "8", "default", "6", "CONTINUOUS", "10", "       10.0000", "20",
                             "      -20.0000", "11", "       30.0000", "21", "      -40.0000", "39", " 0", "62",
                             "  7", " 0"}));
}

TEST(DxfLine, NegatedZeroKeepsItsSignAndAWideColourItsDigits) {
    Sheet s;
    // Splitting a LINE record puts the start x and y at indices 6 and 8, the end x and y at 10 and
    // 12, and the colour at 16. Negating y turns 0.0 into -0.0 and 0.00004 into -0.00004; both
    // print as zero but keep the minus sign. Colour 1000 needs four columns and widens its
    // three-column field.
    line(s, 0.0, 0.0, -1.0, 0.00004, 1000);
    const auto l = split_lines(s.str());
    EXPECT_EQ(l[6], "        0.0000");
    EXPECT_EQ(l[8], "       -0.0000");
    EXPECT_EQ(l[10], "       -1.0000");
    EXPECT_EQ(l[12], "       -0.0000");
    EXPECT_EQ(l[16], "1000");
}

TEST(DxfLine3d, GoldenRecordAndFieldLimits) {
    Model3d m;
    // Unlike the sheet line, the 3D line writes y with the sign it was given: -2.25 stays -2.250.
    // Its fields are 8 columns wide with 3 decimals.
    line3d(m, 0, 0, 0, 1.5, -2.25, 3.0, 12);
    EXPECT_EQ(m.str(), join({"LINE", "8", "default", "6", "CONTINUOUS", "10", "   0.000", "20", "   0.000", "30",
                             "   0.000", "11", "   1.500", "21", "  -2.250", "31", "   3.000", "39", " 0", "62",
                             " 12", " 0"}));
    // -999.999 and 9999.999 fill the 8 columns exactly. One more digit widens the field rather
    // than cutting the number, and the width follows the rounded value: -999.9996 becomes
    // -1000.000, which takes 9 columns.
    struct Case {
        double v;
        const char* want;
    } cases[] = {{-999.999, "-999.999"}, {9999.999, "9999.999"},   {-1000.0, "-1000.000"},
                 {10000.0, "10000.000"}, {-999.9996, "-1000.000"}, {9999.9996, "10000.000"},
                 {-0.0, "  -0.000"},     {-123456.5, "-123456.500"}, {1e20, "100000000000000000000.000"}};
    for (const auto& c : cases) {
        Model3d one;
        line3d(one, c.v, 0, 0, 0, 0, 0, 7);
        EXPECT_EQ(split_lines(one.str())[6], c.want) << c.v;
    }
}

// Every coordinate field of the hot records, at the edges of its descriptor: digit counts, ties,
// values that round up into another digit, the widest values that fit, the first that do not,
// negative values that show as zero, NaN and infinities. The fields must read exactly as the
// edit descriptors F14.4 (2D line), F8.3 (3D line) and F12.2 (text) write them, a value wider than
// its field in the columns it needs.
TEST(DxfFields, CoordinatesAtTheEdgesOfTheirDescriptors) {
    const double values[] = {0.0,         -0.0,           0.5,          0.125,         0.00005,      -0.00004,
                             -0.0005,     -0.004,         1.0,          12.0,          123.4567,     1234.5678,
                             99999.99995, 123456789.0,    999999999.9999, -99999999.9999, 999999999.99995,
                             -99999999.99995, 9999999999.0, -999.9994,  -999.9996,     9999.9995,    99999.0,
                             -99.995,     999999999.99,   -99999999.99, 9999999999.99, 2.675,        1.0e15,
                             -1.0e20,     std::nan(""),   HUGE_VAL,     -HUGE_VAL,     1.0 / 3.0,    -2.0 / 3.0};
    struct Field {
        int w, d;
    };
    // The expected text comes from put_f itself, so the loop proves agreement between the record
    // writers and put_f, not the digits as such. The literal strings after the loop pin those
    // down.
    auto want = [](double v, Field f) {
        std::string out;
        put_f(out, v, f.w, f.d);
        return out;
    };
    for (double v : values) {
        Sheet s;
        // The signs are chosen so that each field sees both v and -v. The writer negates y, so the
        // start y passed as -v reads as v at index 8, and the end y passed as v reads as -v at
        // index 12.
        line(s, v, -v, -v, v, 7);
        auto l = split_lines(s.str());
        EXPECT_EQ(l[6], want(v, {14, 4})) << v;
        EXPECT_EQ(l[8], want(v, {14, 4})) << v;
        EXPECT_EQ(l[10], want(-v, {14, 4})) << v;
        EXPECT_EQ(l[12], want(-v, {14, 4})) << v;
        Model3d m;
        // The 3D writer negates nothing, so the alternating arguments come out alternating: v at
        // indices 6, 10 and 14, and -v at 8, 12 and 16.
        line3d(m, v, -v, v, -v, v, -v, 7);
        l = split_lines(m.str());
        for (int k : {6, 10, 14}) EXPECT_EQ(l[k], want(v, {8, 3})) << v;
        for (int k : {8, 12, 16}) EXPECT_EQ(l[k], want(-v, {8, 3})) << v;
        Sheet t;
        // In a TEXT record x, y, height and angle sit at indices 10, 12, 16 and 20. Only y is
        // negated, so the same v is expected three times and -v once.
        draw_text(t, v, v, v, v, "", 7);
        l = split_lines(t.str());
        EXPECT_EQ(l[10], want(v, {12, 2})) << v;
        EXPECT_EQ(l[12], want(-v, {12, 2})) << v;
        EXPECT_EQ(l[16], want(v, {12, 2})) << v;
        EXPECT_EQ(l[20], want(v, {12, 2})) << v;
    }
    // A few of them as they read on the sheet.
    Sheet s;
    // 999999999.9999 takes 9 digits, the point and 4 decimals, exactly 14 columns; -99999999.9999
    // fills them too, with its sign. 9999999999.0 needs 15 and widens. The end y of -0.00004 turns
    // positive when negated, so its zero shows no minus.
    line(s, 999999999.9999, 99999999.9999, 9999999999.0, -0.00004, 7);
    const auto l = split_lines(s.str());
    EXPECT_EQ(l[6], "999999999.9999");
    EXPECT_EQ(l[8], "-99999999.9999");
    EXPECT_EQ(l[10], "9999999999.0000");
    EXPECT_EQ(l[12], "        0.0000");
    // The widest coordinates of every record kind: the whole record is written, digit for digit.
    const std::string big = want(DBL_MAX, {14, 4}), big3 = want(-DBL_MAX, {8, 3}), big2 = want(DBL_MAX, {12, 2});
    Sheet w;
    line(w, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, INT_MIN);
    EXPECT_EQ(w.str(), join({"LINE", "8", "default", "6", "CONTINUOUS", "10", big, "20", "-" + big, "11", big, "21",
                             "-" + big, "39", " 0", "62", "-2147483648", " 0"}));
    Model3d m;
    line3d(m, -DBL_MAX, -DBL_MAX, -DBL_MAX, -DBL_MAX, -DBL_MAX, -DBL_MAX, INT_MIN);
    EXPECT_EQ(m.str(), join({"LINE", "8", "default", "6", "CONTINUOUS", "10", big3, "20", big3, "30", big3, "11",
                             big3, "21", big3, "31", big3, "39", " 0", "62", "-2147483648", " 0"}));
    Sheet t;
    draw_text(t, DBL_MAX, -DBL_MAX, DBL_MAX, DBL_MAX, "", INT_MIN);
    const auto tl = split_lines(t.str());
    ASSERT_EQ(tl.size(), 22u);
    for (int k : {10, 12, 16, 20}) EXPECT_EQ(tl[k], big2);
    EXPECT_EQ(tl[8], "-2147483648");
    Sheet c;
    draw_layer_circle(c, DBL_MAX, DBL_MAX, DBL_MAX, "cuts", INT_MIN);
    const auto cl = split_lines(c.str());
    EXPECT_EQ(cl[6], big2);
    EXPECT_EQ(cl[8], "-" + big2);
    // The radius has 3 decimals where the circle's coordinates have 2, so it needs its own
    // expected string instead of big2.
    EXPECT_EQ(cl[10], want(DBL_MAX, {12, 3}));
    EXPECT_EQ(cl[12], "-2147483648");
    Sheet p;
    draw_layer_point(p, DBL_MAX, DBL_MAX, "points", INT_MIN);
    const auto pl = split_lines(p.str());
    EXPECT_EQ(pl[6], big2);
    EXPECT_EQ(pl[8], "-" + big2);
    EXPECT_EQ(pl[12], "-2147483648");
}

// The LINE records build their coordinate fields together and hand a field the word-wide steps
// do not cover (a tie, a value too wide for them, NaN, infinities) to the general descriptor, on
// its own or, when it needs more columns than its field, with the whole record. Every record must
// read exactly as the general descriptor writes each field, whatever mix of such fields it holds,
// on a layer of any length.
TEST(DxfFields, LineRecordsAgreeWithTheGeneralDescriptorFieldByField) {
    // The values go out exactly as given, without negating y, because put_line_record takes
    // coordinates ready for the file. The sign change seen in the tests of `line` happens before
    // that level.
    auto want_line = [](std::string_view layer, const double* v, int icolor, int colw) {
        std::string out = "LINE\n8\n" + std::string(layer) + "\n6\nCONTINUOUS\n";
        const char* codes[] = {"10", "20", "11", "21"};
        for (int i = 0; i < 4; ++i) {
            out += std::string(codes[i]) + "\n";
            put_f(out, v[i], 14, 4);
            out += "\n";
        }
        out += "39\n 0\n62\n";
        put_i(out, icolor, colw);
        return out + "\n 0\n";
    };
    auto want_line3d = [](const double* v, int icolor) {
        std::string out = "LINE\n8\ndefault\n6\nCONTINUOUS\n";
        const char* codes[] = {"10", "20", "30", "11", "21", "31"};
        for (int i = 0; i < 6; ++i) {
            out += std::string(codes[i]) + "\n";
            put_f(out, v[i], 8, 3);
            out += "\n";
        }
        out += "39\n 0\n62\n";
        put_i(out, icolor, 3);
        return out + "\n 0\n";
    };
    // Values of every kind: edges of both descriptors (and of 10^8 and 10^7 scaled values, where
    // the fields built together hand over to the general descriptor), ties of the last decimal,
    // values that round up into another digit, negative values that show as zero.
    std::vector<double> pool = {0.0,        -0.0,          0.00005,     -0.00005,    0.00015,     0.0005,
                                -0.0005,    -0.0015,       0.125,       2.675,       0.5,         -0.5,
                                999.9995,   -999.9995,     999.9994,    -999.9996,   9999.9995,   -9999.99995,
                                9999.99995, 9999.99994,    -9999.99994, 9999.999,    -999.999,    9999.9996,
                                -1000.0,    10000.0,       -10000.0,    99999999.9999, 1e8,       -1e9,
                                1e15,       std::nan(""),  HUGE_VAL,    -HUGE_VAL,   DBL_MAX,     4.9e-324,
                                -4.9e-324,  1.0 / 3,       -2.0 / 3,    250.0625,    -0.0625,     12345.678};
    // A fixed seed makes each run produce the same sequence, so a failing round can be reproduced.
    std::uint64_t seed = 20261228;
    auto next = [&] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // The low bits of a generator that wraps at 2^64 repeat after short periods, so the lowest
        // 11 are dropped. That leaves 53 bits, as many as a double holds exactly.
        return seed >> 11;
    };
    // The divisor is 2^53, so the result can be 0 but stays below 1.
    auto unit = [&] { return static_cast<double>(next()) / 9007199254740992.0; };  // 0 .. 1
    auto value = [&]() -> double {
        switch (next() % 8) {
            case 0: return pool[next() % pool.size()];
            // A remainder of 10000062 with d = 1e3 gives 62.5 / 1000 = 0.0625, an exact tie at
            // three decimals. A remainder of 10000000 with d = 1e4 gives 0.5 / 10000 = 0.00005,
            // which binary can only approximate, so its rounding depends on which side the stored
            // value lies.
            case 1: {  // a half of the last decimal of either field, exact in binary or not
                const double d = (next() & 1) ? 1e4 : 1e3;
                return (static_cast<double>(next() % 20000000) - 1e7 + 0.5) / d;
            }
            case 2: return (unit() - 0.5) * 2000.0;  // 3D coordinates
            case 3: return (unit() - 0.5) * 30000.0;  // sheet coordinates, some beyond 10^4
            case 4: {  // any double
                // One draw has only 53 bits. Shifted left by 11 it fills the upper part of the
                // word, and the second draw fills the 11 low bits, so NaN patterns, infinities and
                // subnormals can all turn up.
                const std::uint64_t bits = (next() << 11) ^ next();
                double any;
                std::memcpy(&any, &bits, sizeof any);
                return any;
            }
            case 5: return static_cast<double>(static_cast<float>((unit() - 0.5) * 3000.0));  // widened floats
            // Moves a pool value to the neighbouring double above or below, which puts it just
            // beside a tie or a width limit. This is where a rounding shortcut is most likely to
            // pick the wrong side.
            case 6: return std::nextafter(pool[next() % pool.size()], (next() & 1) ? HUGE_VAL : -HUGE_VAL);
            default: return (unit() - 0.5) * 20.0;
        }
    };
    const std::string names = "segment101triangles";
    // The variable multiplies the number of rounds: 5 gives 100000. Unset, zero, negative or
    // non-numeric text leaves the factor at 1, since atol returns 0 for text without a number and
    // max lifts it.
    const char* sweep = std::getenv("ZCP_FIELD_SWEEP");
    const long rounds = 20000 * (sweep ? std::max(1L, std::atol(sweep)) : 1L);
    for (long r = 0; r < rounds; ++r) {
        double v[6];
        for (double& x : v) x = value();
        // The start is at most 3 and the length at most 16, which together reach the 19 characters
        // of names and no further. Length 0 occurs as well, so an empty layer name is covered. The
        // view points into names, which outlives the loop.
        const std::string_view layer = std::string_view(names).substr(next() % 4, next() % 17);
        // Colours run from -20 to 279, so they may be shorter than, equal to or wider than the
        // two- and three-column fields used below.
        const int icolor = static_cast<int>(next() % 300) - 20;
        Sheet s;
        // The 2D record uses the first four values and the 3D record all six. The colour width
        // alternates between 2 on even rounds and 3 on odd ones, the two widths that the line
        // writers tested here use.
        put_line_record(s, layer, v[0], v[1], v[2], v[3], icolor, 2 + static_cast<int>(r & 1));
        ASSERT_EQ(s.str(), want_line(layer, v, icolor, 2 + static_cast<int>(r & 1)))
            << v[0] << " " << v[1] << " " << v[2] << " " << v[3];
        Model3d m;
        put_line3d_record(m, v[0], v[1], v[2], v[3], v[4], v[5], icolor);
        ASSERT_EQ(m.str(), want_line3d(v, icolor))
            << v[0] << " " << v[1] << " " << v[2] << " " << v[3] << " " << v[4] << " " << v[5];
    }
}

TEST(DxfText, GoldenTextRecord) {
    Sheet s;
    draw_text(s, 100, 250, 12, 0, "1-2 RIBS", 7);
    // The 8 characters of the title are followed by 42 blanks to fill the 50-column text field.
    const std::string title = "1-2 RIBS" + std::string(42, ' ');
    EXPECT_EQ(s.str(), join({"TEXT", "5", "10A38", "8", "0", "6", "CONTINUOUS", "62", "  7", "10", "      100.00",
                             "20", "     -250.00", "30", "        0.00", "40", "       12.00", " 1", title, "50",
                             "        0.00", "0"}));
}

// Leading blanks are kept, short or empty text is padded on the right, and longer text is cut at
// 50, so "tail" does not reach the file. Text is the exception here: numbers widen their field
// instead of losing characters.
TEST(DxfText, TextFieldIsAlways50Characters) {
    const std::string padded = "  12.5" + std::string(44, ' ');
    const std::string blanks(50, ' ');
    const std::string longer = std::string(50, 'x') + "tail";
    struct Case {
        std::string in, want;
    } cases[] = {{padded, padded}, {blanks, blanks}, {"", blanks}, {longer, std::string(50, 'x')}};
    for (const auto& c : cases) {
        Sheet s;
        draw_text(s, 0, 0, 1, 0, c.in, 7);
        EXPECT_EQ(split_lines(s.str())[18], c.want);
    }
}

// Integer texts are not padded to 50 characters. The plain form is right-justified in 12 columns,
// so the 11 characters of INT_MIN get one blank in front. The two-digit form uses 2 columns and
// widens when needed: -9 fits, -10 takes three.
TEST(DxfText, IntegerTextsAndTheirValueLine) {
    struct Case {
        bool two;
        int v;
        const char* want;
    } cases[] = {{false, 12, "          12"}, {false, INT_MIN, " -2147483648"}, {false, INT_MAX, "  2147483647"},
                 {true, 7, " 7"},             {true, 99, "99"},                 {true, -9, "-9"},
                 {true, 100, "100"},          {true, -10, "-10"},               {true, -12345, "-12345"}};
    for (const auto& c : cases) {
        Sheet s;
        if (c.two)
            draw_two_digit_text(s, 1, 2, 3, 90, c.v, 7);
        else
            draw_int_text(s, 1, 2, 3, 90, c.v, 7);
        const auto l = split_lines(s.str());
        ASSERT_EQ(l.size(), 22u);
        EXPECT_EQ(l[18], c.want) << c.v;
        EXPECT_EQ(l[20], "       90.00");
        EXPECT_EQ(l[2], "10A38");
        EXPECT_EQ(l[21], "0");
    }
}

TEST(DxfText, NegatedInsertionY) {
    struct Case {
        double y;
        const char* want;
    } cases[] = {{0.0, "       -0.00"}, {0.004, "       -0.00"}, {-0.004, "        0.00"}, {1e12, "-1000000000000.00"}};
    for (const auto& c : cases) {
        Sheet s;
        draw_int_text(s, 0, c.y, 1, 0, 1, 7);
        EXPECT_EQ(split_lines(s.str())[12], c.want) << c.y;
    }
}

MarkTypes& marks(int plotter_style, double plotter_size, int table_style, double table_size) {
    // One table is shared by all calls, and each call overwrites the four mkpoints settings. A
    // returned reference therefore shows the latest settings, so use it before calling marks
    // again, as the tests below do.
    static MarkTypes mt;
    mt.plotter_style(mkpoints) = plotter_style;
    mt.plotter_size(mkpoints) = plotter_size;
    mt.table_style(mkpoints) = table_style;
    mt.table_size(mkpoints) = table_size;
    return mt;
}

TEST(DxfPoint, PointAndCircleStyles) {
    Sheet s;
    // The table style selects the record: 1 gives a POINT on layer points, 2 a CIRCLE on layer
    // mcircles.
    point(s, marks(0, 0, 1, 0), 12.5, 3.25, 7);
    EXPECT_EQ(s.str(), join({"POINT", "8", "points", "6", "CONTINUOUS", "10", "       12.50", "20", "       -3.25",
                             "39", " 0", "62", "  7", " 0"}));
    Sheet c;
    // The circle's radius is a tenth of the table size: 5 gives 0.500, and 2.5 below gives 0.250.
    point(c, marks(0, 0, 2, 5), 1, 0, 150);
    EXPECT_EQ(c.str(), join({"CIRCLE", "8", "mcircles", "6", "CONTINUOUS", "10", "        1.00", "20",
                             "       -0.00", "40", "       0.500", "62", "150", " 0"}));
    Sheet q;
    point(q, marks(0, 0, 2, 2.5), 1, 0, 1);
    EXPECT_EQ(split_lines(q.str())[10], "       0.250");
    Sheet none;
    // Table styles 0 and 3 write nothing, even though the plotter style is 2 and both sizes are 5;
    // the plotter settings do not step in for the table's.
    point(none, marks(2, 5, 0, 5), 1, 1, 1);
    point(none, marks(2, 5, 3, 5), 1, 1, 1);
    EXPECT_EQ(none.str(), "");
}

TEST(DxfNamedLayer, CircleAndPointRecords) {
    // The named-layer writers pad the layer name with blanks to 50 characters: 4 + 46 here, and 6
    // + 44 for "points". Passing the padded name to `circle` must give the same record.
    const std::string layer = "cuts" + std::string(46, ' ');
    Sheet a, b;
    draw_layer_circle(a, 2, 0, 1.5, "cuts", 3);
    circle(b, 2, 0, 1.5, layer, 3);
    EXPECT_EQ(a.str(), join({"CIRCLE", "8", layer, "6", "CONTINUOUS", "10", "        2.00", "20", "       -0.00",
                             "40", "       1.500", "62", "  3", " 0"}));
    EXPECT_EQ(b.str(), a.str());
    Sheet p;
    draw_layer_point(p, 1, 12.5, "points", 5);
    EXPECT_EQ(p.str(), join({"POINT", "8", "points" + std::string(44, ' '), "6", "CONTINUOUS", "10", "        1.00",
                             "20", "      -12.50", "39", " 0", "62", "  5", " 0"}));
}

TEST(DxfDrawPolyline, HeadVerticesAndSeqend) {
    Table1<double> xv{"xv", {1}, {3}}, yv{"yv", {1}, {3}};
    xv(1) = 1.0, yv(1) = 12.5;
    // Polyline vertices use 9 columns with 3 decimals, and y keeps its sign. 99999.9994 rounds to
    // 99999.999 and just fits, while -9999.9996 rounds to -10000.000 and takes 10 columns.
    xv(2) = 99999.9994, yv(2) = -9999.9996;
    Sheet s;
    draw_polyline(s, xv, yv, 2, 4);
    const std::vector<std::string> head = {"POLYLINE", "8", "0", "62", "  4", "66", "1", "10", "0.0",
                                           "20",       "0.0", "30", "0.0", "0"};
    const std::vector<std::string> v1 = {"VERTEX", "8", "0", "62", "  4", "66", "1", "10", "    1.000",
                                         "20",     "   12.500", "30", "    0.000", "0"};
    const std::vector<std::string> v2 = {"VERTEX", "8", "0", "62", "  4", "66", "1", "10", "99999.999",
                                         "20",     "-10000.000", "30", "    0.000", "0"};
    const std::vector<std::string> end = {"SEQEND", "8", "0", "62", "  4", "0"};
    std::vector<std::string> all = head;
    for (const auto* part : {&v1, &v2, &end}) all.insert(all.end(), part->begin(), part->end());
    EXPECT_EQ(s.str(), join(all));

    Sheet empty;
    // A count of zero or less still writes a head of 14 lines and an end of 6, without vertices.
    // Two such calls give the 40 lines expected.
    draw_polyline(empty, xv, yv, 0, 4);
    draw_polyline(empty, xv, yv, -3, 4);
    EXPECT_EQ(split_lines(empty.str()).size(), 40u);

    Sheet over;
    // The tables hold 3 entries, so a count of 4 must be refused before the head is written.
    EXPECT_THROW(draw_polyline(over, xv, yv, 4, 4), CapacityError);
    EXPECT_EQ(over.str(), "");  // nothing of a polyline that cannot be written whole
}

// The layer, the four coordinate lines and the colour line of a LINE record.
void expect_line(const test::Entity& e, const char* layer, const char* const (&ends)[4], const char* colour) {
    EXPECT_EQ(*e.value(8), layer);
    EXPECT_EQ(*e.value(10), rj(ends[0], 14));
    EXPECT_EQ(*e.value(20), rj(ends[1], 14));
    EXPECT_EQ(*e.value(11), rj(ends[2], 14));
    EXPECT_EQ(*e.value(21), rj(ends[3], 14));
    EXPECT_EQ(*e.value(62), colour);
}

TEST(DxfTriangle, GoldenCornersInSinglePrecision) {
    Sheet s;
    // The mark is an equilateral triangle with its tip on the given point: height 1 and half a
    // base of 1/√3 = 0.5774. The three lines run from tip to corner, along the base and back to
    // the tip, with y negated in the file.
    draw_triangle_mark(s, 0, 0, 1, 0, 30);
    const auto e = test::parse_entities(s.str());
    ASSERT_EQ(e.size(), 3u);
    const char* want[3][4] = {{"0.0000", "-0.0000", "0.5774", "-1.0000"},
                              {"0.5774", "-1.0000", "-0.5774", "-1.0000"},
                              {"-0.5774", "-1.0000", "0.0000", "-0.0000"}};
    for (int k = 0; k < 3; ++k) expect_line(e[k], "triangles", want[k], "30");
    Sheet one;
    // Near 4096 adjacent floats are about 0.0005 apart, so 4096.00006 rounds to 4096 in single
    // precision. The colour field here is 2 columns wide, not 3 as in `line`.
    draw_triangle_mark(one, 4096.00006, 10, 1, 0, 1);
    const auto l = split_lines(one.str());
    EXPECT_EQ(l[6], "     4096.0000");  // `line` would write 4096.0001
    EXPECT_EQ(l[16], " 1");
    Sheet wide;
    draw_triangle_mark(wide, 0, 0, 1, 0, 100);
    EXPECT_EQ(split_lines(wide.str())[16], "100");
}

TEST(DxfTriangle, QuarterTurnPutsTheBaseToTheRight) {
    Sheet s;
    const double pi = 3.141592653589793;
    // At angle 0 the base lies at larger y. A quarter turn moves it to larger x: 10 + 2 = 12, with
    // corners at 20 - a and 20 + a, where a is half the base for height 2. The checks negate the
    // file's y to get back to drawing coordinates.
    draw_triangle_mark(s, 10, 20, 2, pi / 2, 1);
    const auto e = test::parse_entities(s.str());
    const double a = 2 * 0.5773502691896258;
    EXPECT_NEAR(e[0].num(11), 12, 1e-4);
    EXPECT_NEAR(-e[0].num(21), 20 - a, 1e-4);
    EXPECT_NEAR(e[1].num(11), 12, 1e-4);
    EXPECT_NEAR(-e[1].num(21), 20 + a, 1e-4);
}

TEST(DxfDashes, SegmentThirdsAndVentLine) {
    Sheet s;
    // The segment is cut in thirds at (20, 30) and (30, 40). Only the outer thirds are written,
    // and the middle one is the gap.
    draw_dashed_segment(s, 10, 20, 40, 50, 3);
    const auto e = test::parse_entities(s.str());
    ASSERT_EQ(e.size(), 2u);
    const char* want[2][4] = {{"10.0000", "-20.0000", "20.0000", "-30.0000"},
                              {"30.0000", "-40.0000", "40.0000", "-50.0000"}};
    for (int k = 0; k < 2; ++k) expect_line(e[k], "segment101", want[k], " 3");
    Sheet far;
    // In single precision values near 5000 lie 1/2048 apart. 5000 1/3 becomes 5000 + 683/2048,
    // printed as 5000.3335, where double precision would print 5000.3333.
    draw_dashed_segment(far, 5000, 0, 5001, 0, 2);
    const auto f = test::parse_entities(far.str());
    EXPECT_EQ(*f[0].value(11), "     5000.3335");  // single-precision inner points
    EXPECT_EQ(*f[1].value(10), "     5000.6665");
    EXPECT_EQ(*f[0].value(20), "       -0.0000");

    Sheet v, l;
    // A vent line must match `line` in everything but the layer and the two-column colour, so the
    // expected text is taken from `line` with those two entries replaced.
    draw_vent_line(v, 10, 20, 30, 40, 7);
    line(l, 10, 20, 30, 40, 7);
    auto lines = split_lines(l.str());
    lines[2] = "vents";
    lines[16] = " 7";
    EXPECT_EQ(v.str(), join(lines));
}

TEST(DxfEllipse, ThirtyNineSegmentsClosingOnTheFirstPoint) {
    Sheet s;
    // Each LINE record has 18 lines, so line j of segment k is at k * 18 + j. The angle step is
    // 2π/39, about 0.1611: the first segment ends at x = 10 + 2 cos 0.1611 = 11.9741 and y = 20 +
    // sin 0.1611 = 20.1604.
    ellipse(s, 10, 20, 2, 1, 0, 1);
    const auto l = split_lines(s.str());
    ASSERT_EQ(l.size(), 39u * 18u);
    EXPECT_EQ(l[6], "       12.0000");
    EXPECT_EQ(l[8], "      -20.0000");
    EXPECT_EQ(l[10], "       11.9741");
    EXPECT_EQ(l[12], "      -20.1604");
    EXPECT_EQ(l[38 * 18 + 10], "       12.0000");
    EXPECT_EQ(l[38 * 18 + 12], "      -20.0000");
    // Consecutive segments join, and a turned circle closes where it started.
    Sheet c;
    // With equal radii the turn only moves the starting point, to the angle 0.7 on the circle. The
    // joins are compared as written text, so neighbouring ends must agree to the last decimal and
    // sign, not merely within a tolerance.
    ellipse(c, -3, 7, 1.5, 1.5, 0.7, 5);
    const auto e = test::parse_entities(c.str());
    ASSERT_EQ(e.size(), 39u);
    for (std::size_t k = 1; k < e.size(); ++k) {
        EXPECT_EQ(*e[k].value(10), *e[k - 1].value(11));
        EXPECT_EQ(*e[k].value(20), *e[k - 1].value(21));
    }
    EXPECT_EQ(*e[38].value(11), *e[0].value(10));
    EXPECT_EQ(*e[38].value(21), *e[0].value(20));
    EXPECT_NEAR(e[0].num(10), -3 + 1.5 * std::cos(0.7), 1e-4);
    EXPECT_NEAR(-e[0].num(20), 7 + 1.5 * std::sin(0.7), 1e-4);
}

}  // namespace
}  // namespace zcp
