// The plan streams: blocks written by their writer thread land in the file in order and whole, a
// failed write or open ends the run naming the file, and items drawn on several cores reach the
// stream in the order of the plain loop.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "dxf/in_order.h"
#include "dxf/sheet.h"
#include "model/errors.h"

namespace zcp {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A record of item i that varies in length, so that blocks end inside records.
std::string record(int i) { return "LINE " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 97), 'x') + "\n"; }

struct ScratchDir {
    fs::path dir = fs::temp_directory_path() / ("zcp-streams-" + std::to_string(getpid()));
    ScratchDir() { fs::create_directories(dir); }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

TEST(PlanStream, ManyBlocksReplaceALongerOldFileInOrder) {
    ScratchDir t;
    const fs::path p = t.dir / "plan.dxf";
    std::ofstream(p) << std::string(5 << 20, 'o');  // an earlier run's longer plan
    std::string expected;
    {
        Sheet s(p.string());
        for (int i = 0; i < 60000; ++i) {  // about 4 MB: several blocks through the queue
            s.buf() += record(i);
            expected += record(i);
            s.commit();
        }
        s.close();
    }
    EXPECT_EQ(slurp(p), expected);
}

TEST(PlanStream, AppendedItemsLongAndShortLandInOrder) {
    ScratchDir t;
    const fs::path p = t.dir / "plan.dxf";
    std::string expected;
    Sheet memory;
    {
        Sheet s(p.string());
        for (int i = 0; i < 200; ++i) {
            s.buf() += record(i);  // records written straight into the stream between items
            memory.buf() += record(i);
            expected += record(i);
            std::string item(static_cast<std::size_t>(i % 3 == 0 ? 700000 : 1000 + i), static_cast<char>('a' + i % 26));
            std::string copy = item;
            expected += item;
            s.append(item);
            memory.append(copy);
            EXPECT_TRUE(item.empty());
            EXPECT_TRUE(copy.empty());
        }
        s.close();
    }
    EXPECT_EQ(slurp(p), expected);
    EXPECT_EQ(memory.str(), expected);
}

TEST(PlanStream, DestructorWritesWhatWasNotClosed) {
    ScratchDir t;
    const fs::path p = t.dir / "plan.dxf";
    {
        Model3d m(p.string());
        m.buf() += "0\nEOF\n";
    }
    EXPECT_EQ(slurp(p), "0\nEOF\n");
}

TEST(PlanStream, FileThatCannotBeOpenedIsNamed) {
    ScratchDir t;
    const std::string p = (t.dir / "no-such-folder" / "plan.dxf").string();
    try {
        Sheet s(p);
        FAIL() << "opened " << p;
    } catch (const OutputError& e) {
        EXPECT_EQ(std::string(e.what()), p + ": cannot be opened for writing");
    }
}

TEST(PlanStream, FailedWriteEndsTheRunNamingTheFile) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    try {
        Sheet s("/dev/full");
        for (int i = 0; i < 60000; ++i) {
            s.buf() += record(i);
            s.commit();
        }
        s.close();
        FAIL() << "a write to /dev/full reported success";
    } catch (const OutputError& e) {
        EXPECT_EQ(std::string(e.what()), "/dev/full: write failed");
    }
}

TEST(DrawInOrder, ItemsReachTheStreamInTheOrderOfTheLoop) {
    for (int n : {0, 1, 3, 50, 2000}) {
        Sheet serial, parallel;
        for (int i = 1; i <= n; ++i) serial.buf() += record(i);
        draw_in_order(parallel, 1, n, [](int i, Sheet& s) { s.buf() += record(i); });
        EXPECT_EQ(parallel.str(), serial.str()) << n << " items";
    }
}

TEST(DrawInOrder, AThrowKeepsTheItemsBeforeItAndItsOwnRecords) {
    Sheet s;
    try {
        draw_in_order(s, 1, 500, [](int i, Sheet& out) {
            out.buf() += record(i);
            if (i == 137 || i == 300) throw std::runtime_error("item " + std::to_string(i));
            out.buf() += "after\n";
        });
        FAIL() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "item 137");  // the first in the loop's order, not the first to happen
    }
    std::string expected;
    for (int i = 1; i <= 137; ++i) expected += record(i) + (i < 137 ? "after\n" : "");
    EXPECT_EQ(s.str(), expected);
}

TEST(DrawInOrder, TheInOrderPartOfEachItemFollowsItsRecords) {
    Sheet serial, parallel;
    std::vector<int> shared(1, 0), serial_sums, parallel_sums;
    for (int i = 1; i <= 300; ++i) {
        serial.buf() += record(i);
        shared[0] += i;
        serial_sums.push_back(shared[0]);
        serial.buf() += "sum " + std::to_string(shared[0]) + "\n";
    }
    shared[0] = 0;
    draw_in_order(
        parallel, 1, 300, [](int i, Sheet& s) { s.buf() += record(i); },
        [&](int i, Sheet& s) {
            shared[0] += i;  // a working table of all items: only the in-order part touches it
            parallel_sums.push_back(shared[0]);
            s.buf() += "sum " + std::to_string(shared[0]) + "\n";
        });
    EXPECT_EQ(parallel.str(), serial.str());
    EXPECT_EQ(parallel_sums, serial_sums);
}

TEST(DrawInOrder, ItemsThatDrawInOrderThemselvesGiveThePlainLoop) {
    Sheet serial, parallel;
    for (int i = 1; i <= 40; ++i)
        for (int j = 1; j <= 30; ++j) serial.buf() += record(100 * i + j);
    draw_in_order(parallel, 1, 40, [](int i, Sheet& s) {
        draw_in_order(s, 1, 30, [i](int j, Sheet& t) { t.buf() += record(100 * i + j); });
    });
    EXPECT_EQ(parallel.str(), serial.str());
}

TEST(ComputeInParallel, EveryItemRunsOnceAndTheFirstThrowInOrderWins) {
    std::vector<int> rows(1001, 0);
    compute_in_parallel(1, 1000, [&](int i) { rows[static_cast<std::size_t>(i)] += i; });
    for (int i = 1; i <= 1000; ++i) ASSERT_EQ(rows[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(rows[0], 0);
    try {
        compute_in_parallel(1, 1000, [](int i) {
            if (i % 250 == 0) throw std::runtime_error("item " + std::to_string(i));
        });
        FAIL() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "item 250");
    }
}

}  // namespace
}  // namespace zcp
