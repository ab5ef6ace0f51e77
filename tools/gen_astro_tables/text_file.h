// Writing a generated source: whole or not at all.
#pragma once

#include <cstddef>
#include <string>

namespace gen_astro_tables {

// Writes text to path through path.partial and a rename, so that a failed
// run never leaves half a table. Reports a failure on stderr.
bool writeWholeFile(const std::string& path, const std::string& text);

// The initializer of a string constant: text (printable characters, no ')')
// as adjacent raw string literals of width characters, the last closed by
// ';'. A comment labels line k with firstLabel + k * labelStep.
std::string rawStringLines(const std::string& text, std::size_t width, long firstLabel,
                           long labelStep);

}  // namespace gen_astro_tables
