/*
 * Hands out the numbered callback lists from one shared manager, which is created when GetInstance
 * is first called.
 */
#include "Platform/GamePlugin/GamePlugInCallbacks.h"

VGamePlugInCallbackManager& VGamePlugInCallbackManager::GetInstance()
{
    static VGamePlugInCallbackManager manager;
    return manager;
}

VisCallback_cl& VGamePlugInCallbackManager::GetCallback(int32_t index)
{
    if (index < 0 || index >= GamePlugInCallback::kCount) return m_none;
    return m_callbacks[index];
}
