// A pseudo-terminal for tests and benchmarks of the ncurses terminal: the
// program side looks like a real terminal of the given size; everything it
// sends is collected on the other side, and keys can be typed into it.
#pragma once

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace vesk {

class PtyCapture {
  public:
    PtyCapture(int columns = 80, int rows = 25);
    ~PtyCapture();
    PtyCapture(const PtyCapture&) = delete;
    PtyCapture& operator=(const PtyCapture&) = delete;

    std::FILE* out() const { return out_; }  // the program's output
    std::FILE* in() const { return in_; }
    int inFd() const { return slave_; }
    // Types bytes as if at the keyboard.
    void type(std::string_view bytes);
    // Changes the size (the program gets SIGWINCH if it handles it).
    void resize(int columns, int rows);
    // Waits until the output has been quiet for a moment, then returns the
    // bytes received so far.
    std::string settle();
    // Bytes received since the last call (after settling) and forgets them.
    std::string take();
    long long total() const { return total_; }

  private:
    int master_ = -1;
    int slave_ = -1;
    std::FILE* out_ = nullptr;
    std::FILE* in_ = nullptr;
    std::thread reader_;
    std::atomic<bool> stop_{false};
    std::atomic<long long> total_{0};
    std::mutex mutex_;
    std::string received_;
};

}  // namespace vesk
