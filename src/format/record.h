#pragma once
// Fixed-width record formatting with Fortran edit descriptors (Iw, Fw.d, Aw, A, nX, slash), appended
// to a text buffer. Built for the hot path: no streams, no locale, one pass per field.
#include <string>
#include <string_view>

namespace zcp {

// Iw: right-aligned in w columns; w asterisks when it does not fit.
void put_i(std::string& out, long long v, int w);
// Fw.d: d decimals, rounded to nearest (ties to even on the exact binary value), right-aligned;
// the leading 0 of a value below 1 only when there is room; w asterisks when it does not fit.
void put_f(std::string& out, double v, int w, int d);
// The same two descriptors written into exactly w columns at p (w at most kMaxFieldWidth); each
// returns p + w. The record writers of the hot path build whole records this way.
inline constexpr int kMaxFieldWidth = 256;
char* put_i_at(char* p, long long v, int w);
char* put_f_at(char* p, double v, int w, int d);
// Aw: shorter text right-aligned after blanks, longer text cut to its first w characters.
void put_a(std::string& out, std::string_view s, int w);
// nX: n blanks.
void put_x(std::string& out, int n);

// One record (or several, with nl()) built field by field into a buffer.
class Rec {
public:
    explicit Rec(std::string& out) : out_(out) {}
    Rec& I(long long v, int w) { put_i(out_, v, w); return *this; }
    Rec& F(double v, int w, int d) { put_f(out_, v, w, d); return *this; }
    Rec& A(std::string_view s, int w) { put_a(out_, s, w); return *this; }
    Rec& A(std::string_view s) { out_.append(s); return *this; }
    Rec& X(int n) { put_x(out_, n); return *this; }
    Rec& nl() { out_.push_back('\n'); return *this; }  // the slash, and the end of a record

private:
    std::string& out_;
};

// A free-format line: one blank, then the texts one after another, then LF.
std::string free_line(std::string_view text);

}  // namespace zcp
