#include "GameClient/UI/Dungeon/BattleArenaScoreBoard_cl.h"

#include "GameClient/UI/InGame/InGamePanel_cl.h"

void BattleArenaScoreBoard_cl::PrepareLoad()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->LoadHUDOnce(*this, kWidgetIndex);
}

void BattleArenaScoreBoard_cl::SetExtendMode(int32_t mode, int32_t rows)
{
    InvokeRoot("SetExtendMode", VScaleformValueArg{VScaleformValue(mode), VScaleformValue(rows)});
}

void BattleArenaScoreBoard_cl::SetBattleScore(int32_t row, int32_t value, int32_t characterClass, int32_t state,
                                              const std::u16string& name, int32_t count, int32_t flag)
{
    InvokeRoot("SetBattleScore", VScaleformValueArg{VScaleformValue(row), VScaleformValue(value),
                                                    VScaleformValue(characterClass), VScaleformValue(state),
                                                    VScaleformValue(name), VScaleformValue(count),
                                                    VScaleformValue(flag)});
}
