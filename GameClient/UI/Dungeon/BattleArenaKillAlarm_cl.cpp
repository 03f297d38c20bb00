#include "GameClient/UI/Dungeon/BattleArenaKillAlarm_cl.h"

#include "GameClient/UI/InGame/InGamePanel_cl.h"

void BattleArenaKillAlarm_cl::PrepareLoad()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->LoadHUDOnce(*this, kWidgetIndex);
}

void BattleArenaKillAlarm_cl::AddKillAlarm(const std::u16string& killerName, int32_t killerClass,
                                           const std::u16string& victimName, int32_t victimClass)
{
    if (!HasFlashRoot())
    {
        PrepareLoad();
        return;
    }
    InvokeRoot("AddKillAlarm", VScaleformValueArg{VScaleformValue(killerName), VScaleformValue(killerClass),
                                                  VScaleformValue(victimName), VScaleformValue(victimClass)});
}
