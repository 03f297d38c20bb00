/*
 * Keeps the members of a runtime object in creation order and handles the parent links that give a
 * clip its dotted path and its tie to a movie.
 */
#include "Platform/UIRuntime/ScaleformNode.h"

// The pointer refers into the member vector, so adding or removing a member can invalidate it.
const VScaleformValue* ScaleformNode::FindMember(std::string_view memberName) const
{
    for (const auto& [key, value] : members)
    {
        if (key == memberName) return &value;
    }
    return nullptr;
}

void ScaleformNode::SetMember(std::string_view memberName, const VScaleformValue& value)
{
    for (auto& [key, stored] : members)
    {
        if (key == memberName)
        {
            stored = value;
            return;
        }
    }
    members.emplace_back(std::string(memberName), value);
}

bool ScaleformNode::RemoveMember(std::string_view memberName)
{
    for (auto it = members.begin(); it != members.end(); ++it)
    {
        if (it->first == memberName)
        {
            members.erase(it);
            return true;
        }
    }
    return false;
}

std::string ScaleformNode::Path() const
{
    std::string path = name;
    // The topmost ancestor is left out of the path: label below Popup below the root gives
    // "Popup.label".
    for (auto up = parent.lock(); up && up->parent.lock(); up = up->parent.lock())
        path = up->name + "." + path;
    return path;
}

void DetachTree(ScaleformNode& node)
{
    node.life.reset();
    for (auto& [key, value] : node.members)
    {
        const auto& child = value.GetNode();
        // Follows only members whose parent is this node. A member that merely refers to a clip
        // elsewhere keeps that clip attached, and a reference back to an ancestor cannot cause
        // endless recursion.
        if (child && child->parent.lock().get() == &node) DetachTree(*child);
    }
}

// The parts are views into the given text and must not outlive it. "a..b" gives an empty middle
// part, but "a." gives only "a".
std::vector<std::string_view> SplitPath(std::string_view path)
{
    std::vector<std::string_view> parts;
    while (!path.empty())
    {
        const size_t dot = path.find('.');
        parts.push_back(path.substr(0, dot));
        if (dot == std::string_view::npos) break;
        path.remove_prefix(dot + 1);
    }
    return parts;
}
