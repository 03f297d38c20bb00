#pragma once
// The engine's resource system (Vision::ResourceSystem): the registered resource managers in registration order,
// each with the colour the engine's resource viewer shows it in. It does not own them.
#include "Platform/Engine/VColorRef.h"

#include <vector>

class VisResourceManager_cl;

class VisResourceSystem_cl
{
public:
    // False for null or for a manager already registered.
    bool RegisterResourceManager(VisResourceManager_cl* manager, VColorRef viewerColor);
    // False when the manager is not registered.
    bool UnregisterResourceManager(VisResourceManager_cl* manager);
    // The first registered manager of that name (compared exactly), or null.
    VisResourceManager_cl* GetResourceManagerByName(const char* name) const;
    int GetResourceManagerCount() const { return static_cast<int>(m_managers.size()); }
    // The viewer colour of a registered manager, or null when it is not registered.
    const VColorRef* GetViewerColor(const VisResourceManager_cl* manager) const;
    // The resource viewer is a window of the engine's tools: there is nothing to refresh here.
    void UpdateResourceViewer() {}

private:
    struct Entry
    {
        VisResourceManager_cl* manager;
        VColorRef viewerColor;
    };
    std::vector<Entry> m_managers;
};

namespace Vision
{
extern VisResourceSystem_cl ResourceSystem;
}
