#pragma once
// The heap blocks that the replaced operator new (HeapCount.cpp) gave the calling thread, and the bytes asked for
// with them: a benchmark reads them before and after its loop for the figures of allocations per iteration.
#include <cstddef>

namespace Bench
{
size_t ThreadHeapAllocations();
size_t ThreadHeapBytes();
} // namespace Bench
