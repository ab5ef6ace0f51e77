#include <cstdio>
#include <string_view>
#include <vector>

#include "tools/vesk_convert/run.h"

int main(int argc, char** argv) {
    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    vesk::convert::FileLineSource in(stdin);
    vesk::convert::FileSink out(stdout);
    vesk::convert::FileSink err(stderr);
    return vesk::convert::runMain(args, in, out, err);
}
