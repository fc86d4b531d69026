// The plan streams: blocks written in line or by their writer thread land in the file in order and
// whole, a failed write or open ends the run naming the file, and items drawn on several cores reach the
// stream in the order of the plain loop.
#include <gtest/gtest.h>

#include <sched.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "dxf/in_order.h"
#include "dxf/sheet.h"
#include "dxf/usable_cpus.h"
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

// The file tests run with the blocks written in line and by the writer thread.
class PlanStreamFile : public testing::TestWithParam<DxfStream::Writing> {};

TEST_P(PlanStreamFile, ManyBlocksReplaceALongerOldFileInOrder) {
    ScratchDir t;
    const fs::path p = t.dir / "plan.dxf";
    std::ofstream(p) << std::string(5 << 20, 'o');  // an earlier run's longer plan
    std::string expected;
    {
        Sheet s(p.string(), GetParam());
        for (int i = 0; i < 60000; ++i) {  // about 4 MB: many blocks, ending inside records
            s.append(record(i));
            expected += record(i);
        }
        s.close();
    }
    EXPECT_EQ(slurp(p), expected);
}

// Items drawn apart, short and long (a block or more), appended between records written straight
// into the stream: the file, and an in-memory stream, hold them in order, and each item is left
// empty and ready for the next drawing.
TEST_P(PlanStreamFile, AppendedItemsLongAndShortLandInOrder) {
    ScratchDir t;
    const fs::path p = t.dir / "plan.dxf";
    std::string expected;
    Sheet memory, item, copy;
    {
        Sheet s(p.string(), GetParam());
        for (int i = 0; i < 200; ++i) {
            s.append(record(i));
            memory.append(record(i));
            expected += record(i);
            const std::size_t n = i % 5 == 0 ? 3 * OutputBlock::kSize + 17 : i % 5 == 1 ? OutputBlock::kSize - 3 : 1000 + i;
            const std::string text(n, static_cast<char>('a' + i % 26));
            item.append(text);
            copy.append(text);
            expected += text;
            s.append(item);
            memory.append(copy);
            EXPECT_TRUE(item.str().empty());
            EXPECT_TRUE(copy.str().empty());
        }
        s.close();
    }
    EXPECT_EQ(slurp(p), expected);
    EXPECT_EQ(memory.str(), expected);
}

// Room asked for beyond a block's size is given in one piece.
TEST_P(PlanStreamFile, ARecordLongerThanABlockStaysWhole) {
    ScratchDir t;
    const fs::path p = t.dir / "plan.dxf";
    const std::string big(2 * OutputBlock::kSize + 5, 'b');
    {
        Sheet s(p.string(), GetParam());
        s.append("head\n");
        char* q = s.room(big.size());
        std::memcpy(q, big.data(), big.size());
        s.wrote(q + big.size());
        s.append("tail\n");
        s.close();
    }
    EXPECT_EQ(slurp(p), "head\n" + big + "tail\n");
}

TEST_P(PlanStreamFile, DestructorWritesWhatWasNotClosed) {
    ScratchDir t;
    const fs::path p = t.dir / "plan.dxf";
    {
        Model3d m(p.string(), GetParam());
        m.append("0\nEOF\n");
    }
    EXPECT_EQ(slurp(p), "0\nEOF\n");
}

TEST_P(PlanStreamFile, FailedWriteEndsTheRunNamingTheFile) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    try {
        Sheet s("/dev/full", GetParam());
        for (int i = 0; i < 60000; ++i) s.append(record(i));
        s.close();
        FAIL() << "a write to /dev/full reported success";
    } catch (const OutputError& e) {
        EXPECT_EQ(std::string(e.what()), "/dev/full: write failed");
    }
}

// Records drawn ahead and then dropped: a cut inside the current block and one across blocks
// already handed to the file (or kept, in memory) leave the stream as if only what came before the
// cut had been written, and the stream goes on after it.
TEST_P(PlanStreamFile, CutBackDropsTheRecordsAfterTheMark) {
    ScratchDir t;
    for (const int records_after : {3, 30000}) {  // within the block; about 2 MB, many blocks
        const fs::path p = t.dir / "model.dxf";
        std::ofstream(p) << std::string(1 << 20, 'o');  // an earlier run's model
        Model3d memory;
        std::string expected;
        {
            Model3d m(p.string(), GetParam());
            m.start();
            for (int i = 0; i < 500; ++i) {
                m.append(record(i));
                memory.append(record(i));
                expected += record(i);
            }
            const std::size_t mark = m.size();
            ASSERT_EQ(mark, expected.size());
            for (int i = 0; i < records_after; ++i) {
                m.append(record(i + 7));
                memory.append(record(i + 7));
            }
            ASSERT_EQ(m.size(), memory.size());
            m.cut_back_to(mark);
            memory.cut_back_to(mark);
            EXPECT_EQ(m.size(), mark);
            EXPECT_EQ(memory.str(), expected) << records_after << " records after the mark";
            m.append("0\nEOF\n");
            expected += "0\nEOF\n";
            m.close();
        }
        EXPECT_EQ(slurp(p), expected) << records_after << " records after the mark";
    }
}

// A large plan of an earlier run is replaced by the new one whatever its kind: a plain file keeps
// its permissions, a file with a second name and a symbolic link are written through, so that the
// other name and the link's target hold the new plan too and the link stays a link.
TEST_P(PlanStreamFile, AnEarlierPlanIsReplacedKeepingItsModeAndItsOtherNames) {
    ScratchDir t;
    enum Kind { plain, second_name, symlink };
    for (const Kind kind : {plain, second_name, symlink}) {
        SCOPED_TRACE(kind);
        const fs::path p = t.dir / "plan.dxf", other = t.dir / "other.dxf";
        fs::remove(p);
        fs::remove(other);
        const fs::path real = kind == symlink ? other : p;
        std::ofstream(real) << std::string(3 << 20, 'o');
        fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        if (kind == second_name) fs::create_hard_link(p, other);
        if (kind == symlink) fs::create_symlink(other, p);
        std::string expected;
        {
            Sheet s(p.string(), GetParam());
            for (int i = 0; i < 20000; ++i) {
                s.append(record(i));
                expected += record(i);
            }
            s.close();
        }
        EXPECT_EQ(slurp(p), expected);
        if (kind != plain) {
            EXPECT_EQ(slurp(other), expected);
        }
        EXPECT_EQ(fs::is_symlink(p), kind == symlink);
        EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
}

INSTANTIATE_TEST_SUITE_P(Writing, PlanStreamFile,
                         testing::Values(DxfStream::Writing::in_line, DxfStream::Writing::writer_thread),
                         [](const testing::TestParamInfo<DxfStream::Writing>& i) {
                             return i.param == DxfStream::Writing::in_line ? "InLine" : "WriterThread";
                         });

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

// A thread allowed one CPU sees one; the run's count is at least 1.
TEST(UsableCpus, FollowTheAffinityMask) {
    EXPECT_GE(usable_cpus(), 1);
    cpu_set_t all;
    CPU_ZERO(&all);
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    int seen = -1;
    std::thread([&] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        if (sched_setaffinity(0, sizeof one, &one) == 0) seen = cpus_in_affinity_mask();
    }).join();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(cpus_in_affinity_mask(), CPU_COUNT(&all));
}

// Item i's records: one record, and for every seventh item more than two blocks' worth.
std::string item_text(int i) {
    return record(i) + (i % 7 == 0 ? std::string(2 * OutputBlock::kSize + 11 * i, 'L') + "\n" : std::string());
}

TEST(DrawInOrder, ItemsReachTheStreamInTheOrderOfTheLoop) {
    for (int n : {0, 1, 3, 50, 2000}) {
        Sheet serial, parallel;
        for (int i = 1; i <= n; ++i) serial.append(item_text(i));
        draw_in_order(parallel, 1, n, [](int i, Sheet& s) { s.append(item_text(i)); });
        EXPECT_EQ(parallel.str(), serial.str()) << n << " items";
    }
}

TEST_P(PlanStreamFile, ItemsDrawnApartReachTheFileInTheOrderOfTheLoop) {
    ScratchDir t;
    const fs::path p = t.dir / "plan.dxf";
    std::string expected;
    {
        Sheet s(p.string(), GetParam());
        draw_in_order(s, 1, 300, [](int i, Sheet& item) { item.append(item_text(i)); });
        s.close();
    }
    for (int i = 1; i <= 300; ++i) expected += item_text(i);
    EXPECT_EQ(slurp(p), expected);
}

TEST(DrawInOrder, AThrowKeepsTheItemsBeforeItAndItsOwnRecords) {
    Sheet s;
    try {
        draw_in_order(s, 1, 500, [](int i, Sheet& out) {
            out.append(record(i));
            if (i == 137 || i == 300) throw std::runtime_error("item " + std::to_string(i));
            out.append("after\n");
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
        serial.append(record(i));
        shared[0] += i;
        serial_sums.push_back(shared[0]);
        serial.append("sum " + std::to_string(shared[0]) + "\n");
    }
    shared[0] = 0;
    draw_in_order(
        parallel, 1, 300, [](int i, Sheet& s) { s.append(record(i)); },
        [&](int i, Sheet& s) {
            shared[0] += i;  // a working table of all items: only the in-order part touches it
            parallel_sums.push_back(shared[0]);
            s.append("sum " + std::to_string(shared[0]) + "\n");
        });
    EXPECT_EQ(parallel.str(), serial.str());
    EXPECT_EQ(parallel_sums, serial_sums);
}

TEST(DrawInOrder, ItemsThatDrawInOrderThemselvesGiveThePlainLoop) {
    Sheet serial, parallel;
    for (int i = 1; i <= 40; ++i)
        for (int j = 1; j <= 30; ++j) serial.append(record(100 * i + j));
    draw_in_order(parallel, 1, 40, [](int i, Sheet& s) {
        draw_in_order(s, 1, 30, [i](int j, Sheet& t) { t.append(record(100 * i + j)); });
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

// Both parts run to their end whatever the other does; the error thrown is the one the plain
// sequence would give (the foreground's first), and a background part's own loops still run
// every item.
TEST(RunBeside, BothPartsRunAndTheForegroundErrorComesFirst) {
    std::vector<int> rows(101, 0);
    bool foreground_ran = false;
    run_beside([&] { foreground_ran = true; },
               [&] { compute_in_parallel(1, 100, [&](int i) { rows[static_cast<std::size_t>(i)] = i; }); });
    EXPECT_TRUE(foreground_ran);
    for (int i = 1; i <= 100; ++i) ASSERT_EQ(rows[static_cast<std::size_t>(i)], i);

    struct Case {
        bool foreground_throws, background_throws;
        const char* error;
    };
    const Case cases[] = {{true, true, "foreground"}, {true, false, "foreground"}, {false, true, "background"}};
    for (const Case& c : cases) {
        bool background_ended = false;
        try {
            run_beside(
                [&] {
                    if (c.foreground_throws) throw std::runtime_error("foreground");
                },
                [&] {
                    background_ended = true;
                    if (c.background_throws) throw std::runtime_error("background");
                });
            ADD_FAILURE() << "no throw";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        // With one CPU the background part follows the foreground one, which ended the sequence.
        if (drawing_threads() > 1 || !c.foreground_throws) {
            EXPECT_TRUE(background_ended);
        }
    }
}

}  // namespace
}  // namespace zcp
