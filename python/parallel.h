// Splitting a column's work over threads. The library's functions are
// stateless and thread-safe, so slices need no locking.
#pragma once

#include <Python.h>

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace vesk::python {

// The shortest slice given a thread of its own: starting one costs tens of
// microseconds, a small part of this many conversions even by the batch
// kernels (about 2 ns each for the arithmetic calendars).
inline constexpr std::size_t SliceMinimum = 131072;

// Runs work(begin, end) over [0, n) in at most `threads` slices, the first
// on the calling thread; arrays shorter than two slices stay on it. work must not touch Python
// objects (the caller has released the interpreter). Where a thread cannot be started its slice
// runs here.
template <class Work>
void split_work(std::size_t n, std::size_t threads, const Work& work) {
    const std::size_t slices =
        std::min(std::max<std::size_t>(1, threads), std::max<std::size_t>(1, n / SliceMinimum));
    if (slices <= 1) {
        work(std::size_t{0}, n);
        return;
    }
    const std::size_t step = (n + slices - 1) / slices;
    std::vector<std::thread> helpers;
    helpers.reserve(slices);
    std::size_t started = step;
    try {
        for (; started < n; started += step)
            helpers.emplace_back(work, started, std::min(n, started + step));
    } catch (const std::system_error&) {
        work(started, n);
    }
    work(std::size_t{0}, std::min(n, step));
    for (std::thread& t : helpers)
        t.join();
}

// Runs work() with the interpreter's lock released, the helpers of
// split_work joined before it is taken back. A daemon thread that takes it
// back while the interpreter exits is ended by a forced unwind from inside
// PyEval_RestoreThread; that unwind must pass through ordinary frames only:
// a destructor (py::gil_scoped_release's) is noexcept and would end the
// process instead.
template <class Work>
void without_interpreter(const Work& work) {
    PyThreadState* const state = PyEval_SaveThread();
    try {
        work();
    } catch (...) {
        PyEval_RestoreThread(state);
        throw;
    }
    PyEval_RestoreThread(state);
}

}  // namespace vesk::python
