/*
 * Registers and loads new lumps for the derived managers, and empties a manager again.
 */
#include "GameClient/Action/VBaseResourceManager.h"

#include "GameClient/Action/VBaseResourceLump.h"
#include "Platform/Engine/VisTimer.h"

namespace
{
constexpr uint32_t kLumpResourceFlags = 0x1100;
} // namespace

void VBaseResourceManager::UnloadAll()
{
    // Runs from the last index down, so removing a resource does not shift those still to be
    // visited.
    for (int i = GetResourceCount() - 1; i >= 0; --i)
    {
        VManagedResource* resource = GetResourceByIndex(i);
        resource->EnsureUnloaded();
        RemoveResource(resource);
    }
    PurgeUnusedResources();
}

void VBaseResourceManager::AddAndLoad(VBaseResourceLump* lump, const char* name)
{
    lump->SetResourceFlag(kLumpResourceFlags);
    lump->SetFilename(name ? name : "");
    lump->UpdateTimeStamp(Vision::GetTimer() ? Vision::GetTimer()->GetTime() : 0.0f);
    AddResource(lump);
    // Loading comes last because a lump reads its path from the file name set above.
    lump->EnsureLoaded();
}
