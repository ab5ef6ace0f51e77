// The converter run in process, and the readers of its output, for the tests.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/vesk_convert/program.h"

namespace vesk::convert::harness {

struct RunResult {
    int code;
    std::string out;
    std::string err;
};

// The input is read in chunks of `chunk` bytes, as a pipe may deliver it.
inline RunResult run(std::vector<std::string_view> args, std::string input = "",
                     std::size_t chunk = 1 << 16) {
    StringLineSource in(std::move(input), chunk);
    StringSink out, err;
    const int code = runMain(args, in, out, err);
    return {code, out.text(), err.text()};
}

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        result.push_back(line);
    return result;
}

// The fields of one CSV line, quotes undone.
inline std::vector<std::string> csvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back().push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back().push_back(c);
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back().push_back(c);
        }
    }
    return fields;
}

// The column of a CSV header named name.
inline std::size_t column(const std::vector<std::string>& header, const std::string& name) {
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == name) return i;
    ADD_FAILURE() << "no column " << name;
    return 0;
}

}  // namespace vesk::convert::harness
