#include "GameClient/GameObject/MeshAttachmentManager.h"

MeshAttachmentManager& MeshAttachmentManager::GetInstance()
{
    static MeshAttachmentManager instance;
    return instance;
}

void MeshAttachmentManager::Release()
{
}
