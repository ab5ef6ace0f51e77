// Signals while the terminal is in the program's hands. The handler only
// writes the signal's number into a pipe; the terminal reads it on its main
// path, restores itself and ends the run with TerminalExit.
#pragma once

#include <csignal>

namespace vesk {

// Thrown through the screens to end the run after the terminal has to be
// given back: Ctrl-C, SIGTERM, SIGHUP, SIGINT, SIGQUIT. Not a std::exception,
// so that nothing on the way catches it by accident.
struct TerminalExit {
    int signal = 0;  // the signal to raise again once restored; 0 for none
    int status = 0;  // exit status when signal is 0
};

// Installs the handlers for its lifetime (one at a time per process) and
// restores the previous ones when it goes.
class SignalPipe {
  public:
    SignalPipe();
    ~SignalPipe();
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    // Read end: becomes readable when a signal arrived.
    int fd() const { return read_; }
    // The signals that arrived since the last call: one that ends the program
    // if there was one, else SIGWINCH, else 0.
    int take();

  private:
    int read_ = -1;
    int write_ = -1;
    struct sigaction old_[5];
};

// Whether a signal asks the program to end.
bool endsProgram(int signal);

}  // namespace vesk
