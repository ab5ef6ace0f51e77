#include <csignal>
#include <cstdio>
#include <string_view>
#include <vector>

#include "tools/vesk_convert/program.h"

namespace {

// The one thing a signal handler may set; nothing else is shared.
volatile std::sig_atomic_t caught = 0;

extern "C" void onSignal(int signal) {
    caught = signal;
}

class CaughtSignal : public vesk::convert::StopRequest {
  public:
    int signal() const override { return caught; }
};

// The signals that end a run: the run ends the record it is on, writes
// what it has and says so; the read they interrupt is not taken up again.
void catchSignals() {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    // The converter collects its output in a buffer of its own.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    catchSignals();
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    const CaughtSignal stop;
    vesk::convert::FileLineSource in(stdin, &stop);
    vesk::convert::FileSink out(stdout, vesk::convert::FileSink::Behind::regularFile);
    vesk::convert::FileSink err(stderr);
    const int status = vesk::convert::runMain(args, in, out, err, &stop);
    if (caught != 0) {
        // The status the shell expects of a program the signal ended.
        std::signal(caught, SIG_DFL);
        std::raise(caught);
    }
    return status;
}
