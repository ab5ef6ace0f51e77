#include "tests/support/write_count.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace vesk {
namespace {

// The write calls made to one descriptor, counted by the write below.
std::atomic<int> countedFd{-1};
std::atomic<long long> writeCalls{0};

}  // namespace

WriteCount::WriteCount(PtyCapture& pty) {
    writeCalls = 0;
    countedFd = fileno(pty.out());
}

WriteCount::~WriteCount() {
    countedFd = -1;
}

long long WriteCount::take() {
    return writeCalls.exchange(0);
}

}  // namespace vesk

// Every write of the process passes here.
extern "C" ssize_t write(int fd, const void* buf, size_t n) {
    if (fd == vesk::countedFd.load(std::memory_order_relaxed)) ++vesk::writeCalls;
    return syscall(SYS_write, fd, buf, n);
}
