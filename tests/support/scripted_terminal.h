// A terminal for tests: keys in, the presented buffer and the beeps out. When
// the keys are used up the next read throws ScriptEnded, which ends the run.
#pragma once

#include <exception>
#include <functional>
#include <vector>

#include "console/terminal.h"

namespace vesk {

struct ScriptEnded : std::exception {
    const char* what() const noexcept override { return "key script used up"; }
};

class ScriptedTerminal : public Terminal {
  public:
    ScriptedTerminal() = default;
    explicit ScriptedTerminal(std::vector<KeyPress> keys) : keys_(std::move(keys)) {}

    void add(const std::vector<KeyPress>& keys) {
        keys_.insert(keys_.end(), keys.begin(), keys.end());
    }

    void present(const ScreenBuffer& screen) override {
        presented_ = screen;
        ++presents_;
    }
    KeyPress readKey() override {
        if (beforeKey) beforeKey();
        if (next_ >= keys_.size()) throw ScriptEnded{};
        return keys_[next_++];
    }
    void beep() override { ++beeps_; }

    const ScreenBuffer& presented() const { return presented_; }
    int beeps() const { return beeps_; }
    long presents() const { return presents_; }
    std::size_t keysRead() const { return next_; }
    std::size_t keysLeft() const { return keys_.size() - next_; }

    // Called each time a screen waits for a key, before the key is taken.
    std::function<void()> beforeKey;

  private:
    std::vector<KeyPress> keys_;
    std::size_t next_ = 0;
    ScreenBuffer presented_;
    int beeps_ = 0;
    long presents_ = 0;
};

}  // namespace vesk
