// The whole converter behind main(): arguments, inputs, output, exit status.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "tools/vesk_convert/options.h"

namespace vesk::convert {

constexpr int ExitConverted = 0;
constexpr int ExitSomeFailed = 1;
constexpr int ExitUsage = 2;

class Sink {
  public:
    virtual ~Sink() = default;
    // False when the text could not be written.
    virtual bool write(std::string_view text) = 0;
    virtual bool flush() { return true; }
};

class LineSource {
  public:
    virtual ~LineSource() = default;
    // The next line without its line end; false at the end of the input.
    virtual bool next(std::string& line) = 0;
    // A person types the lines: answer each at once.
    virtual bool interactive() const { return false; }
    // Reading stopped on an error rather than at the end of the input.
    virtual bool failed() const { return false; }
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

class StringLineSource : public LineSource {
  public:
    explicit StringLineSource(std::string text) : text_(std::move(text)) {}
    bool next(std::string& line) override;

  private:
    std::string text_;
    std::size_t at_ = 0;
};

class FileSink : public Sink {
  public:
    explicit FileSink(std::FILE* file) : file_(file) {}
    bool write(std::string_view text) override;
    bool flush() override;

  private:
    std::FILE* file_;
};

class FileLineSource : public LineSource {
  public:
    explicit FileLineSource(std::FILE* file);
    ~FileLineSource() override;
    bool next(std::string& line) override;
    bool interactive() const override { return interactive_; }
    bool failed() const override { return std::ferror(file_) != 0; }

  private:
    std::FILE* file_;
    char* buffer_ = nullptr;
    std::size_t capacity_ = 0;
    bool interactive_ = false;
};

// Converts what options name; standard input is read from in when there are
// no inputs and no range.
int runConverter(const Options& options, LineSource& in, Sink& out, Sink& err);
// Parses the arguments (after the program name) and runs.
int runMain(const std::vector<std::string_view>& args, LineSource& in, Sink& out, Sink& err);

}  // namespace vesk::convert
