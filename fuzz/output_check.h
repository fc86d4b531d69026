#pragma once
// Whether the four outputs of a run that ended with "OK" describe a plan that can be cut: no NaN in
// any of them, no infinity in either drawing (the report keeps the infinite ratios it gives a flat
// wing), and no number lost to a run of asterisks. Shared by the fuzz target and the tests that
// run whole wings.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

namespace zcp_fuzz {

namespace detail {

inline std::string_view trim(std::string_view s) {
    const std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    const std::size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

inline bool all_asterisks(std::string_view s) { return s.size() >= 2 && s.find_first_not_of('*') == std::string_view::npos; }

// A DXF group code whose value is a number (coordinates, heights, angles, colours, flags).
inline bool numeric_code(int c) {
    return (c >= 10 && c <= 99) || (c >= 110 && c <= 179) || (c >= 210 && c <= 289) || (c >= 370 && c <= 389) ||
           (c >= 1010 && c <= 1071);
}

// The first unsound value of a DXF text ("" when there is none). A text without any of the
// marks of an unsound number is passed over without a look at its records.
inline std::string dxf_fault(std::string_view name, std::string_view text, bool asterisks) {
    constexpr auto npos = std::string_view::npos;
    if (text.find("NaN") == npos && text.find("nan") == npos && text.find("Inf") == npos && text.find("inf") == npos &&
        (!asterisks || text.find('*') == npos))
        return {};
    std::size_t pos = 0, line = 0;
    int code = -1;
    bool value = false;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view l = trim(text.substr(pos, end - pos));
        ++line;
        if (!value) {
            code = -1;
            if (!l.empty() && l.size() < 6 && l.find_first_not_of("0123456789") == std::string_view::npos) {
                code = 0;
                for (char c : l) code = 10 * code + (c - '0');
            }
        } else if (numeric_code(code)) {
            if (l.find("NaN") != std::string_view::npos || l.find("nan") != std::string_view::npos ||
                l.find("Inf") != std::string_view::npos || l.find("inf") != std::string_view::npos ||
                (asterisks && l.find('*') != std::string_view::npos))
                return std::string(name) + ":" + std::to_string(line) + ": group " + std::to_string(code) + " holds \"" +
                       std::string(l) + "\"";
        }
        value = !value;
        pos = end + 1;
    }
    return {};
}

// The first NaN, or run of asterisks standing for a number, of a text output ("" when there is
// none). A word holding NaN, or a run of asterisks, that the geometry file holds as an item of its
// own (a brand, a wing name, a title) may be echoed and is no lost number.
// Whether a word of an output is an item of the geometry file, whole or cut to the width of its
// field (a name longer than its field keeps its first characters).
inline bool echoed_item(const std::unordered_set<std::string>& echoed, std::string_view word) {
    if (echoed.count(std::string(word)) != 0) return true;
    for (const std::string& item : echoed)
        if (item.size() > word.size() && std::string_view(item).substr(0, word.size()) == word) return true;
    return false;
}

inline std::string text_fault(std::string_view name, std::string_view text, const std::unordered_set<std::string>& echoed,
                              bool asterisks) {
    if (text.find("NaN") == std::string_view::npos && (!asterisks || text.find("**") == std::string_view::npos)) return {};
    std::size_t pos = 0, line = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view l = text.substr(pos, end - pos);
        ++line;
        std::size_t t = 0;
        while (t < l.size()) {
            while (t < l.size() && (l[t] == ' ' || l[t] == '\t' || l[t] == '\r')) ++t;
            std::size_t u = t;
            while (u < l.size() && l[u] != ' ' && l[u] != '\t' && l[u] != '\r') ++u;
            // A word is taken apart at commas and quotes, as the geometry file's items are: a text
            // echoed with a quote of its own ("name\"") is the item it holds.
            const std::string_view word = l.substr(t, u - t);
            std::size_t a = 0;
            while (a < word.size()) {
                std::size_t b = a;
                while (b < word.size() && word[b] != ',' && word[b] != '\'' && word[b] != '"') ++b;
                const std::string_view tok = word.substr(a, b - a);
                if (tok.find("NaN") != std::string_view::npos && !echoed_item(echoed, tok))
                    return std::string(name) + ":" + std::to_string(line) + ": NaN in \"" + std::string(trim(l)) + "\"";
                if (asterisks && all_asterisks(tok) && !echoed_item(echoed, tok))
                    return std::string(name) + ":" + std::to_string(line) + ": asterisks in \"" + std::string(trim(l)) +
                           "\"";
                a = b + 1;
            }
            t = u;
        }
        pos = end + 1;
    }
    return {};
}

}  // namespace detail

// The first unsound value of the four outputs, or "" when the plan is sound. `geometry` is the
// geometry file the run read; `asterisks` false leaves runs of asterisks unchecked.
inline std::string unsound_output(std::string_view geometry, std::string_view plan, std::string_view model3d,
                                  std::string_view report, std::string_view lines, bool asterisks = true) {
    std::unordered_set<std::string> echoed;
    std::size_t t = 0;
    while (t < geometry.size()) {
        while (t < geometry.size() && (geometry[t] == ' ' || geometry[t] == '\t' || geometry[t] == '\n' ||
                                       geometry[t] == '\r' || geometry[t] == ',' || geometry[t] == '\'' || geometry[t] == '"'))
            ++t;
        std::size_t u = t;
        while (u < geometry.size() && geometry[u] != ' ' && geometry[u] != '\t' && geometry[u] != '\n' &&
               geometry[u] != '\r' && geometry[u] != ',' && geometry[u] != '\'' && geometry[u] != '"')
            ++u;
        const std::string_view item = geometry.substr(t, u - t);
        if (u > t && (detail::all_asterisks(item) || item.find("NaN") != std::string_view::npos))
            echoed.insert(std::string(item));
        t = u;
    }
    std::string f = detail::dxf_fault("zephyrcanopus.dxf", plan, asterisks);
    if (f.empty()) f = detail::dxf_fault("zcp-3d.dxf", model3d, asterisks);
    if (f.empty()) f = detail::text_fault("zcp-out.txt", report, echoed, asterisks);
    if (f.empty()) f = detail::text_fault("lines.txt", lines, echoed, asterisks);
    return f;
}

}  // namespace zcp_fuzz
