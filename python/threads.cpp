#include "python/threads.h"

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <thread>

#include "python/arguments.h"
#include "python/entry.h"

namespace vesk::python {

namespace {

// The setting of vesk.set_threads lives in the module: 0 is "as many as
// the process may use".
constexpr const char* Setting = "_thread_setting";

std::size_t affinity_cpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

// The quota over the period, rounded up; 0 where none is set. cgroup v2
// (cpu.max: "max 100000" or "200000 100000"), else v1.
std::size_t quota_cpus() {
    double quota = 0, period = 0;
    if (std::ifstream v2("/sys/fs/cgroup/cpu.max"); v2) {
        std::string q;
        if (v2 >> q >> period && q != "max") quota = std::stod(q);
    } else {
        std::ifstream q1("/sys/fs/cgroup/cpu/cpu.cfs_quota_us");
        std::ifstream p1("/sys/fs/cgroup/cpu/cpu.cfs_period_us");
        if (!(q1 >> quota && p1 >> period)) quota = 0;
    }
    if (quota <= 0 || period <= 0) return 0;
    return static_cast<std::size_t>(std::max(1.0, std::ceil(quota / period)));
}

std::size_t read_thread_count(py::handle value, const char* name) {
    if (value.is_none()) return 0;
    const std::int64_t n = read_integer(value, name);
    if (n < 0 || n > 4096)
        throw py::value_error(std::string(name) + " must be 1 to 4096 (0 or None: every CPU " +
                              "the process may use), not " + std::string(py::str(value)));
    return static_cast<std::size_t>(n);
}

constexpr Signature<1> SetThreads{"set_threads", {"threads"}, 1, 1};
constexpr Signature<0> GetThreads{"get_threads", {}, 0, 0};

py::object set_threads_of(const Arguments<1>& a, py::handle module) {
    module.attr(Setting) = py::int_(read_thread_count(a[0], "threads"));
    return py::none();
}

py::object get_threads_of(const Arguments<0>&, py::handle module) {
    return py::int_(threads_for(py::none(), module));
}

}  // namespace

std::size_t available_cpus() {
    static const std::size_t cpus = [] {
        const std::size_t affinity = affinity_cpus();
        const std::size_t quota = quota_cpus();
        return quota == 0 ? affinity : std::min(affinity, quota);
    }();
    return cpus;
}

std::size_t threads_for(py::handle threads, py::handle module) {
    std::size_t n = read_thread_count(threads, "threads");
    if (n == 0) n = py::cast<std::size_t>(module.attr(Setting));
    return n == 0 ? available_cpus() : n;
}

void register_threads(py::module_& m) {
    m.attr(Setting) = py::int_(0);
    add_function<SetThreads, &set_threads_of>(
        m,
        "set_threads(threads)\n--\n\n"
        "The threads an array call uses from now on: 1 .. 4096, or 0 or None for every\n"
        "CPU the process may use (its CPU affinity, and its cgroup's CPU quota where one\n"
        "is set). A call's threads= argument overrides it. Arrays of fewer than 262144\n"
        "elements convert on the calling thread.");
    add_function<GetThreads, &get_threads_of>(
        m,
        "get_threads()\n--\n\n"
        "The threads an array call uses unless its threads= says otherwise.");
}

}  // namespace vesk::python
