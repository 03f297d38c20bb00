#include "GameClient/UI/Dungeon/BattleArenaDialog_cl.h"

#include "GameClient/Manager/BattleArenaMatchState.h"

void BattleArenaDialog_cl::Refresh()
{
    const BattleArenaMatchState& arena = BattleArenaMatchState::GetInstance();
    std::u16string info;
    arena.GetScheduleText(BattleArenaMatchState::kArenaContent, info);
    SetEnabledMatchBtn(arena.IsMatchingAvailable(BattleArenaMatchState::kArenaContent));
    SetInfoMessageText(info);
}

void BattleArenaDialog_cl::SetEnabledMatchBtn(bool enabled)
{
    m_matchEnabled = enabled;
    InvokeRoot("SetEnabledMatchBtn", VScaleformValueArg{enabled});
}

void BattleArenaDialog_cl::SetInfoMessageText(const std::u16string& text)
{
    m_infoText = text;
    InvokeRoot("SetInfoMessageText", VScaleformValueArg{VScaleformValue(m_infoText.c_str())});
}
