#pragma once
// Helpers for the DXF writer tests: the text of a stream as lines, and the entity records of a
// stream as (name, groups) so a test can read back coordinates written by a writer.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace zcp::test {

inline std::vector<std::string> split_lines(const std::string& s) {
    std::vector<std::string> out;
    std::size_t b = 0;
    while (b < s.size()) {
        std::size_t e = s.find('\n', b);
        if (e == std::string::npos) e = s.size();
        out.push_back(s.substr(b, e - b));
        b = e + 1;
    }
    return out;
}

// Text right-aligned in w columns (what a right-aligned numeric field looks like).
inline std::string rj(const std::string& text, int w) {
    return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

// Joins lines, each ended by a line feed.
inline std::string join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

struct Entity {
    std::string name;
    std::vector<std::pair<int, std::string>> groups;
    // The value of the first group with this code, as a number.
    double num(int code) const {
        for (const auto& g : groups)
            if (g.first == code) return std::strtod(g.second.c_str(), nullptr);
        return 0.0 / 0.0;
    }
    const std::string* value(int code) const {
        for (const auto& g : groups)
            if (g.first == code) return &g.second;
        return nullptr;
    }
};

// Entities of a stream that starts with an entity name (no header): each record is its name,
// then group code / value pairs up to the group code 0 that opens the next record.
inline std::vector<Entity> parse_entities(const std::string& s) {
    const auto lines = split_lines(s);
    std::vector<Entity> out;
    std::size_t i = 0;
    while (i < lines.size()) {
        Entity e;
        e.name = lines[i++];
        while (i < lines.size()) {
            const int code = std::atoi(lines[i].c_str());
            ++i;
            if (code == 0) break;
            e.groups.emplace_back(code, i < lines.size() ? lines[i] : std::string());
            ++i;
        }
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace zcp::test
