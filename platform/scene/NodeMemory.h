// Memory for scene nodes: blocks of a few size classes carved from large
// slabs, reused through a free list per class and per thread.
//
// The frame walk and a screen's teardown visit thousands of nodes one after
// the other. From the general heap those lie scattered among every other small
// allocation (children lists, names, timers), so a large tree falls out of
// the caches; from slabs, nodes made one after the other sit side by side and
// freeing one is a push on a list.
//
// Slabs are never returned: a freed block waits for the next node of its
// class. Under AddressSanitizer every node comes from the general heap, so a
// use after free is still caught.
#pragma once

#include <cstddef>

namespace engine {
namespace nodememory {

void* allocate(std::size_t size);
void release(void* block, std::size_t size) noexcept;

}  // namespace nodememory
}  // namespace engine
