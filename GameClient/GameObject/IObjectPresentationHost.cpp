/*
 * Holds one unowned host pointer, null until Install; callers must handle null, and a later
 * Install replaces it.
 */
#include "GameClient/GameObject/IObjectPresentationHost.h"

namespace
{
IObjectPresentationHost* g_objectPresentationHost = nullptr;
} // namespace

void IObjectPresentationHost::Install(IObjectPresentationHost* host)
{
    g_objectPresentationHost = host;
}

IObjectPresentationHost* IObjectPresentationHost::Get()
{
    return g_objectPresentationHost;
}
