#include "tests/terminal/program_pty.h"

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace vesk {

ProgramPty::ProgramPty(std::vector<std::string> env, int columns, int rows,
                       std::vector<int> ignored) {
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(columns);
    ws.ws_row = static_cast<unsigned short>(rows);
    const std::string program = VESK_BINARY_DIR "/vesk";
    std::vector<std::string> vars = {
        "TERM=xterm-256color", "LANG=C.UTF-8",
        std::string("PATH=") + (std::getenv("PATH") ? std::getenv("PATH") : "")};
    for (std::string& e : env) {
        // A setting of TERM or LANG takes the place of the default one.
        const std::string name = e.substr(0, e.find('=') + 1);
        std::erase_if(vars, [&](const std::string& v) { return v.rfind(name, 0) == 0; });
        vars.push_back(std::move(e));
    }
    // The child waits for a byte on this pipe, so that the settings the
    // terminal had before the program are read before it can change them.
    int go[2];
    if (pipe(go) != 0) throw std::runtime_error("pipe failed");
    pid_ = forkpty(&master_, nullptr, nullptr, &ws);
    if (pid_ < 0) throw std::runtime_error("forkpty failed");
    if (pid_ == 0) {
        close(go[1]);
        char byte;
        while (read(go[0], &byte, 1) < 0 && errno == EINTR) {
        }
        close(go[0]);
        // The program starts as from a shell: default signals, none blocked.
        for (int sig = 1; sig < NSIG; ++sig)
            signal(sig, SIG_DFL);
        for (int sig : ignored)
            signal(sig, SIG_IGN);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        std::vector<char*> envp;
        for (std::string& v : vars)
            envp.push_back(v.data());
        envp.push_back(nullptr);
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        execve(program.c_str(), argv, envp.data());
        _exit(127);
    }
    close(go[0]);
    tcgetattr(master_, &initial_);
    [[maybe_unused]] const ssize_t n = write(go[1], "g", 1);
    close(go[1]);
}

ProgramPty::~ProgramPty() {
    if (!ended_) {
        kill(pid_, SIGKILL);
        int status;
        waitpid(pid_, &status, 0);
    }
    close(master_);
}

void ProgramPty::type(std::string_view bytes) {
    [[maybe_unused]] ssize_t n = write(master_, bytes.data(), bytes.size());
}

void ProgramPty::resize(int columns, int rows) {
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(columns);
    ws.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &ws);  // the kernel sends SIGWINCH
}

void ProgramPty::drain(int ms) {
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0) return;
    char buf[65536];
    const ssize_t n = read(master_, buf, sizeof buf);
    if (n > 0) output_.append(buf, static_cast<std::size_t>(n));
}

bool ProgramPty::waitFor(std::string_view text, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (output_.find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > end) return false;
        drain(20);
    }
    return true;
}

termios ProgramPty::settings() const {
    termios t{};
    tcgetattr(master_, &t);
    return t;
}

int ProgramPty::wait(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        const pid_t r = waitpid(pid_, &status, WNOHANG | WUNTRACED);
        if (r == pid_ && WIFSTOPPED(status)) {
            ++stops;
            kill(pid_, SIGCONT);
            continue;
        }
        if (r == pid_) {
            ended_ = true;
            // What it wrote last may still be in the pseudo-terminal, even
            // when nothing was read before it ended.
            std::size_t before = 0;
            do {
                before = output_.size();
                drain(5);
            } while (output_.size() != before);
            return status;
        }
        drain(10);
    }
    return -1;
}

}  // namespace vesk
