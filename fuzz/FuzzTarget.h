#pragma once
// The entry of a fuzz target, as libFuzzer calls it: one input, its own heap block of exactly its size. A target
// prepares what it needs on its first input and keeps it; it returns 0, and a fault it finds ends the process.
// CorpusDriver.cpp calls the same entry over a folder of inputs in the ordinary build.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace Fuzz
{
// Ends the process as a fault does when a property of the code under test does not hold.
[[noreturn]] void Fail(const char* what);
} // namespace Fuzz
