/*
 * Gates the derived class's Reload and Unload behind one flag, so repeated calls do nothing.
 */
#include "Platform/Engine/VManagedResource.h"

bool VManagedResource::EnsureLoaded()
{
    if (m_loaded)
        return true;
    const bool read = Reload();
    m_loaded = true;
    return read;
}

void VManagedResource::EnsureUnloaded()
{
    if (!m_loaded)
        return;
    Unload();
    m_loaded = false;
}
