/*
 * Holds the current fade host as a bare pointer that Install replaces without deleting.
 */
#include "GameClient/GameObject/Character/IScreenFadeHost.h"

namespace
{
IScreenFadeHost* g_screenFadeHost = nullptr;
} // namespace

void IScreenFadeHost::Install(IScreenFadeHost* host)
{
    g_screenFadeHost = host;
}

IScreenFadeHost* IScreenFadeHost::Get()
{
    return g_screenFadeHost;
}
