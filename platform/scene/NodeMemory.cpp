#include "platform/scene/NodeMemory.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_NODE_SLABS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_NODE_SLABS 0
#endif
#endif
#ifndef ENGINE_NODE_SLABS
#define ENGINE_NODE_SLABS 1
#endif

namespace engine {
namespace nodememory {
namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargestPooled = 2048;  // larger nodes come from the heap
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

class Pool {
public:
    void* take(std::size_t size) {
        const std::size_t cls = classOf(size);
        if (FreeBlock* block = _free[cls]) {
            _free[cls] = block->next;
            return block;
        }
        const std::size_t bytes = (cls + 1) * kGrain;
        if (_slabLeft < bytes) {
            // The rest of the old slab is given up: at most one block's worth.
            _slabNext = static_cast<char*>(::operator new(kSlabBytes));
            _slabLeft = kSlabBytes;
        }
        void* block = _slabNext;
        _slabNext += bytes;
        _slabLeft -= bytes;
        return block;
    }
    void give(void* block, std::size_t size) noexcept {
        const std::size_t cls = classOf(size);
        auto* b = static_cast<FreeBlock*>(block);
        b->next = _free[cls];
        _free[cls] = b;
    }

private:
    static std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

    FreeBlock* _free[kLargestPooled / kGrain] = {};
    char* _slabNext = nullptr;
    std::size_t _slabLeft = 0;
};

// Blocks freed on another thread join that thread's lists; slabs outlive
// every thread, so a block stays valid wherever it goes.
Pool& pool() {
    static thread_local Pool* p = new Pool;
    return *p;
}

}  // namespace

void* allocate(std::size_t size) {
    if (!ENGINE_NODE_SLABS || size == 0 || size > kLargestPooled) return ::operator new(size);
    return pool().take(size);
}

void release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!ENGINE_NODE_SLABS || size == 0 || size > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    pool().give(block, size);
}

}  // namespace nodememory
}  // namespace engine
