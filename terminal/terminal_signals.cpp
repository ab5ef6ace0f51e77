#include "terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace vesk {

namespace {

constexpr int Handled[5] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGWINCH};

// The one piece of process-wide state: a signal handler can reach nothing
// else. Written before the handlers are installed, cleared after removal.
volatile sig_atomic_t pipeWriteEnd = -1;

extern "C" void onSignal(int signo) {
    const int saved = errno;
    const int fd = pipeWriteEnd;
    if (fd >= 0) {
        const unsigned char b = static_cast<unsigned char>(signo);
        [[maybe_unused]] ssize_t n = write(fd, &b, 1);
    }
    errno = saved;
}

}  // namespace

bool endsProgram(int signal) {
    return signal != 0 && signal != SIGWINCH;
}

SignalPipe::SignalPipe() {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("cannot create the signal pipe");
    read_ = fds[0];
    write_ = fds[1];
    for (int fd : fds) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    pipeWriteEnd = write_;
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int i = 0; i < 5; ++i)
        sigaction(Handled[i], &sa, &old_[i]);
}

SignalPipe::~SignalPipe() {
    for (int i = 0; i < 5; ++i)
        sigaction(Handled[i], &old_[i], nullptr);
    pipeWriteEnd = -1;
    close(read_);
    close(write_);
}

int SignalPipe::take() {
    // A signal that ends the program wins over a resize that came with it.
    int found = 0;
    unsigned char b;
    while (read(read_, &b, 1) == 1)
        if (found == 0 || endsProgram(b)) found = b;
    return found;
}

}  // namespace vesk
