// The casual-raid notice's time on the game container, counted down by the in-game panel's frames.
#include "GameClient/UI/Dungeon/CasualRaidNoticeTimer.h"

#include "GameClient/UI/InGame/InGamePanel_cl.h"

void CasualRaidNoticeTimer::DeleteCasualraidNotics()
{
    m_panel.InvokeRoot("DeleteCasualraidNotics");
    m_seconds = 0.0f;
}

void CasualRaidNoticeTimer::CountDown(float frameSeconds)
{
    if (m_seconds <= 0.0f) return;
    m_seconds -= frameSeconds;
    if (m_seconds <= 0.0f) DeleteCasualraidNotics();
}
