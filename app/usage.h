// The texts of --help and --version.
#pragma once

#include <string_view>

namespace vesk {

extern const std::string_view UsageText;
extern const std::string_view VersionText;

}  // namespace vesk
