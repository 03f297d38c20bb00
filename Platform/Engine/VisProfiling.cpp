#include "Platform/Engine/VisProfiling.h"

#include "Platform/OS/Clock.h"

#include <unordered_map>
#include <vector>

namespace
{
struct ProfilerState
{
    VProfilingNode root{VisProfiling_cl::kGroupId, "", nullptr};
    VProfilingNode* lastGroup = nullptr;
    uint32_t textColor = 0xFFFFFFFF;
    // Every element of the tree by id (groups are not in it): the small ids, which the per-message elements of
    // the receive path are, in a table read at their place, the rest in a map.
    std::vector<VProfilingNode*> smallIds;
    std::unordered_map<int32_t, VProfilingNode*> otherIds;
};

ProfilerState& Profiler()
{
    static ProfilerState state;
    return state;
}

constexpr int32_t kSmallIdLimit = 4096;

bool IsSmallId(int32_t id)
{
    return id >= 0 && id < kSmallIdLimit;
}

VProfilingNode* Indexed(const ProfilerState& state, int32_t id)
{
    if (IsSmallId(id))
        return static_cast<size_t>(id) < state.smallIds.size() ? state.smallIds[static_cast<size_t>(id)] : nullptr;
    const auto found = state.otherIds.find(id);
    return found == state.otherIds.end() ? nullptr : found->second;
}

void Index(ProfilerState& state, int32_t id, VProfilingNode* element)
{
    if (!IsSmallId(id))
    {
        state.otherIds[id] = element;
        return;
    }
    if (static_cast<size_t>(id) >= state.smallIds.size())
        state.smallIds.resize(static_cast<size_t>(id) + 1, nullptr);
    state.smallIds[static_cast<size_t>(id)] = element;
}

void Unindex(const VProfilingNode& node)
{
    for (const auto& child : node.GetChildren())
    {
        Unindex(*child);
        ProfilerState& state = Profiler();
        // A later element without a parent goes under the root again, not under a group that is gone.
        if (state.lastGroup == child.get()) state.lastGroup = nullptr;
        if (Indexed(state, child->GetId()) != child.get())
            continue;
        if (IsSmallId(child->GetId()))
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
} // namespace

VProfilingNode* VProfilingNode::AddChild(int32_t id, std::string name)
{
    m_children.push_back(std::make_unique<VProfilingNode>(id, std::move(name), this));
    return m_children.back().get();
}

void VProfilingNode::RemoveAllChildren()
{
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
    Index(state, id, under->AddChild(id, name ? name : ""));
    return true;
}

VProfilingNode* VisProfiling_cl::GetElement(int32_t id)
{
    ProfilerState& state = Profiler();
    if (id == kGroupId)
        return Find(state.root, id);
    return Indexed(state, id);
}

VProfilingNode* VisProfiling_cl::GetRoot()
{
    return &Profiler().root;
}

void VisProfiling_cl::StartElementProfiling(int32_t id)
{
    if (VProfilingNode* element = GetElement(id))
    {
        element->m_startedAt = OS::GetMonotonicMicroseconds();
        element->m_running = true;
    }
}

void VisProfiling_cl::StopElementProfiling(int32_t id)
{
    VProfilingNode* element = GetElement(id);
    if (!element || !element->m_running)
        return;
    element->m_accumulated += OS::GetMonotonicMicroseconds() - element->m_startedAt;
    element->m_running = false;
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
    state.otherIds.clear();
}
