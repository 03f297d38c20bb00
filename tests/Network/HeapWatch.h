#pragma once
// The heap as one test program sees it: HeapWatch.cpp replaces that program's global operator new and delete
// and counts the blocks each thread allocates, so that a test can tell that a piece of work allocated nothing.
#include <cstddef>

namespace Testing::HeapWatch
{
// Blocks that operator new gave this thread since it started.
std::size_t AllocationsOnThisThread();
} // namespace Testing::HeapWatch
