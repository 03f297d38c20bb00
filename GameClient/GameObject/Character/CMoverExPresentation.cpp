// How a character is presented, beyond what it does: its turn animations; the shader effects, the boss death
// directing, the particles during cut-scenes and the buff popups are its display's.
#include "GameClient/GameObject/Character/CMoverEx.h"

namespace
{
constexpr int32_t kTurnVariant = 0;
constexpr int32_t kBigTurnVariant = 1;
} // namespace

// Whether the character has a turn and a big-turn animation; only ever switched on.
void CMoverEx::CheckTurnAnimations()
{
    if (m_bTurnAnimHold) return;
    if (GetAnimSeq(GetAnimIndex(eMotion_TurnL, kTurnVariant, CharacterStance::kBattleStance))) m_turn.SetTurnAnim(1);
    if (GetAnimSeq(GetAnimIndex(eMotion_TurnL, kBigTurnVariant, CharacterStance::kBattleStance)))
        m_turn.SetBigTurnAnim(1);
}
