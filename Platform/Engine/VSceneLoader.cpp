/*
 * Brackets a scene load between two callbacks, with m_loading tying each Finish to a started load.
 */
#include "Platform/Engine/VSceneLoader.h"

#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisionApp.h"

bool VSceneLoader::LoadScene(const char* path, int32_t flags)
{
    if (!path || !*path || !Vision::File.Exists(path)) return false;
    m_loading = true;
    m_flags = flags;
    Vision::InitWorld();
    Vision::Callbacks.OnBeforeSceneLoaded.TriggerCallbacks();
    return true;
}

void VSceneLoader::Finish()
{
    if (!m_loading) return;
    // Cleared first, so handlers see the load as over and a nested Finish returns at once.
    m_loading = false;
    Vision::Callbacks.OnAfterSceneLoaded.TriggerCallbacks();
}
