// The writers' records read by a real DXF reader: a plan sheet holding one record of every kind and
// a 3D model, written to files and read by ezdxf (read_all.py), which must find every entity.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "dxf/dxf.h"

namespace zcp {
namespace {

// Debian's python3-ezdxf belongs to the system interpreter, which a python3 found first on the
// PATH (a user's own installation) may not see.
std::string python() {
    std::FILE* f = std::fopen("/usr/bin/python3", "rb");
    if (!f) return "python3";
    std::fclose(f);
    return "/usr/bin/python3";
}

int read_with_ezdxf(const std::string& path, const std::string& counts) {
    const std::string cmd =
        python() + " " + ZCP_SOURCE_DIR + "/tests/dxf/read_all.py '" + path + "' " + counts;
    return std::system(cmd.c_str());
}

TEST(DxfReadBack, EveryRecordKindIsReadByEzdxf) {
    const std::string dir = testing::TempDir();
    // Named after the process, so that builds testing side by side do not share the files.
    const std::string tag = std::to_string(static_cast<long>(getpid()));
    const std::string sheet_path = dir + "/zcp-dxf-readback-" + tag + ".dxf";
    const std::string model_path = dir + "/zcp-dxf-readback-3d-" + tag + ".dxf";
    {
        MarkTypes mt;
        Sheet s(sheet_path);
        Model3d m(model_path);
        write_dxf_header(s);
        write_dxf_header(m);
        line(s, 10, 20, 30, 40, 7);                      // LINE 1
        draw_text(s, 100, 250, 12, 0, "1-2 RIBS", 7);   // TEXT 1
        draw_int_text(s, 100, 260, 5, 0, 12, 7);        // TEXT 2
        draw_two_digit_text(s, 100, 270, 5, 90, 7, 7);  // TEXT 3
        mt.table_style(mkpoints) = 1;
        point(s, mt, 12.5, 3.25, 7);                      // POINT 1
        mt.table_style(mkpoints) = 2;
        mt.table_size(mkpoints) = 5;
        point(s, mt, 12.5, 3.25, 7);                      // CIRCLE 1
        double mark_radius = 0;
        mt.plotter_style(mkpoints) = 2;
        mt.plotter_size(mkpoints) = 4;
        draw_plotter_mark(s, mt, 20, 20, mark_radius, 1);                  // CIRCLE 2
        mt.plotter_style(mkpoints) = 1;
        draw_plotter_mark(s, mt, 30, 20, mark_radius, 1);  // LINE 2-11
        draw_triangle_mark(s, 0, 0, 1, 0, 30);             // LINE 12-14
        ellipse(s, 10, 20, 2, 1, 0.3, 1);                  // LINE 15-53
        draw_dashed_segment(s, 10, 20, 40, 50, 3);         // LINE 54-55
        draw_vent_line(s, 10, 20, 30, 40, 3);              // LINE 56
        mt.table_style(mkpoints) = 1;
        draw_dot_number(s, mt, 27, 50, 50, 0, 1, 7);  // POINT 2-14
        draw_layer_circle(s, 1, 2, 1.5, "holes", 3);  // CIRCLE 3
        circle(s, 1, 2, 2.5, "holes", 3);             // CIRCLE 4
        draw_layer_point(s, 1, 2, "marks", 5);        // POINT 15
        Table1<double> xv{"xv", {1}, {4}}, yv{"yv", {1}, {4}};
        for (int k = 1; k <= 4; ++k) xv(k) = k, yv(k) = k * k;
        draw_polyline(s, xv, yv, 4, 2);                          // POLYLINE 1 with 4 vertices
        write_dxf_trailer(s);
        line3d(m, 0, 0, 0, 1.5, -2.25, 3, 12);
        line3d(m, -1.5, -2.25, 3, 0, 0, 0, 12);
        // Coordinates at and beyond the edges of F8.3: the wider fields read as numbers.
        line3d(m, -1000, 9999.999, 10000, -999.999, -12345.678, 123456.5, 1);
        write_dxf_trailer(m);
    }
    EXPECT_EQ(read_with_ezdxf(sheet_path, "LINE=56 TEXT=3 POINT=15 CIRCLE=4 POLYLINE=1 VERTEX=4"), 0);
    EXPECT_EQ(read_with_ezdxf(model_path, "LINE=3"), 0);
    // The check itself fails on a count that differs.
    EXPECT_NE(read_with_ezdxf(model_path, "LINE=4"), 0);
    const std::string values = python() + " -c \"import ezdxf, sys; e = list(ezdxf.readfile(sys.argv[1]).modelspace())[2]; " +
                               "sys.exit(0 if (tuple(e.dxf.start), tuple(e.dxf.end)) == ((-1000, 9999.999, 10000), " +
                               "(-999.999, -12345.678, 123456.5)) else 1)\" '" + model_path + "'";
    EXPECT_EQ(std::system(values.c_str()), 0) << "the coordinates read back";
    std::remove(sheet_path.c_str());
    std::remove(model_path.c_str());
}

}  // namespace
}  // namespace zcp
