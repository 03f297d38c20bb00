/*
 * Keeps one program-wide host pointer, not owned here, which is null until Install sets it.
 */
#include "GameClient/GameObject/Character/IForceMembersHost.h"

namespace
{
IForceMembersHost* g_forceMembersHost = nullptr;
} // namespace

void IForceMembersHost::Install(IForceMembersHost* host)
{
    g_forceMembersHost = host;
}

IForceMembersHost* IForceMembersHost::Get()
{
    return g_forceMembersHost;
}
