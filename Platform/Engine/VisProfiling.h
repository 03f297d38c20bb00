#pragma once
// The engine profiler: named groups of numbered timing elements, shown in the engine's profiling charts.
// Elements keep their tree (group or parent element) so that removing a node's children is observable; the
// timings themselves are taken from the monotonic clock. Elements are found by id through an index, because the
// receive path starts and stops one for every message; a start hands its stop the element it found, so that the
// stop looks it up again only when the tree has changed in between. Both are inline for the small ids, which the
// per-message elements are: without an element, a start and a stop each cost a few instructions.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VProfilingNode
{
public:
    VProfilingNode(int32_t id, std::string name, VProfilingNode* parent) : m_id(id), m_name(std::move(name)), m_parent(parent) {}

    int32_t GetId() const { return m_id; }
    const std::string& GetName() const { return m_name; }
    VProfilingNode* GetParent() const { return m_parent; }
    const std::vector<std::unique_ptr<VProfilingNode>>& GetChildren() const { return m_children; }
    VProfilingNode* AddChild(int32_t id, std::string name);
    void RemoveAllChildren();

    // Time measured by completed start/stop pairs, in microseconds.
    uint64_t GetAccumulatedMicroseconds() const { return m_accumulated; }

private:
    friend class VisProfiling_cl;

    int32_t m_id;
    std::string m_name;
    VProfilingNode* m_parent;
    std::vector<std::unique_ptr<VProfilingNode>> m_children;
    uint64_t m_startedAt = 0;
    bool m_running = false;
    uint64_t m_accumulated = 0;
};

// What a start hands to its stop: the element it started (null when there was none) and the tree's version then.
// Sixteen bytes, so that it is returned and passed in registers.
struct VProfilingRun
{
    VProfilingNode* element = nullptr;
    int32_t id = 0;
    uint32_t treeVersion = 0;
};

// What every start and stop reads: the elements of the small ids, at their place, and a version that every addition
// or removal of a node changes, so that a start's element is known to be its id's while the version is the same.
// Constant-initialized, so that reaching it takes no guarded construction; only the profiler writes it.
struct VProfilingHotIndex
{
    static constexpr int32_t kSmallIdLimit = 4096;
    static bool IsSmallId(int32_t id) { return id >= 0 && id < kSmallIdLimit; }
    VProfilingNode* SmallIdElement(int32_t id) const
    {
        const size_t at = static_cast<size_t>(id);
        return at < smallIds.size() ? smallIds[at] : nullptr;
    }

    std::vector<VProfilingNode*> smallIds;
    uint32_t treeVersion = 0;
};

namespace VProfilingInternal
{
extern constinit VProfilingHotIndex g_hot;
} // namespace VProfilingInternal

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
        const VProfilingHotIndex& hot = VProfilingInternal::g_hot;
        VProfilingNode* element = VProfilingHotIndex::IsSmallId(id) ? hot.SmallIdElement(id) : GetElement(id);
        if (element)
            StartTiming(*element);
        return {element, id, hot.treeVersion};
    }
    static void StopElementProfiling(int32_t id);
    // Stops what the start found, or the element of its id if elements were added or removed since the start.
    static void StopElementProfiling(VProfilingRun run)
    {
        const VProfilingHotIndex& hot = VProfilingInternal::g_hot;
        VProfilingNode* element = run.treeVersion == hot.treeVersion ? run.element : GetElement(run.id);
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
