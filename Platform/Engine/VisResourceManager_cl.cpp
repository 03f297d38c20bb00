/*
 * Finds, loads, adds and drops resources in a list that shares ownership through smart pointers.
 * Lookups by name compare normalized forms of both names in a linear search, while AddResource and
 * RemoveResource compare object identity. Two objects of the same name can therefore both be
 * listed, and the one added first is found.
 */
#include "Platform/Engine/VisResourceManager_cl.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace
{
// Brings a name to the form used for comparison: "/Textures/Wall.DDS" becomes "textures\wall.dds".
// Only one leading separator goes, so "//a" becomes "\a".
std::string NormalizedName(std::string_view name)
{
    if (!name.empty() && (name.front() == '\\' || name.front() == '/'))
        name.remove_prefix(1);
    std::string normalized(name);
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values other than EOF.
    for (char& c : normalized)
        c = c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return normalized;
}
} // namespace

VManagedResource* VisResourceManager_cl::GetResourceByName(const char* filename) const
{
    const std::string wanted = NormalizedName(filename ? filename : "");
    for (const VSmartPtr<VManagedResource>& resource : m_resources)
    {
        if (NormalizedName(resource->GetFilename()) == wanted)
            return resource.GetPtr();
    }
    return nullptr;
}

// Loads only what the manager already lists; an unknown name gives null and creates nothing.
VManagedResource* VisResourceManager_cl::LoadResource(const char* filename)
{
    VManagedResource* resource = GetResourceByName(filename);
    if (resource)
        resource->EnsureLoaded();
    return resource;
}

bool VisResourceManager_cl::AddResource(VManagedResource* resource)
{
    if (!resource || std::find(m_resources.begin(), m_resources.end(), resource) != m_resources.end())
        return false;
    m_resources.emplace_back(resource);
    return true;
}

bool VisResourceManager_cl::RemoveResource(VManagedResource* resource)
{
    const auto found = std::find(m_resources.begin(), m_resources.end(), resource);
    if (found == m_resources.end())
        return false;
    // Erasing drops the manager's reference and may destroy the resource, so a caller that goes on
    // using the pointer needs a reference of its own.
    m_resources.erase(found);
    return true;
}

int VisResourceManager_cl::PurgeUnusedResources()
{
    // A count of 1 is the manager's own reference; a resource held by one other owner has 2 and
    // stays.
    const auto unused = [](const VSmartPtr<VManagedResource>& resource) { return resource->GetRefCount() == 1; };
    const auto before = m_resources.size();
    std::erase_if(m_resources, unused);
    return static_cast<int>(before - m_resources.size());
}

VManagedResource* VisResourceManager_cl::GetResourceByIndex(int index) const
{
    return index >= 0 && index < GetResourceCount() ? m_resources[static_cast<size_t>(index)].GetPtr() : nullptr;
}
