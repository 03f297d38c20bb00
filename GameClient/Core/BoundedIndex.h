#pragma once
// The one check for an index that the server, a file or a script gives into a fixed array: an index outside
// [0, size) is refused with one log line naming the caller and the index.
#include <cstddef>
#include <cstdint>

bool IsIndexInRange(const char* caller, int64_t index, size_t size);
