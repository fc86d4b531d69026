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
        // Control bytes, a byte-order mark and a backslash are shown escaped, a long item cut.
        {"3\x1b[2J\n", 'i', "g.txt:1: expected an integer (ncells), found \"3\\x1b[2J\""},
        {"\xef\xbb\xbf" "5\n", 'i', "g.txt:1: expected an integer (ncells), found \"\\xef\\xbb\\xbf5\""},
        {"1\\2\n", 'r', "g.txt:1: expected a number (ncells), found \"1\\x5c2\""},
        {"123456789012345678901234567890123456789012345x\n", 'r',
         "g.txt:1: expected a number (ncells), found \"1234567890123456789012345678901234567890...\""},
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

// A NUL inside an item: the text of the case above ends at its NUL, so it is read here apart.
TEST(FreeReader, NulByteInAnItemIsShownEscaped) {
    FreeReader r("g.txt", std::string("4\0" "2\n", 4));
    int v = 0;
    try {
        r.begin();
        r.get(v, "ncells");
        ADD_FAILURE();
    } catch (const InputError& e) {
        EXPECT_EQ(std::string(e.what()), "g.txt:1: expected an integer (ncells), found \"4\\x002\"");
    }
}

// LF, CR LF and a lone CR all end a line; the numbering counts each once.
TEST(FreeReader, EveryLineEndCountsOnce) {
    for (const char* text : {"t\n1\n\n2\n", "t\r\n1\r\n\r\n2\r\n", "t\r1\r\r2\r", "t\r\n1\r\r\n2"}) {
        FreeReader r("g.txt", text);
        int a = 0, b = 0;
        r.skip();
        r.begin(); r.get(a, "a"); r.end();
        r.skip();
        const int line = r.line_number();
        r.begin(); r.get(b, "b"); r.end();
        EXPECT_EQ(a, 1) << text;
        EXPECT_EQ(b, 2) << text;
        EXPECT_EQ(line, 4) << text;
        EXPECT_THROW(r.skip(), InputError) << text;
    }
}

// A text that must fit its field, and the numbers left on a line after a read.
TEST(FreeReader, WholeTextsAndFurtherNumbers) {
    std::string name;
    FreeReader r("g.txt", "abcdef\nabc\n1 2 3\n1 2 words 3\n1 2 cells\n1 2 / 3\n2*1 1*5\n");
    r.begin();
    EXPECT_THROW(r.get_whole(name, 5, "name"), InputError);
    r.end();
    r.begin(); r.get_whole(name, 5, "name"); r.end();
    EXPECT_EQ(name, "abc  ");
    const char* further[] = {"3", "3", "", "", "5"};
    for (const char* f : further) {
        double x = 0, y = 0;
        r.begin();
        r.get(x, "x");
        r.get(y, "y");
        EXPECT_EQ(r.further_number(), f);
        r.end();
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
        // The system's reason, not a guess.
        EXPECT_EQ(std::string(e.what()), path + ": cannot be opened for reading (No such file or directory)");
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
