#include <cstdio>
#include <string_view>
#include <vector>

#include "tools/vesk_convert/run.h"

int main(int argc, char** argv) {
    // The converter collects its output in a buffer of its own.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    vesk::convert::FileLineSource in(stdin);
    vesk::convert::FileSink out(stdout);
    vesk::convert::FileSink err(stderr);
    return vesk::convert::runMain(args, in, out, err);
}
