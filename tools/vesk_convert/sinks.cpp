#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>

#include "tools/vesk_convert/io.h"

namespace vesk::convert {

long StringLineSource::read(char* buffer, std::size_t size) {
    const std::size_t n = std::min({size, chunk_, text_.size() - at_});
    std::memcpy(buffer, text_.data() + at_, n);
    at_ += n;
    return static_cast<long>(n);
}

// The thread that writes behind and the buffers it is given, written in
// the order taken: a few, so that a buffer slow to write does not hold up
// the formatting at once.
struct FileSink::Writer {
    static constexpr std::size_t Depth = 16;
    std::mutex mutex;
    std::condition_variable changed;
    std::array<OutBuffer, Depth> queue;  // from next, count of them to write
    std::size_t next = 0, count = 0;
    bool failed = false;  // a write failed: nothing more is written
    bool ending = false;  // the thread is to end once the queue is written
    std::thread thread;
};

namespace {

constexpr std::size_t BehindBufferSize = std::size_t{1} << 18;

bool regularFile(int fd) {
    struct stat st {};
    return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

FileSink::FileSink(std::FILE* file, Behind behind)
    : fd_(fileno(file)),
      behind_(behind == Behind::always || (behind == Behind::regularFile && regularFile(fd_))) {}

FileSink::~FileSink() {
    endWriter();
}

bool FileSink::writeAll(std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd_, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            errno_ = n < 0 ? errno : EIO;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool FileSink::write(std::string_view text) {
    // After what is written behind, in order.
    if (!endWriter()) return false;
    return writeAll(text);
}

std::size_t FileSink::expectLarge() {
    large_ = behind_;
    taken_ = 0;
    // Each buffer handed to the thread costs a wake-up on either side.
    return large_ ? BehindBufferSize : 0;
}

bool FileSink::startWriter() {
    auto writer = std::make_unique<Writer>();
    // The signals that end a run are the main thread's, so that they still
    // interrupt its reads; those a write itself raises (SIGPIPE, SIGXFSZ)
    // and the faults stay with the thread that causes them.
    sigset_t all, before;
    sigfillset(&all);
    for (int s : {SIGPIPE, SIGXFSZ, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        sigdelset(&all, s);
    if (pthread_sigmask(SIG_BLOCK, &all, &before) != 0) return false;
    try {
        Writer& w = *writer;
        writer->thread = std::thread([this, &w] {
            std::unique_lock lock(w.mutex);
            for (;;) {
                w.changed.wait(lock, [&w] { return w.count > 0 || w.ending; });
                if (w.count == 0) return;
                // The buffer at next is the thread's alone until it is counted off.
                const std::string_view bytes = w.queue[w.next].view();
                const bool skip = w.failed;  // what follows a failed write is dropped
                lock.unlock();
                const bool ok = skip || writeAll(bytes);
                lock.lock();
                if (!ok) w.failed = true;
                w.next = (w.next + 1) % Writer::Depth;
                --w.count;
                w.changed.notify_all();
            }
        });
    } catch (...) {
        writer.reset();  // no thread: written in turn
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    writer_ = std::move(writer);
    return writer_ != nullptr;
}

bool FileSink::take(OutBuffer& buffer) {
    // The first buffer is written in turn: a small output starts no thread.
    if (large_ && writer_ == nullptr && taken_++ > 0 && !startWriter()) large_ = false;
    if (writer_ == nullptr) return Sink::take(buffer);
    Writer& w = *writer_;
    std::unique_lock lock(w.mutex);
    w.changed.wait(lock, [&w] { return w.count < Writer::Depth || w.failed; });
    if (w.failed) {
        buffer.clear();
        return false;
    }
    OutBuffer& slot = w.queue[(w.next + w.count) % Writer::Depth];
    slot.swap(buffer);
    buffer.clear();
    ++w.count;
    w.changed.notify_all();
    return true;
}

bool FileSink::endWriter() {
    if (writer_ == nullptr) return true;
    Writer& w = *writer_;
    bool failed = false;
    {
        std::unique_lock lock(w.mutex);
        w.changed.wait(lock, [&w] { return w.count == 0; });
        failed = w.failed;
        w.ending = true;
        w.changed.notify_all();
    }
    w.thread.join();
    writer_.reset();
    // What comes after is written in turn; the large output is done.
    large_ = false;
    return !failed;
}

bool FileSink::flush() {
    return endWriter();
}

std::string FileSink::error() const {
    return errno_ != 0 ? std::strerror(errno_) : std::string();
}

FileLineSource::FileLineSource(std::FILE* file, const StopRequest* stop)
    : fd_(fileno(file)), stop_(stop), interactive_(isatty(fileno(file)) != 0) {}

long FileLineSource::read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        if (n >= 0) return static_cast<long>(n);
        if (errno == EINTR && (stop_ == nullptr || stop_->signal() == 0)) continue;
        errno_ = errno;
        return -1;
    }
}

std::string FileLineSource::error() const {
    return errno_ != 0 ? std::strerror(errno_) : "unknown error";
}

}  // namespace vesk::convert
