// The whole converter behind main(): arguments, inputs, output, exit status.
#pragma once

#include <string_view>
#include <vector>

#include "tools/vesk_convert/io.h"
#include "tools/vesk_convert/options.h"

namespace vesk::convert {

constexpr int ExitConverted = 0;
constexpr int ExitSomeFailed = 1;
constexpr int ExitUsage = 2;

// Converts what options name; standard input is read from in when there are
// no inputs and no range, or where an input is "-". A signal that stop
// reports ends the run after the record being converted, with a message;
// the output so far is written whole.
int runConverter(const Options& options, ByteSource& in, Sink& out, Sink& err,
                 const StopRequest* stop = nullptr);
// Parses the arguments (after the program name) and runs.
int runMain(const std::vector<std::string_view>& args, ByteSource& in, Sink& out, Sink& err,
            const StopRequest* stop = nullptr);

}  // namespace vesk::convert
