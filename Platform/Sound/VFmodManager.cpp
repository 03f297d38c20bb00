#include "Platform/Sound/VFmodManager.h"

VFmodManager& VFmodManager::GlobalManager()
{
    static VFmodManager manager;
    return manager;
}
