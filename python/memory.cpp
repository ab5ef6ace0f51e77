#include "python/memory.h"

#include <pybind11/pybind11.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>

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
// What the pool keeps at most: the columns of two calls (seven each for
// the Hebrew calendar), and no more than those of ten million elements
// (160 MB) and some spare.
constexpr std::size_t PoolBlocks = 16;
constexpr std::size_t PoolBytes = std::size_t{256} << 20;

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
        if (size >= PooledMinimum && size <= PoolBytes) {
            const std::lock_guard<std::mutex> hold(lock_);
            // The newest block stays: its size is the one asked for next.
            while (count_ == PoolBlocks || bytes_ + size > PoolBytes) {
                std::free(blocks_[0].data);
                bytes_ -= blocks_[0].size;
                blocks_[0] = blocks_[--count_];
            }
            blocks_[count_++] = Block{p, size};
            bytes_ += size;
            return;
        }
        std::free(p);
    }

    ~Pool() {
        for (std::size_t k = 0; k < count_; ++k)
            std::free(blocks_[k].data);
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
};

struct Owned {
    Handler handler;
    Pool pool;
};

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
    auto* owned = new Owned{};
    owned->handler = handler_for(owned->pool);
    out.capsule = PyCapsule_New(&owned->handler, "mem_handler", nullptr);
    if (out.capsule == nullptr) {
        delete owned;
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
    if (largest < PooledMinimum) return;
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

}  // namespace vesk::python
