/*
 * Turns a text stream into typed values, one read at a time. Between begin() and end(), a get()
 * call asks next_item() for a raw item and then converts it. next_item() serves a pending repeat
 * first, then scans the current line, and loads further lines while that one holds nothing more.
 * cur_ is a view into line_, so load_line() renews both together, and begin() resets the slash,
 * comma and repeat state so that nothing carries over from the read before.
 */
#include "input/freereader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "model/errors.h"

namespace zcp {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
// The slash counts as a separator so that an item stops before it: "5/" gives the value 5, and the
// slash then ends the read.
bool is_sep(char c) { return is_blank(c) || c == ',' || c == '/'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Takes an optional sign followed by digits only, so "7.0" and a lone "-" are refused. v is
// written only on success.
bool parse_int(const std::string& s, int& v) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (i == s.size()) return false;
    for (std::size_t k = i; k < s.size(); ++k)
        if (!is_digit(s[k])) return false;
    // strtoll sets errno but does not clear it, so a stale ERANGE would refuse a good number. The
    // limits of int need their own test: 3000000000 fits a long long but not an int.
    errno = 0;
    const long long x = std::strtoll(s.c_str(), nullptr, 10);
    if (errno == ERANGE || x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max())
        return false;
    v = static_cast<int>(x);
    return true;
}

// Checks the form by hand because strtod alone would also take "inf", "nan" and hexadecimal
// numbers. A digit must stand before or after the point: ".5" and "5." pass, "." does not.
bool parse_real(const std::string& s, double& v) {
    std::string t = s;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && is_digit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && is_digit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        // strtod does not know D as an exponent letter, so the copy gets an e instead: "1.5D3"
        // reads as 1500.
        t[i] = 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t ed = 0;
        while (i < t.size() && is_digit(t[i])) ++i, ++ed;
        if (ed == 0) return false;
    }
    if (i != t.size()) return false;
    errno = 0;
    const double x = std::strtod(t.c_str(), nullptr);
    // A number too small for a double may set ERANGE as well; it is not infinite, so the tiny or
    // zero result is kept.
    if (errno == ERANGE && std::isinf(x)) return false;  // beyond the range of a double
    v = x;
    return true;
}

}  // namespace

std::string printable(std::string_view text) {
    static const char hex[] = "0123456789abcdef";
    constexpr std::size_t kShown = 40;
    std::string s;
    for (std::size_t k = 0; k < text.size() && k < kShown; ++k) {
        // Unsigned, so that a byte above 0x7f indexes hex with 0 to 15 and not with a negative
        // number. The backslash is escaped too, as \x5c, so an escape in a message cannot be
        // confused with text of the file.
        const auto c = static_cast<unsigned char>(text[k]);
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            s.push_back(static_cast<char>(c));
        } else {
            s += "\\x";
            s.push_back(hex[c >> 4]);
            s.push_back(hex[c & 15]);
        }
    }
    if (text.size() > kShown) s += "...";
    return s;
}

FreeReader FreeReader::open(const std::string& path) {
    // With an error code the test does not throw for a missing path, which goes on to the open
    // below and is reported there. Directories are caught first because some platforms open one
    // like a file and fail only on reading.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw InputError(path + ": cannot be read (is a directory)");
    errno = 0;
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*in) {
        const int err = errno;
        throw InputError(path + ": cannot be opened for reading (" +
                         (err != 0 ? std::string(std::strerror(err)) : std::string("unknown reason")) + ")");
    }
    return FreeReader(path, std::move(in));
}

FreeReader::FreeReader(std::string name, std::string text)
    : FreeReader(std::move(name), std::make_unique<std::istringstream>(std::move(text))) {}

FreeReader::FreeReader(std::string name, std::unique_ptr<std::istream> in)
    : name_(std::move(name)), in_(std::move(in)) {}

void FreeReader::fail(int line, const std::string& what) const {
    throw InputError(name_ + ":" + std::to_string(line) + ": " + what);
}

void FreeReader::fail_item(int line, const std::string& what) const {
    fail(line, section_.empty() ? what : "section " + section_ + ": " + what);
}

// Loads the next line into line_ (without its line end: LF, CR LF or a lone CR): false at the end
// of the file. A line longer
// than kMaxLineLength, or a file that fails while it is read, ends the run naming the file.
bool FreeReader::load_line() {
    // Characters come one by one from the buffer so that the length limit acts while the line
    // grows; std::getline would store the whole line before it could be measured.
    std::streambuf* sb = in_->rdbuf();
    using traits = std::char_traits<char>;
    line_.clear();
    cur_ = std::string_view();
    try {
        int c = sb->sbumpc();
        // Only an end of file before the first character counts as the end: a last line without a
        // line end is still delivered.
        if (c == traits::eof()) return false;
        while (c != traits::eof() && c != '\n') {
            if (c == '\r') {
                if (sb->sgetc() == '\n') sb->sbumpc();
                break;
            }
            // Tested before the character is added, so a line of exactly kMaxLineLength passes.
            // next_line_ has not moved yet, so line_number() names the line being loaded.
            if (line_.size() == kMaxLineLength)
                fail(line_number(), "line longer than " + std::to_string(kMaxLineLength) + " characters");
            line_.push_back(traits::to_char_type(c));
            c = sb->sbumpc();
        }
    } catch (const std::ios_base::failure&) {
        fail(line_number(), "cannot be read");
    }
    cur_ = line_;
    ++next_line_;
    cur_line_ = static_cast<int>(next_line_);
    return true;
}

void FreeReader::begin() {
    in_read_ = true;
    slashed_ = false;
    at_line_start_ = true;
    prev_comma_ = true;  // a comma before any value stands for an empty item
    repeat_left_ = 0;
    cur_ = std::string_view();
    // Zero means that this read has loaded no line yet; next_item() and end() both test for it.
    cur_line_ = 0;
}

void FreeReader::end() {
    if (cur_line_ == 0) {  // a read without targets passes over one line
        if (!load_line()) fail_item(line_number(), "unexpected end of file");
    }
    in_read_ = false;
    cur_ = std::string_view();
}

void FreeReader::skip(int nlines) {
    for (int k = 0; k < nlines; ++k) {
        begin();
        end();
    }
}

// Scans the next item on the current line. Returns false when the line holds no further item.
bool FreeReader::scan_item(std::string& text, bool& null, bool& quoted) {
    std::size_t i = 0;
    for (;;) {
        while (i < cur_.size() && is_blank(cur_[i])) ++i;
        if (i >= cur_.size()) {
            cur_ = std::string_view();
            return false;
        }
        // In "1,,3" the first comma only closes the 1 and sets prev_comma_; the second finds it
        // set and yields an empty item. The flag stays set until a value is scanned, even across a
        // line change.
        if (cur_[i] == ',') {
            ++i;
            if (prev_comma_) {  // two commas with nothing between them
                cur_ = cur_.substr(i);
                text.clear();
                null = true;
                quoted = false;
                return true;
            }
            prev_comma_ = true;
            continue;
        }
        break;
    }
    if (cur_[i] == '/') {
        slashed_ = true;
        cur_ = std::string_view();
        return false;
    }
    // A value, possibly with a repeat count r*.
    text.clear();
    null = false;
    quoted = false;
    std::size_t j = i;
    while (j < cur_.size() && is_digit(cur_[j])) ++j;
    int rep = 1;
    // Only digits directly followed by * form a count: "3*0.5" gives 0.5 three times and "2*" two
    // empty items. A count of 0 or one beyond an int is taken as 1.
    if (j > i && j < cur_.size() && cur_[j] == '*') {
        int r = 0;
        if (!parse_int(std::string(cur_.substr(i, j - i)), r) || r <= 0) r = 1;
        rep = r;
        i = j + 1;
        if (i >= cur_.size() || is_sep(cur_[i])) null = true;
    }
    if (!null) {
        // Inside quotes blanks, commas and slashes are plain characters, and a doubled quote
        // stands for one: 'it''s' gives it's. Unquoted, a/b gives only a, and the slash ends the
        // read.
        if (cur_[i] == '\'' || cur_[i] == '"') {
            const char q = cur_[i++];
            quoted = true;
            for (;;) {
                if (i >= cur_.size()) break;  // an unclosed quote ends with the line
                if (cur_[i] == q) {
                    if (i + 1 < cur_.size() && cur_[i + 1] == q) {
                        text.push_back(q);
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text.push_back(cur_[i++]);
            }
        } else {
            while (i < cur_.size() && !is_sep(cur_[i])) text.push_back(cur_[i++]);
        }
    }
    cur_ = cur_.substr(i);
    prev_comma_ = false;
    // This call delivers the first copy itself, so rep - 1 remain for next_item().
    if (rep > 1) {
        repeat_left_ = rep - 1;
        repeat_text_ = text;
        repeat_null_ = null;
        repeat_quoted_ = quoted;
    }
    return true;
}

bool FreeReader::next_item(const char* item, std::string& text, bool& null, bool& quoted, int& line) {
    if (!in_read_) begin();
    if (slashed_) return false;
    if (repeat_left_ > 0) {
        --repeat_left_;
        text = repeat_text_;
        null = repeat_null_;
        quoted = repeat_quoted_;
        line = cur_line_;
        return true;
    }
    for (;;) {
        if (cur_line_ != 0 && scan_item(text, null, quoted)) {
            line = cur_line_;
            return true;
        }
        // scan_item() returns false both for a used-up line and for a slash; without this test a
        // slash would pull in the next line.
        if (slashed_) return false;
        if (!load_line()) fail_item(line_number(), std::string("unexpected end of file, expected ") + item);
    }
}

// A slash and an empty item both leave v as it was, so the caller's value before the call acts as
// the default. Digits in quotes are refused.
void FreeReader::get(int& v, const char* item) {
    std::string t;
    bool null = false, quoted = false;
    int line = 0;
    if (!next_item(item, t, null, quoted, line) || null) return;
    if (quoted || !parse_int(t, v))
        fail_item(line, std::string("expected an integer (") + item + "), found \"" + printable(t) + "\"");
}

void FreeReader::get(double& v, const char* item) {
    std::string t;
    bool null = false, quoted = false;
    int line = 0;
    if (!next_item(item, t, null, quoted, line) || null) return;
    if (quoted || !parse_real(t, v))
        fail_item(line, std::string("expected a number (") + item + "), found \"" + printable(t) + "\"");
}

// An empty item leaves v untouched, its length included, so v is not sure to be len characters
// long afterwards.
void FreeReader::get(std::string& v, int len, const char* item) {
    std::string t;
    bool null = false, quoted = false;
    int line = 0;
    if (!next_item(item, t, null, quoted, line) || null) return;
    t.resize(static_cast<std::size_t>(len), ' ');
    v = t;
}

void FreeReader::get_whole(std::string& v, int len, const char* item) {
    std::string t;
    bool null = false, quoted = false;
    int line = 0;
    if (!next_item(item, t, null, quoted, line) || null) return;
    // Measured on the raw item before padding, so trailing blanks inside quotes count towards the
    // length.
    if (t.size() > static_cast<std::size_t>(len))
        fail_item(line, std::string(item) + " \"" + printable(t) + "\" has " + std::to_string(t.size()) +
                            " characters, more than its field of " + std::to_string(len));
    t.resize(static_cast<std::size_t>(len), ' ');
    v = t;
}

std::string FreeReader::further_number() {
    if (!in_read_ || slashed_ || cur_line_ == 0) return std::string();
    std::string t;
    bool null = false, quoted = false;
    double x = 0;
    // After one get() on "2*7" the second 7 is still pending and counts as a further number. Any
    // other pending repeat is dropped, and the scan goes on without loading a new line.
    if (repeat_left_ > 0 && !repeat_null_ && !repeat_quoted_ && parse_real(repeat_text_, x)) return repeat_text_;
    repeat_left_ = 0;
    while (scan_item(t, null, quoted))
        if (!null && !quoted && parse_real(t, x)) return t;
    return std::string();
}

}  // namespace zcp
