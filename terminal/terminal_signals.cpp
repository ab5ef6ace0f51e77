#include "terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace vesk {

namespace {

constexpr int Always[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGWINCH};
// Their default ends the process (some with a core file). The faults
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS) cannot wait
// for the main path: FaultRescue gives the terminal back in the handler.
constexpr int UnlessIgnored[] = {
    SIGTSTP,   SIGALRM, SIGUSR1, SIGUSR2, SIGPIPE, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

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
    return signal != 0 && signal != SIGWINCH && signal != SIGTSTP;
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
    const auto install = [&](int sig, bool evenIfIgnored) {
        struct sigaction old {};
        if (sigaction(sig, nullptr, &old) != 0) return;
        if (!evenIfIgnored && old.sa_handler == SIG_IGN) return;
        if (sigaction(sig, &sa, nullptr) == 0) old_.emplace_back(sig, old);
    };
    for (int sig : Always)
        install(sig, true);
    for (int sig : UnlessIgnored)
        install(sig, false);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig)
        install(sig, false);
}

SignalPipe::~SignalPipe() {
    for (const auto& [sig, old] : old_)
        sigaction(sig, &old, nullptr);
    pipeWriteEnd = -1;
    close(read_);
    close(write_);
}

int SignalPipe::take() {
    const auto rank = [](int sig) {
        return sig == 0 ? 0 : sig == SIGWINCH ? 1 : sig == SIGTSTP ? 2 : 3;
    };
    int found = 0;
    unsigned char b;
    while (read(read_, &b, 1) == 1)
        if (rank(b) > rank(found)) found = b;
    return found;
}

void SignalPipe::stopProcess() {
    struct sigaction dfl {
    }, ours{};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGTSTP, &dfl, &ours);
    sigset_t tstp, saved;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    pthread_sigmask(SIG_UNBLOCK, &tstp, &saved);
    raise(SIGTSTP);  // stopped here until continued
    pthread_sigmask(SIG_SETMASK, &saved, nullptr);
    sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace vesk
