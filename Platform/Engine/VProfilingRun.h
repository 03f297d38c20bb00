#pragma once
// What a profiling start hands to its stop: the element it started (null when there was none) and the tree's
// version then. Sixteen bytes, so that it is returned and passed in registers.
#include <cstdint>

class VProfilingNode;

struct VProfilingRun
{
    VProfilingNode* element = nullptr;
    int32_t id = 0;
    uint32_t treeVersion = 0;
};
