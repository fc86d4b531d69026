#include <cmath>
#include <string>

#include "format/record.h"
#include "geom/geom.h"

namespace zcp {

namespace {

constexpr int kMaxPasses = 100000;  // centre distance up to 1000 chords: the arc is then flat

void trace_pass(std::ostream& console, int n, double c, double s, double half) {
    std::string t;
    Rec(t).I(n, 12).F(c, 18, 8).F(s, 18, 8).F(half, 18, 8);
    console << free_line(t);
}

void trace_pair(std::ostream& console, float a, float b) {
    std::string t;
    Rec(t).F(a, 16, 6).F(b, 16, 6);
    console << free_line(t);
}

void trace_height(std::ostream& console, double haut) {
    std::string t;
    Rec(t).A("haut=").F(haut, 18, 8);
    console << free_line(t);
}

}  // namespace

// Height of a circular arc of length starget over the chord chordlen. Steps the distance C of the
// arc's centre from the chord by chordlen/100 from 0 (the half circle) while the 20-chord polygon
// inscribed in the arc is at least starget long, then interpolates C linearly between the first and
// the last recorded (length, distance) pair and writes haut = radius - C. Prints one free-format
// line per pass and its closing lines on console. A target not longer than the chord gives 0 (a
// flat cloth), a target longer than the half circle gives half the chord (the deepest arc the search
// covers); both print only the haut line. The search stops after kMaxPasses passes; when its two
// recorded lengths then agree in single precision, the height of the last arc measured is kept.
void sagitta_of_arc(double chordlen, double starget, double& haut, std::ostream& console) {
    const double pi = 3.141592653589793;
    const double c = chordlen;
    const double len = starget;
    const double half = c * pi / 2.0;
    if (!(len > c)) {
        haut = 0.0;
        trace_height(console, haut);
        return;
    }
    if (len > half) {
        haut = 0.5 * c;
        trace_height(console, haut);
        return;
    }

    double cc = 0.0;
    int n = 1;
    double s = half;
    float sp = 0.0f, cp = 0.0f;
    double rho = 0.0;
    while (s >= len && n <= kMaxPasses) {
        trace_pass(console, n, cc, s, c * pi / 2.0);
        sp = static_cast<float>(s);
        cp = static_cast<float>(cc);
        const double theta = std::atan(cc / (0.5 * c));
        const double phi = pi - (theta + theta);
        rho = std::sqrt(0.25 * c * c + cc * cc);
        s = std::sin(0.5 * phi / 20.0) * 40.0 * rho;
        cc = cc + c / 100.0;
        n = n + 1;
    }
    const float sl = static_cast<float>(s);
    const float cl = static_cast<float>(cc);
    haut = rho - cc - c / 100.0;

    trace_pass(console, n, cc, s, c * pi / 2.0);
    trace_height(console, haut);
    trace_pair(console, sp, cp);
    trace_pair(console, sl, cl);

    if (sl != sp) {
        const float sigma = (cl - cp) / (sl - sp);
        const float q = cp - sp * sigma;
        cc = static_cast<double>(q) + len * static_cast<double>(sigma);
        rho = std::sqrt(0.25 * c * c + cc * cc);
        haut = rho - cc;
    } else {
        // The two recorded lengths agree in single precision (a target within rounding of the
        // chord): no slope to interpolate on; the height of the last arc measured stands.
        cc = cc - c / 100.0;
        haut = rho - cc;
    }

    std::string t;
    Rec(t).F(len, 18, 8).F(cc, 18, 8).F(haut, 18, 8);
    console << free_line(t);
}

}  // namespace zcp
