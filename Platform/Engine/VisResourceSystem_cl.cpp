/*
 * Registers resource managers with a viewer colour and looks them up by name or by pointer. The
 * list stores plain pointers and a name search calls into the managers, so a manager has to be
 * unregistered before it is destroyed.
 */
#include "Platform/Engine/VisResourceSystem_cl.h"

#include "Platform/Engine/VisResourceManager_cl.h"

#include <algorithm>
#include <cstring>

namespace Vision
{
VisResourceSystem_cl ResourceSystem;
}

bool VisResourceSystem_cl::RegisterResourceManager(VisResourceManager_cl* manager, VColorRef viewerColor)
{
    // A non-null colour pointer means the manager is already listed, so this lookup doubles as the
    // duplicate test.
    if (!manager || GetViewerColor(manager)) return false;
    m_managers.push_back({manager, viewerColor});
    return true;
}

bool VisResourceSystem_cl::UnregisterResourceManager(VisResourceManager_cl* manager)
{
    const auto found = std::find_if(m_managers.begin(), m_managers.end(),
                                    [manager](const Entry& entry) { return entry.manager == manager; });
    if (found == m_managers.end()) return false;
    m_managers.erase(found);
    return true;
}

VisResourceManager_cl* VisResourceSystem_cl::GetResourceManagerByName(const char* name) const
{
    for (const Entry& entry : m_managers)
    {
        // A null name is compared as an empty one, since strcmp must not receive null.
        if (std::strcmp(entry.manager->GetManagerName(), name ? name : "") == 0) return entry.manager;
    }
    return nullptr;
}

const VColorRef* VisResourceSystem_cl::GetViewerColor(const VisResourceManager_cl* manager) const
{
    for (const Entry& entry : m_managers)
    {
        // The pointer leads into the vector's storage; registering or unregistering a manager can
        // invalidate it, so copy the colour to keep it.
        if (entry.manager == manager) return &entry.viewerColor;
    }
    return nullptr;
}
