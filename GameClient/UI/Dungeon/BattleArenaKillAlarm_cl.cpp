/*
 * Forwards arena kills to the feed's movie and starts loading that movie when a kill finds it
 * absent. No kill is stored here, so whoever needs the first one shown must call EnsureLoaded
 * early enough.
 */
#include "GameClient/UI/Dungeon/BattleArenaKillAlarm_cl.h"

#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

void BattleArenaKillAlarm_cl::ProcessToggleReservation()
{
    CDebugLog::GetInstance()->ShowLog(0, "BattleArenaKillAlarm_cl::ProcessToggleReservation()");
}

void BattleArenaKillAlarm_cl::SetVisible(bool show)
{
    m_shown = show;
    InvokeRoot("SetVisible", VScaleformValueArg{show});
}

bool BattleArenaKillAlarm_cl::GetVisible() const
{
    // Both the last requested visibility and the base class must agree.
    return m_shown && UIObjectOf::GetVisible();
}

void BattleArenaKillAlarm_cl::EnsureLoaded()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->LoadHUDOnce(*this, kWidgetIndex);
}

void BattleArenaKillAlarm_cl::AddKillAlarm(const std::u16string& killerName, int32_t killerClass,
                                           const std::u16string& victimName, int32_t victimClass)
{
    // A reserved toggle lets the call through even without the root clip; only when both are
    // missing is the load started instead.
    if (!HasFlashRoot() && !(GetStateBits() & kStateToggleReserved))
    {
        EnsureLoaded();
        return;
    }
    InvokeRoot("AddKillAlarm", VScaleformValueArg{VScaleformValue(killerName), VScaleformValue(killerClass),
                                                  VScaleformValue(victimName), VScaleformValue(victimClass)});
}
