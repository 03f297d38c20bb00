/*
 * Keeps a function pointer and calls it at each request, so no sector id is stored here that could
 * grow stale.
 */
#include "GameClient/UI/InGame/CurrentSectorQuery.h"

#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
CurrentSectorQuery g_currentSectorQuery = nullptr;
bool g_missingSectorQueryLogged = false;
} // namespace

void SetCurrentSectorQuery(CurrentSectorQuery query)
{
    g_currentSectorQuery = query;
}

int32_t GetCurrentSectorForPanel()
{
    if (g_currentSectorQuery) return g_currentSectorQuery();
    // The flag is never cleared, so removing the query again later adds no second log entry.
    if (!g_missingSectorQueryLogged)
        CDebugLog::GetInstance()->ShowLog(0, "GetCurrentSectorForPanel>> no sector query installed: outside every sector");
    g_missingSectorQueryLogged = true;
    return -1;
}
