#include "tests/support/terminal_pty.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace vesk {

PtyCapture::PtyCapture(int columns, int rows) {
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(columns);
    ws.ws_row = static_cast<unsigned short>(rows);
    if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0)
        throw std::runtime_error("openpty failed");
    out_ = fdopen(dup(slave_), "w");
    in_ = fdopen(dup(slave_), "r");
    reader_ = std::thread([this] {
        char buf[4096];
        while (!stop_) {
            pollfd p{master_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = read(master_, buf, sizeof buf);
            if (n <= 0) continue;
            total_ += n;
            std::lock_guard<std::mutex> lock(mutex_);
            received_.append(buf, static_cast<std::size_t>(n));
        }
    });
}

PtyCapture::~PtyCapture() {
    stop_ = true;
    reader_.join();
    if (out_) std::fclose(out_);
    if (in_) std::fclose(in_);
    close(slave_);
    close(master_);
}

void PtyCapture::type(std::string_view bytes) {
    [[maybe_unused]] ssize_t n = write(master_, bytes.data(), bytes.size());
}

void PtyCapture::resize(int columns, int rows) {
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(columns);
    ws.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &ws);
}

std::string PtyCapture::settle() {
    long long seen = -1;
    while (seen != total_) {
        seen = total_;
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

std::string PtyCapture::take() {
    settle();
    std::lock_guard<std::mutex> lock(mutex_);
    std::string all;
    all.swap(received_);
    return all;
}

}  // namespace vesk
