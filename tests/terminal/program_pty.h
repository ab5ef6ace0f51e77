// The built program on a pseudo-terminal of its own, as in a terminal
// window: its output collected, keys typed, the window resized, signals
// sent, and how it ended.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <string>
#include <string_view>
#include <vector>

namespace vesk {

class ProgramPty {
  public:
    // env: NAME=value settings added to TERM=xterm-256color LANG=C.UTF-8;
    // ignored: signals the program starts with ignored.
    explicit ProgramPty(std::vector<std::string> env = {}, int columns = 80, int rows = 25,
                        std::vector<int> ignored = {});
    ~ProgramPty();
    ProgramPty(const ProgramPty&) = delete;
    ProgramPty& operator=(const ProgramPty&) = delete;

    pid_t pid() const { return pid_; }
    void type(std::string_view bytes);
    void resize(int columns, int rows);
    // Waits up to ms for the text in what the program wrote since the last
    // forget().
    bool waitFor(std::string_view text, int ms = 5000);
    void forget() { output_.clear(); }
    const std::string& output() const { return output_; }
    // The terminal's settings as the program left them.
    termios settings() const;
    // The terminal's settings before the program started.
    const termios& initialSettings() const { return initial_; }
    // Waits up to ms for the program to end and returns its wait status, or
    // -1; a stop is answered with SIGCONT and counted in stops.
    int wait(int ms = 5000);
    int stops = 0;

  private:
    void drain(int ms);
    pid_t pid_ = -1;
    int master_ = -1;
    bool ended_ = false;
    termios initial_{};
    std::string output_;
};

}  // namespace vesk
