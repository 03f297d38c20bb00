#pragma once
// An engine resource manager. The engine's resource system lists the registered ones, and the program finds its
// own managers there by name. A manager keeps its resources in the order they were added, holding one reference
// on each: a name asked for again gives the same object, and a purge drops those nobody else holds.
#include "Platform/Engine/VManagedResource.h"

#include <string>
#include <vector>

class VisResourceManager_cl
{
public:
    explicit VisResourceManager_cl(const char* name) : m_name(name ? name : "") {}
    virtual ~VisResourceManager_cl() = default;
    VisResourceManager_cl(const VisResourceManager_cl&) = delete;
    VisResourceManager_cl& operator=(const VisResourceManager_cl&) = delete;

    const char* GetManagerName() const { return m_name.c_str(); }

    // The resource of that file name (without regard to case or to "\" against "/", and to one leading
    // separator), loaded when it was not; null when the manager holds none of that name.
    VManagedResource* LoadResource(const char* filename);
    VManagedResource* GetResourceByName(const char* filename) const;
    // Takes a reference on the resource; false for null or one already held.
    bool AddResource(VManagedResource* resource);
    // Drops the manager's reference; false when it does not hold the resource.
    bool RemoveResource(VManagedResource* resource);
    // Drops every resource that only the manager still holds; returns how many went.
    int PurgeUnusedResources();
    int GetResourceCount() const { return static_cast<int>(m_resources.size()); }
    VManagedResource* GetResourceByIndex(int index) const;

private:
    std::string m_name;
    std::vector<VSmartPtr<VManagedResource>> m_resources;
};
