#include "GameClient/UI/Dungeon/BattleArenaAutoMatchingDialog_cl.h"

#include "GameClient/Manager/BattleArenaMatchState.h"

void BattleArenaAutoMatchingDialog_cl::UpdateMatchingState(int32_t state)
{
    m_matchingState = state;
    if (state == kMatching)
        BattleArenaMatchState::GetInstance().GetRemainingTimeText(BattleArenaMatchState::kArenaContent,
                                                                 m_remainingText);
    InvokeRoot("UpdateMatchingState",
               VScaleformValueArg{VScaleformValue(state), VScaleformValue(m_remainingText.c_str())});
}
