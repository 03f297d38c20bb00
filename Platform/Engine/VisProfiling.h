#pragma once
// The engine profiler: named groups of numbered timing elements, shown in the engine's profiling charts.
// Elements keep their tree (group or parent element) so that removing a node's children is observable; the
// timings themselves are taken from the monotonic clock. Elements are found by id through an index, because the
// receive path starts and stops one for every message; a start hands its stop the element it found, so that the
// stop looks it up again only when the tree has changed in between. Both are inline for the small ids, which the
// per-message elements are: without an element, a start and a stop each cost a few instructions.
#include "Platform/Engine/VProfilingHotIndex.h"
#include "Platform/Engine/VProfilingNode.h"
#include "Platform/Engine/VProfilingRun.h"

#include <cstdint>

class VisProfiling_cl
{
public:
    static constexpr int32_t kGroupId = -1;

    // Adds a group at the top level; later elements without a parent go under the group added last.
    static VProfilingNode* AddGroup(const char* name);
    // False when the id is taken or the parent element is unknown.
    static bool AddElement(int32_t id, const char* name, int32_t flags, VProfilingNode* parent = nullptr,
                           int32_t last = -1);
    static VProfilingNode* GetElement(int32_t id);
    static VProfilingNode* GetRoot();
    static VProfilingRun StartElementProfiling(int32_t id)
    {
        const VProfilingHotIndex& hot = VProfilingHotIndex::Current();
        VProfilingNode* element = VProfilingHotIndex::IsSmallId(id) ? hot.SmallIdElement(id) : GetElement(id);
        if (element)
            StartTiming(*element);
        return {element, id, hot.TreeVersion()};
    }
    static void StopElementProfiling(int32_t id);
    // Stops what the start found, or the element of its id if elements were added or removed since the start.
    static void StopElementProfiling(VProfilingRun run)
    {
        VProfilingNode* element =
            run.treeVersion == VProfilingHotIndex::Current().TreeVersion() ? run.element : GetElement(run.id);
        if (element)
            StopTiming(*element);
    }
    static void SetTextColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha);
    static uint32_t GetTextColor();
    // Drops every group and element.
    static void Reset();

private:
    static void StartTiming(VProfilingNode& element);
    // Adds the time since the start when the element runs.
    static void StopTiming(VProfilingNode& element);
};
