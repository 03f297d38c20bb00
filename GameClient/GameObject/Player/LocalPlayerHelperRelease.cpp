// The ten seconds between two requests to release all support companions; the server's answer is not waited for.
#include "GameClient/GameObject/Player/LocalPlayerHelperRelease.h"

bool LocalPlayerHelperRelease::TryStart(uint64_t nowMs)
{
    if (m_lastTime != 0 && nowMs <= m_lastTime + kIntervalMs) return false;
    m_lastTime = nowMs;
    return true;
}

uint64_t LocalPlayerHelperRelease::SecondsLeft(uint64_t nowMs) const
{
    const uint64_t seconds = (m_lastTime + kIntervalMs - nowMs) / 1000;
    return seconds < 1 ? 1 : seconds;
}
