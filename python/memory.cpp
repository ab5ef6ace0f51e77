#include "python/memory.h"

#include <pybind11/pybind11.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>

#include "python/arguments.h"
#include "python/entry.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vesk::python {

namespace py = pybind11;

namespace {

// numpy's memory handler (numpy/ndarraytypes.h, version 1 of the struct).
struct Allocator {
    void* ctx;
    void* (*malloc)(void* ctx, std::size_t size);
    void* (*calloc)(void* ctx, std::size_t nelem, std::size_t elsize);
    void* (*realloc)(void* ctx, void* ptr, std::size_t new_size);
    void (*free)(void* ctx, void* ptr, std::size_t size);
};
struct Handler {
    char name[127];
    std::uint8_t version;
    Allocator allocator;
};

// Blocks of 64 KB and more: malloc gives back to the system the top of its
// heap once a call's columns are freed, and a block of that size came
// from the system again at the next call (with a fault per page).
constexpr std::size_t PooledMinimum = std::size_t{64} << 10;
// The columns of two calls (seven each for the Hebrew calendar).
constexpr std::size_t PoolBlocks = 16;

// The setting of vesk.set_column_memory lives in the module; the pool keeps
// a copy, since columns are freed long after the call that made them.
constexpr const char* Setting = "_column_memory_setting";

// numpy asks transparent huge pages for blocks of 4 MB and more; the same
// here, so that a fresh block faults no more often than numpy's.
void* fresh(std::size_t size) {
    void* p = std::malloc(size);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t HugeMinimum = std::size_t{4} << 20;
    if (p != nullptr && size >= HugeMinimum) {
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        const auto begin = (reinterpret_cast<std::uintptr_t>(p) + page - 1) / page * page;
        const auto end = reinterpret_cast<std::uintptr_t>(p) + size;
        if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
#endif
    return p;
}

// Freed blocks of the sizes asked for again. Columns are freed from any
// thread that holds the interpreter; the lock keeps the pool whole anyway.
class Pool {
  public:
    void* take(std::size_t size) {
        if (size >= PooledMinimum) {
            const std::lock_guard<std::mutex> hold(lock_);
            for (std::size_t k = 0; k < count_; ++k)
                if (blocks_[k].size == size) {
                    void* p = blocks_[k].data;
                    blocks_[k] = blocks_[--count_];
                    bytes_ -= size;
                    return p;
                }
        }
        return fresh(size);
    }

    void give(void* p, std::size_t size) {
        if (p == nullptr) return;
        {
            const std::lock_guard<std::mutex> hold(lock_);
            if (size >= PooledMinimum && size <= limit_) {
                // The newest block stays: its size is the one asked for next.
                if (count_ == PoolBlocks) drop_first();
                while (bytes_ + size > limit_)
                    drop_first();
                blocks_[count_++] = Block{p, size};
                bytes_ += size;
                return;
            }
        }
        std::free(p);
    }

    // 0: the pool keeps nothing. The blocks beyond a lower limit go at once.
    void set_limit(std::size_t bytes) {
        const std::lock_guard<std::mutex> hold(lock_);
        limit_ = bytes;
        while (bytes_ > limit_)
            drop_first();
    }

    bool on() {
        const std::lock_guard<std::mutex> hold(lock_);
        return limit_ != 0;
    }

  private:
    struct Block {
        void* data;
        std::size_t size;
    };
    std::mutex lock_;
    std::array<Block, PoolBlocks> blocks_{};
    std::size_t count_ = 0;
    std::size_t bytes_ = 0;
    std::size_t limit_ = 0;

    void drop_first() {
        std::free(blocks_[0].data);
        bytes_ -= blocks_[0].size;
        blocks_[0] = blocks_[--count_];
    }
};

// Never destroyed: arrays made while the pool was on hold its handler, and
// the last of them may be freed at any time, even as the process exits.
Pool& the_pool() {
    static Pool* const pool = new Pool;
    return *pool;
}

Pool& pool_of(void* ctx) {
    return *static_cast<Pool*>(ctx);
}

Handler handler_for(Pool& pool) {
    Handler h{};
    const std::string name = "vesk_output_columns";
    name.copy(h.name, sizeof h.name - 1);
    h.version = 1;
    h.allocator = Allocator{
        &pool, [](void* ctx, std::size_t size) { return pool_of(ctx).take(size); },
        [](void*, std::size_t nelem, std::size_t elsize) { return std::calloc(nelem, elsize); },
        [](void*, void* p, std::size_t size) { return std::realloc(p, size); },
        [](void* ctx, void* p, std::size_t size) { pool_of(ctx).give(p, size); }};
    return h;
}

using SetHandler = PyObject* (*)(PyObject*);

// numpy's PyDataMem_SetHandler, or null where numpy has none (before 1.22).
SetHandler set_handler_of_numpy() {
    const std::string version =
        py::module_::import("numpy").attr("__version__").cast<std::string>();
    const char* core =
        version.rfind("1.", 0) == 0 ? "numpy.core.multiarray" : "numpy._core.multiarray";
    const py::object table = py::module_::import(core).attr("_ARRAY_API");
    void** api = static_cast<void**>(PyCapsule_GetPointer(table.ptr(), nullptr));
    if (api == nullptr) throw py::error_already_set();
    const auto feature_version = reinterpret_cast<unsigned (*)()>(api[211]);
    constexpr unsigned WithHandlers = 0x0f;  // numpy 1.22
    if (feature_version() < WithHandlers) return nullptr;
    return reinterpret_cast<SetHandler>(api[304]);
}

struct Installed {
    SetHandler set = nullptr;
    PyObject* capsule = nullptr;  // lives as long as the process: arrays hold it
};

Installed make_installed() {
    Installed out;
    out.set = set_handler_of_numpy();
    if (out.set == nullptr) return out;
    auto* handler = new Handler(handler_for(the_pool()));
    out.capsule = PyCapsule_New(handler, "mem_handler", nullptr);
    if (out.capsule == nullptr) {
        delete handler;
        throw py::error_already_set();
    }
    return out;
}

const Installed& installed() {
    static const Installed once = make_installed();
    return once;
}

}  // namespace

OutputMemory::OutputMemory(std::size_t largest) {
    // Off, numpy's handler is left alone and its C-API table is not read.
    if (largest < PooledMinimum || !the_pool().on()) return;
    const Installed& i = installed();
    if (i.set == nullptr) return;
    previous_ = i.set(i.capsule);
    if (previous_ == nullptr) throw py::error_already_set();
}

OutputMemory::~OutputMemory() {
    if (previous_ == nullptr) return;
    PyObject* ours = installed().set(previous_);
    Py_XDECREF(ours);
    Py_DECREF(previous_);
    // Setting the handler back cannot fail but for a full memory; a
    // destructor cannot raise, and the next call finds the state as numpy
    // reports it.
    if (ours == nullptr) PyErr_Clear();
}

namespace {

std::size_t read_column_memory(py::handle value) {
    if (value.is_none()) return 0;
    const std::int64_t n = read_integer(value, "max_bytes");
    if (n < 0)
        throw py::value_error("max_bytes must be 0 or more (0 or None: numpy's own memory), not " +
                              std::string(py::str(value)));
    return static_cast<std::size_t>(n);
}

constexpr Signature<1> SetColumnMemory{"set_column_memory", {"max_bytes"}, 1, 1};
constexpr Signature<0> GetColumnMemory{"get_column_memory", {}, 0, 0};

py::object set_column_memory_of(const Arguments<1>& a, py::handle module) {
    const std::size_t bytes = read_column_memory(a[0]);
    module.attr(Setting) = py::int_(bytes);
    the_pool().set_limit(bytes);
    return py::none();
}

py::object get_column_memory_of(const Arguments<0>&, py::handle module) {
    return module.attr(Setting);
}

}  // namespace

void register_column_memory(py::module_& m) {
    m.attr(Setting) = py::int_(0);
    add_function<SetColumnMemory, &set_column_memory_of>(
        m,
        "set_column_memory(max_bytes)\n--\n\n"
        "Whether the columns of an array call reuse freed blocks of earlier calls: 0 or\n"
        "None (the default) for numpy's own memory, else the bytes of freed columns of\n"
        "64 KB and more the process keeps at most for the next calls (up to 16 blocks).\n"
        "Large calls of one size in a row run faster, at the cost of that memory kept\n"
        "after their results are freed. A lower limit frees the blocks beyond it at once.");
    add_function<GetColumnMemory, &get_column_memory_of>(
        m,
        "get_column_memory()\n--\n\n"
        "The bytes of freed columns kept for the next array calls; 0 when off.");
}

}  // namespace vesk::python
