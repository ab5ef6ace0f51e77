// The lines an outside program prints, for the tests that compare with it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vesk::test {

// The lines of the command's standard output; nullopt when it could not run
// or exited with a failing status.
std::optional<std::vector<std::string>> commandLines(const std::string& command);

// True when the command runs and exits 0 (its output is discarded).
bool commandWorks(const std::string& command);

}  // namespace vesk::test
