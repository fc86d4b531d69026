#include "input/freereader.h"

#include <gtest/gtest.h>

#include "model/errors.h"

namespace zcp {
namespace {

// One read of an integer, a real and a 6-character text from the given text, then one more read of
// an integer on the following line.
struct ReadCase {
    const char* text;
    int i;
    double x;
    const char* s;
    int next;  // value of the read after it
};

TEST(FreeReader, ReadingRules) {
    const ReadCase cases[] = {
        {"1 2.5 abc\n9\n", 1, 2.5, "abc   ", 9},
        {"1,2.5,abc\n9\n", 1, 2.5, "abc   ", 9},
        {"1 ,  2.5 ,abc\n9\n", 1, 2.5, "abc   ", 9},
        {"1\t2.5\tabc\n9\n", 1, 2.5, "abc   ", 9},
        {"1 2.5 abc extra items 7\n9\n", 1, 2.5, "abc   ", 9},  // extra items ignored
        {"1\n\n2.5\nabc\n9\n", 1, 2.5, "abc   ", 9},          // continuation over lines, empty line passed
        {"1,,abc\n9\n", 1, -1.0, "abc   ", 9},                // empty item keeps the target
        {"1 2.5 /\n9\n", 1, 2.5, "old   ", 9},                // slash ends the read
        {"1 / 2.5 abc\n9\n", 1, -1.0, "old   ", 9},
        {"2*7 abc\n9\n", 7, 7.0, "abc   ", 9},                // r*c
        {"1 2* \n9\n", 1, -1.0, "old   ", 9},                 // r* alone: empty items
        {"1 2.5 'a b,c/'\n9\n", 1, 2.5, "a b,c/", 9},        // quotes keep blanks, commas, slashes
        {"1 2.5 \"it''s\"\n9\n", 1, 2.5, "it''s ", 9},
        {"1 2.5 'it''s'\n9\n", 1, 2.5, "it's  ", 9},
        {"1 2.5 abcdefghij\n9\n", 1, 2.5, "abcdef", 9},       // cut to the length
        {"+1 -2.5e1 x\n9\n", 1, -25.0, "x     ", 9},
        {"1 2.5D-1 x\n9\n", 1, 0.25, "x     ", 9},
        {"1 3 x\n9\n", 1, 3.0, "x     ", 9},                 // an integer is a valid real
        {"1 .5 x\r\n9\r\n", 1, 0.5, "x     ", 9},            // CR LF line ends
        {"1 2.5 ds2\n9\n", 1, 2.5, "ds2   ", 9},
    };
    for (const auto& c : cases) {
        FreeReader r("t.txt", c.text);
        int i = -1;
        double x = -1.0;
        std::string s = "old   ";
        r.begin();
        r.get(i, "i");
        r.get(x, "x");
        r.get(s, 6, "s");
        r.end();
        int next = -1;
        r.begin();
        r.get(next, "next");
        r.end();
        EXPECT_EQ(i, c.i) << c.text;
        EXPECT_EQ(x, c.x) << c.text;
        EXPECT_EQ(s, c.s) << c.text;
        EXPECT_EQ(next, c.next) << c.text;
    }
}

TEST(FreeReader, SkipPassesExactlyOneLinePerRead) {
    FreeReader r("t.txt", "title 1 2 3\n\n  \n4\n");
    r.skip(3);
    int v = 0;
    r.begin();
    r.get(v, "v");
    r.end();
    EXPECT_EQ(v, 4);
    EXPECT_THROW(r.skip(), InputError);
}

struct BadCase {
    const char* text;
    char kind;  // 'i' integer, 'r' real
    const char* message;
};

TEST(FreeReader, MalformedItemsAndEndOfFileNameFileLineAndItem) {
    const BadCase cases[] = {
        {"36.0\n", 'i', "g.txt:1: expected an integer (ncells), found \"36.0\""},
        {"\n\n3x\n", 'i', "g.txt:3: expected an integer (ncells), found \"3x\""},
        {"cells\n", 'i', "g.txt:1: expected an integer (ncells), found \"cells\""},
        {"1.5.2\n", 'r', "g.txt:1: expected a number (ncells), found \"1.5.2\""},
        {"e5\n", 'r', "g.txt:1: expected a number (ncells), found \"e5\""},
        {"1e\n", 'r', "g.txt:1: expected a number (ncells), found \"1e\""},
        {"1e999\n", 'r', "g.txt:1: expected a number (ncells), found \"1e999\""},
        {"'5'\n", 'i', "g.txt:1: expected an integer (ncells), found \"5\""},
        {"99999999999\n", 'i', "g.txt:1: expected an integer (ncells), found \"99999999999\""},
        {"", 'i', "g.txt:1: unexpected end of file, expected ncells"},
        {"\n\n", 'r', "g.txt:3: unexpected end of file, expected ncells"},
    };
    for (const auto& c : cases) {
        FreeReader r("g.txt", c.text);
        int i = 0;
        double x = 0;
        try {
            r.begin();
            if (c.kind == 'i') r.get(i, "ncells");
            else r.get(x, "ncells");
            r.end();
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const InputError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(FreeReader, CommentWordsAfterTheValueAreIgnored) {
    FreeReader r("g.txt", "36 cells in all\n");
    int v = 0;
    r.begin();
    r.get(v, "ncells");
    r.end();
    EXPECT_EQ(v, 36);
}

TEST(FreeReader, MissingFileIsNamedAndNotCreated) {
    const std::string path = ::testing::TempDir() + "no-such-wing.txt";
    try {
        FreeReader::open(path);
        ADD_FAILURE();
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
    }
    EXPECT_THROW(FreeReader::open(path), InputError);  // still missing: opening never creates it
}

// The message of the InputError a call throws ("" when it throws none).
template <class F>
std::string error_of(F f) {
    try {
        f();
    } catch (const InputError& e) {
        return e.what();
    }
    return "";
}

// A line may hold 64 KB; one character more ends the run naming the file and that line, also in a
// free line that a read passes over.
TEST(FreeReader, LineLengthIsBounded) {
    const std::string longest(kMaxLineLength, ' ');
    {
        FreeReader r("t.txt", "title\n" + longest + "\n7\n");
        r.skip();
        int v = 0;
        EXPECT_EQ(error_of([&] { r.begin(), r.get(v, "n"), r.end(); }), "");
        EXPECT_EQ(v, 7) << "a line of exactly 64 KB of blanks is passed over as a line without items";
    }
    {
        FreeReader r("t.txt", "1\n" + longest + "7\n8\n");
        int v = 0;
        r.begin(), r.get(v, "n"), r.end();
        EXPECT_EQ(error_of([&] { r.skip(); }), "t.txt:2: line longer than 65536 characters");
    }
}

// A directory is named as such when it is opened; a device without line ends (an endless file)
// ends the run at its first line without reading it whole.
TEST(FreeReader, DirectoryAndEndlessDevice) {
    const std::string dir = ::testing::TempDir();
    EXPECT_EQ(error_of([&] { FreeReader::open(dir); }), dir + ": cannot be read (is a directory)");
    FreeReader r = FreeReader::open("/dev/zero");
    int v = 0;
    EXPECT_EQ(error_of([&] { r.begin(), r.get(v, "n"), r.end(); }), "/dev/zero:1: line longer than 65536 characters");
}

}  // namespace
}  // namespace zcp
