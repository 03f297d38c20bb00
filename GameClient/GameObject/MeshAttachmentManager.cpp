/*
 * Keeps effect attachments by handle in one shared instance.
 */
#include "GameClient/GameObject/MeshAttachmentManager.h"

MeshAttachmentManager& MeshAttachmentManager::GetInstance()
{
    static MeshAttachmentManager instance;
    return instance;
}

void MeshAttachmentManager::Release()
{
    m_effects.clear();
}

// The pointer leads into the map, so it ends with DetachEffect or Release.
const MeshAttachmentManager::EffectAttachment* MeshAttachmentManager::FindEffect(int32_t handle) const
{
    const auto found = m_effects.find(handle);
    return found == m_effects.end() ? nullptr : &found->second;
}
