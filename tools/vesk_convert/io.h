// Where vesk-convert's bytes come from and go to: files in the program,
// strings in the tests.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "tools/vesk_convert/out_buffer.h"

namespace vesk::convert {

class Sink {
  public:
    virtual ~Sink() = default;
    // False when the text could not be written.
    virtual bool write(std::string_view text) = 0;
    // Writes what buffer holds and leaves it empty, perhaps with storage of
    // the sink's own; false when this or an earlier write failed.
    virtual bool take(OutBuffer& buffer) {
        const bool ok = write(buffer.view());
        buffer.clear();
        return ok;
    }
    // Everything taken is written when it returns.
    virtual bool flush() { return true; }
    // The output to come is large and nothing else is said until flush:
    // the sink may write it behind, while the next of it is formatted. The
    // size of the buffers it then takes best, or 0 for any.
    virtual std::size_t expectLarge() { return 0; }
    // Why the last write failed ("No space left on device"), or empty.
    virtual std::string error() const { return {}; }
};

// A signal that asks the run to end: asked between records and when a read
// is interrupted. 0 while none came.
class StopRequest {
  public:
    virtual ~StopRequest() = default;
    virtual int signal() const = 0;
};

// The bytes of standard input.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Up to size bytes into buffer: their count, 0 at the end of the input,
    // -1 when reading failed (error() then says why).
    virtual long read(char* buffer, std::size_t size) = 0;
    // A person types the lines: answer each at once.
    virtual bool interactive() const { return false; }
    virtual std::string error() const { return {}; }
};

class StringSink : public Sink {
  public:
    bool write(std::string_view text) override {
        text_ += text;
        return true;
    }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// A string as standard input, given out at most chunk bytes a read.
class StringLineSource : public ByteSource {
  public:
    explicit StringLineSource(std::string text, std::size_t chunk = 1 << 16)
        : text_(std::move(text)), chunk_(chunk > 0 ? chunk : 1) {}
    long read(char* buffer, std::size_t size) override;

  private:
    std::string text_;
    std::size_t chunk_;
    std::size_t at_ = 0;
};

// The file's descriptor, written without the stdio buffer (the converter
// keeps its own), a write cut short by a signal taken up again. A large
// output may be written behind: by a thread of the sink's own from the
// second buffer taken on, a buffer at a time, while the next is formatted.
// It pays where writing costs the converter time it could format in: a
// regular file (a pipe's reader sets its own pace, /dev/null costs nothing).
// flush and the destructor end the thread.
class FileSink : public Sink {
  public:
    enum class Behind { never, regularFile, always /* any file: for the tests */ };
    explicit FileSink(std::FILE* file, Behind behind = Behind::never);
    ~FileSink() override;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;
    bool write(std::string_view text) override;
    bool take(OutBuffer& buffer) override;
    bool flush() override;
    std::size_t expectLarge() override;
    std::string error() const override;

  private:
    struct Writer;
    bool writeAll(std::string_view text);
    bool startWriter();
    bool endWriter();

    int fd_;
    int errno_ = 0;
    bool behind_;            // may write behind: a regular file
    bool large_ = false;     // and a large output is expected
    std::size_t taken_ = 0;  // buffers taken since the output was expected large
    std::unique_ptr<Writer> writer_;
};

// The file's descriptor, read without the stdio buffer: a line typed at a
// terminal is answered at once.
class FileLineSource : public ByteSource {
  public:
    // A read interrupted by a signal that stop reports fails; other
    // interruptions are read through.
    explicit FileLineSource(std::FILE* file, const StopRequest* stop = nullptr);
    long read(char* buffer, std::size_t size) override;
    bool interactive() const override { return interactive_; }
    std::string error() const override;

  private:
    int fd_;
    const StopRequest* stop_;
    int errno_ = 0;
    bool interactive_ = false;
};

}  // namespace vesk::convert
