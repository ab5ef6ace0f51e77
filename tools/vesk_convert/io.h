// Where vesk-convert's bytes come from and go to: files in the program,
// strings in the tests.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace vesk::convert {

class Sink {
  public:
    virtual ~Sink() = default;
    // False when the text could not be written.
    virtual bool write(std::string_view text) = 0;
    virtual bool flush() { return true; }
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
// keeps its own), a write cut short by a signal taken up again.
class FileSink : public Sink {
  public:
    explicit FileSink(std::FILE* file);
    bool write(std::string_view text) override;
    std::string error() const override;

  private:
    int fd_;
    int errno_ = 0;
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
