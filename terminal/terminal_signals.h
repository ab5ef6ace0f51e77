// Signals while the terminal is in the program's hands. The handler only
// writes the signal's number into a pipe; the terminal reads it on its main
// path, restores itself and ends the run with TerminalExit, or suspends
// itself for SIGTSTP. No library installs a handler of its own for these
// while the pipe is there.
#pragma once

#include <csignal>
#include <utility>
#include <vector>

namespace vesk {

// Thrown through the screens to end the run after the terminal has to be
// given back: Ctrl-C, or a signal that ends the program. Not a
// std::exception, so that nothing on the way catches it by accident.
struct TerminalExit {
    int signal = 0;  // the signal to raise again once restored; 0 for none
    int status = 0;  // exit status when signal is 0
};

// Installs the handlers for its lifetime (one at a time per process) and
// restores the previous ones when it goes: SIGTERM, SIGHUP, SIGINT, SIGQUIT
// and SIGWINCH always; SIGTSTP and the other signals whose default is to end
// the process (SIGALRM, SIGUSR1, SIGPIPE, the real-time signals, ...) unless
// they are ignored, as a parent may ask. The faults are terminal/fault_rescue.h's.
class SignalPipe {
  public:
    SignalPipe();
    ~SignalPipe();
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    // Read end: becomes readable when a signal arrived.
    int fd() const { return read_; }
    // The signals that arrived since the last call: one that ends the program
    // if there was one, else SIGTSTP, else SIGWINCH, else 0.
    int take();
    // Stops the process as SIGTSTP would by default; returns once it is
    // continued.
    void stopProcess();

  private:
    int read_ = -1;
    int write_ = -1;
    std::vector<std::pair<int, struct sigaction>> old_;
};

// Whether a signal asks the program to end.
bool endsProgram(int signal);

}  // namespace vesk
