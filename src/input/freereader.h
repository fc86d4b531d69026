#pragma once
// The free-format reader of the geometry file and the airfoil files.
//
// Each read starts on a new line. Items are separated by blanks, tabs or a comma with optional
// blanks; r*c repeats c r times; an empty item leaves its target unchanged; a slash ends the read
// (the targets not yet filled keep their values); a read that needs more items than the line holds
// goes on with the next lines, and the rest of the last line taken is ignored. Texts may be quoted.
// Malformed items and an early end of file throw InputError naming the file, the line, the section
// being read (when one is set) and the item. A line ends at LF, CR LF or a lone CR.
//
// The file is read line by line, only as far as the reads go, and a line may hold at most
// kMaxLineLength characters: an endless file (a FIFO, a device) costs no more memory than one line.
#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace zcp {

// The longest line a geometry or airfoil file may hold (64 KB, without its line end).
inline constexpr std::size_t kMaxLineLength = 65536;

// A text from a file as a message shows it: bytes other than printable ASCII (control bytes, a
// byte-order mark, a NUL) as \xHH, and a text of more than 40 characters cut with "...".
std::string printable(std::string_view text);

class FreeReader {
public:
    // Opens the file for reading only; a missing file or a directory throws InputError naming it.
    static FreeReader open(const std::string& path);
    // A reader over text already in memory; `name` is used in the messages.
    FreeReader(std::string name, std::string text);

    // A read of the listed targets: begin(), then one call per target, then end().
    void begin();
    void get(int& v, const char* item);
    void get(double& v, const char* item);
    // A text target of length len: cut or padded with blanks to exactly len characters.
    void get(std::string& v, int len, const char* item);
    // A text target of length len that must fit: a longer item ends the run naming its length.
    void get_whole(std::string& v, int len, const char* item);
    void end();

    // Before end(): the first further item on the line the read ended on that is a number, or an
    // empty string (words after the values, such as a comment, are not numbers).
    std::string further_number();

    // The section named in the messages of the reads that follow ("02", "header"); empty for none.
    void set_section(std::string section) { section_ = std::move(section); }

    // A read with no targets: passes over exactly one line.
    void skip(int nlines = 1);

    // Line number (1-based) of the line the next read starts on.
    int line_number() const { return static_cast<int>(next_line_) + 1; }
    const std::string& name() const { return name_; }

    // An error message naming this file and the given line.
    [[noreturn]] void fail(int line, const std::string& what) const;

private:
    // The next item of the current read: false when the read ended by a slash; sets `text` to the
    // raw item, `null` when it is an empty item. Throws at end of file.
    bool next_item(const char* item, std::string& text, bool& null, bool& quoted, int& line);
    bool scan_item(std::string& text, bool& null, bool& quoted);
    bool load_line();
    [[noreturn]] void fail_item(int line, const std::string& what) const;

    FreeReader(std::string name, std::unique_ptr<std::istream> in);

    std::string name_;
    std::string section_;
    std::unique_ptr<std::istream> in_;
    std::string line_;           // the line last loaded, without its line end
    std::size_t next_line_ = 0;  // number of lines loaded so far
    // State of the current read.
    bool in_read_ = false;
    bool slashed_ = false;
    std::string_view cur_;  // rest of the current line
    int cur_line_ = 0;      // 1-based number of the current line
    bool at_line_start_ = true;
    bool prev_comma_ = false;
    int repeat_left_ = 0;
    std::string repeat_text_;
    bool repeat_null_ = false;
    bool repeat_quoted_ = false;
};

}  // namespace zcp
