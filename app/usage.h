// The command line's own options and the texts of --help and --version.
#pragma once

#include <string_view>
#include <vector>

namespace vesk {

extern const std::string_view UsageText;
extern const std::string_view VersionText;

enum class CommandLineRequest { Run, Help, Version };

// The first argument that is an option (FAST, FSA, JP, --help, --version, in
// any letter case) decides; others are skipped. Run when it is a display
// option or there is none.
CommandLineRequest requestFromArguments(const std::vector<std::string_view>& args);

}  // namespace vesk
