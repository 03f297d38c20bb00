#pragma once
// The heap blocks that the replaced operator new (HeapCount.cpp) gave the calling thread: a benchmark reads it
// before and after its loop for the figure of allocations per iteration.
#include <cstddef>

namespace Bench
{
size_t ThreadHeapAllocations();
} // namespace Bench
