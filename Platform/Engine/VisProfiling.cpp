#include "Platform/Engine/VisProfiling.h"

#include "Platform/OS/Clock.h"

#include <type_traits>
#include <unordered_map>
#include <vector>

constinit VProfilingHotIndex VProfilingHotIndex::s_current;
// Nothing destroys the index at the end of the process, so that a start or stop from a static destructor reads it.
static_assert(std::is_trivially_destructible_v<VProfilingHotIndex>);

// The index's only writers.
void ShowProfilingSmallIds(std::span<VProfilingNode* const> elements)
{
    VProfilingHotIndex::s_current.m_smallIds = elements;
}

void MoveProfilingTreeVersion()
{
    ++VProfilingHotIndex::s_current.m_treeVersion;
}

namespace
{
struct ProfilerState
{
    VProfilingNode root{VisProfiling_cl::kGroupId, "", nullptr};
    VProfilingNode* lastGroup = nullptr;
    uint32_t textColor = 0xFFFFFFFF;
    // The elements of the small ids at their place, which the index shows.
    std::vector<VProfilingNode*> smallIds;
    // The elements of the ids that are not small, by id (groups are not in it).
    std::unordered_map<int32_t, VProfilingNode*> otherIds;
};

// Made on first use and never destroyed, so that a start or stop from a static destructor, whenever it runs, still
// finds the elements and the table the index shows.
ProfilerState& Profiler()
{
    static ProfilerState& state = *new ProfilerState;
    return state;
}

VProfilingNode* OtherIndexed(int32_t id)
{
    const ProfilerState& state = Profiler();
    const auto found = state.otherIds.find(id);
    return found == state.otherIds.end() ? nullptr : found->second;
}

VProfilingNode* Indexed(int32_t id)
{
    return VProfilingHotIndex::IsSmallId(id) ? VProfilingHotIndex::Current().SmallIdElement(id) : OtherIndexed(id);
}

void Index(int32_t id, VProfilingNode* element)
{
    ProfilerState& state = Profiler();
    if (!VProfilingHotIndex::IsSmallId(id))
    {
        state.otherIds[id] = element;
        return;
    }
    if (static_cast<size_t>(id) >= state.smallIds.size())
        state.smallIds.resize(static_cast<size_t>(id) + 1, nullptr);
    state.smallIds[static_cast<size_t>(id)] = element;
    ShowProfilingSmallIds(state.smallIds);
}

void Unindex(const VProfilingNode& node)
{
    for (const auto& child : node.GetChildren())
    {
        Unindex(*child);
        ProfilerState& state = Profiler();
        // A later element without a parent goes under the root again, not under a group that is gone.
        if (state.lastGroup == child.get()) state.lastGroup = nullptr;
        if (Indexed(child->GetId()) != child.get())
            continue;
        if (VProfilingHotIndex::IsSmallId(child->GetId()))
            state.smallIds[static_cast<size_t>(child->GetId())] = nullptr;
        else
            state.otherIds.erase(child->GetId());
    }
}

VProfilingNode* Find(VProfilingNode& node, int32_t id)
{
    for (const auto& child : node.GetChildren())
    {
        if (child->GetId() == id)
            return child.get();
        if (VProfilingNode* found = Find(*child, id))
            return found;
    }
    return nullptr;
}

// Groups are not indexed: the first of the tree is searched for. Cold, so that the search stays out of the
// per-message start.
[[gnu::cold]] VProfilingNode* FirstGroup()
{
    return Find(Profiler().root, VisProfiling_cl::kGroupId);
}
} // namespace

// The node's changes of the tree are the profiler's, whose index they keep in step.
VProfilingNode* VProfilingNode::AddChild(int32_t id, std::string name)
{
    MoveProfilingTreeVersion();
    m_children.push_back(std::make_unique<VProfilingNode>(id, std::move(name), this));
    return m_children.back().get();
}

void VProfilingNode::RemoveAllChildren()
{
    MoveProfilingTreeVersion();
    Unindex(*this);
    m_children.clear();
}

VProfilingNode* VisProfiling_cl::AddGroup(const char* name)
{
    ProfilerState& state = Profiler();
    state.lastGroup = state.root.AddChild(kGroupId, name ? name : "");
    return state.lastGroup;
}

bool VisProfiling_cl::AddElement(int32_t id, const char* name, int32_t, VProfilingNode* parent, int32_t)
{
    ProfilerState& state = Profiler();
    if (id == kGroupId || GetElement(id))
        return false;
    VProfilingNode* under = parent ? parent : state.lastGroup;
    if (!under)
        under = &state.root;
    Index(id, under->AddChild(id, name ? name : ""));
    return true;
}

VProfilingNode* VisProfiling_cl::GetElement(int32_t id)
{
    if (id == kGroupId)
        return FirstGroup();
    return Indexed(id);
}

VProfilingNode* VisProfiling_cl::GetRoot()
{
    return &Profiler().root;
}

void VisProfiling_cl::StopElementProfiling(int32_t id)
{
    StopElementProfiling(VProfilingRun{GetElement(id), id, VProfilingHotIndex::Current().TreeVersion()});
}

void VisProfiling_cl::StartTiming(VProfilingNode& element)
{
    element.m_startedAt = OS::GetMonotonicMicroseconds();
    element.m_running = true;
}

void VisProfiling_cl::StopTiming(VProfilingNode& element)
{
    if (!element.m_running)
        return;
    element.m_accumulated += OS::GetMonotonicMicroseconds() - element.m_startedAt;
    element.m_running = false;
}

void VisProfiling_cl::SetTextColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
{
    Profiler().textColor = (uint32_t{alpha} << 24) | (uint32_t{blue} << 16) | (uint32_t{green} << 8) | red;
}

uint32_t VisProfiling_cl::GetTextColor()
{
    return Profiler().textColor;
}

void VisProfiling_cl::Reset()
{
    ProfilerState& state = Profiler();
    state.root.RemoveAllChildren();
    state.lastGroup = nullptr;
    state.smallIds.clear();
    ShowProfilingSmallIds(state.smallIds);
    state.otherIds.clear();
}
