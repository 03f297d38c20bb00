// The upper-body split of an action that begins while the legs do something else.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Action/VAnimationInfo.h"
#include "GameClient/Table/TableRecords.h"

void CMoverEx::SetUpperBodyAction(const VAnimationInfo& description)
{
    const bool upperBody = description.m_nActionKind == 1;
    if (upperBody == (m_bUpperBodyBlend != 0)) return;
    if (!upperBody)
    {
        // A skill laid over the motion goes on while the legs begin their next sequence; it ends with its own
        // upper-body animation.
        if (m_action.GetCurAction() && !IsStatus(OBJ_STATUS_SKILL) && IsUpperBodyAnimationPlaying()) return;
        m_bUpperBodyBlend = 0;
        BlendOutUpperBodyAnimation();
        return;
    }
    m_bUpperBodyBlend2 = 0;
    const bool player = GetCharacterKind() == CharacterIdentity::kCharacterKindPlayer;
    if (player)
        m_iUpperBodyAnim = GetAnimIndex(GetUpperMotionName(description.m_szName, m_byMoveDirType, m_bUpperBodyBlend2));
    else if (m_action.GetCurAction())
        m_iUpperBodyAnim = GetAnimIndex(m_cast.GetAttackAnimName(*m_action.GetCurAction(), m_action.GetStage()));
    else
        m_iUpperBodyAnim = GetAnimIndex(description.m_szName);
    const bool legsRun = !m_action.GetCurAction() || m_action.GetCurAction()->upperBodyClass > 1;
    m_bUpperBodyBlend = legsRun ? 3 : player ? 2 : 1;
    int32_t key = m_iUpperBodyAnim;
    if (GetMovePosition().IsSet())
    {
        if (m_bUpperBodyBlend == 3)
            key = GetAnimIndex(eMotion_Run, m_byMoveDirType, CharacterStance::kBattleStance);
        else
            key = GetAnimIndex(eMotion_WalkLower, player ? (m_byMoveDirType == 3 ? 3 : 0) : m_byMoveDirType,
                               CharacterStance::kBattleStance);
    }
    if (key != kNoAnimation && key != GetCurrentAnimKey()) ChangeMotion(AnimKeyToMotion(key), 1, 1);
}
