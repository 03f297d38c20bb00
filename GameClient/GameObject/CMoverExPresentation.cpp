// How a character is presented, beyond what it does: its turn animations.
#include "GameClient/GameObject/CMoverEx.h"

namespace
{
constexpr int32_t kTurnVariant = 0;
constexpr int32_t kBigTurnVariant = 1;
constexpr int32_t kBattleStance = 1;
} // namespace

void CMoverEx::CheckTurnAnimations()
{
    if (m_bTurnAnimHold) return;
    if (GetAnimSeq(GetAnimIndex(eMotion_TurnL, kTurnVariant, kBattleStance))) m_bTurnAnim = 1;
    if (GetAnimSeq(GetAnimIndex(eMotion_TurnL, kBigTurnVariant, kBattleStance))) m_bBigTurnAnim = 1;
}
