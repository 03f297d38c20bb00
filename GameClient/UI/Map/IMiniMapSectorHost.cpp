/*
 * Holds one raw, non-owning pointer to the sector host, null until Install runs.
 */
#include "GameClient/UI/Map/IMiniMapSectorHost.h"

namespace
{
IMiniMapSectorHost* g_miniMapSectorHost = nullptr;
} // namespace

void IMiniMapSectorHost::Install(IMiniMapSectorHost* host)
{
    g_miniMapSectorHost = host;
}

IMiniMapSectorHost* IMiniMapSectorHost::Get()
{
    return g_miniMapSectorHost;
}
