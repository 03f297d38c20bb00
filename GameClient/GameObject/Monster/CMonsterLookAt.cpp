// Where a monster looks while it turns: its upper body pitched, or its head turned toward its target or by the
// bones of its head-turn index, as its row's look-at mode says.
#include "GameClient/GameObject/Monster/CMonster.h"

#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"

namespace
{
constexpr uint8_t kLookNone = 0;
constexpr uint8_t kLookPitch = 1;
constexpr uint8_t kLookHeadLast = 3;
constexpr uint8_t kLookHeadTurnBase = 4;
// The pitch blend is full at 45 degrees still to turn.
constexpr float kPitchFullTurn = 45.0f;
constexpr float kHeadTurnReach = 90.0f;
constexpr float kHeadTurnBack = 45.0f;
constexpr float kHeadTurnSpeed = 6.0f;
} // namespace

void CMonster::UpdateTurn(float dt)
{
    if (Movement().GetType() == kMovementOwnTurn1 || Movement().GetType() == kMovementOwnTurn2) return;
    CMoverEx::UpdateTurn(dt);
    const uint8_t mode = m_pRow ? m_pRow->lookAtMode : kLookNone;
    if (mode == kLookNone) return;
    // How far the monster still has to turn toward the yaw it wants.
    const float d = WrapAngle180(Turn().GetDestYaw() - GetOrientationYaw());
    if (mode == kLookPitch)
    {
        const float weight = m_headLook.HasUpperBodyLayer() ? d / kPitchFullTurn : 0.0f;
        if (weight == Turn().GetPitchWeight()) return;
        Turn().SetPitchWeight(weight);
        m_headLook.UpdatePitchBlendWeight(weight);
        return;
    }
    if (mode <= kLookHeadLast)
    {
        hkvVec3 point;
        const bool ready =
            m_sMotion == eMotion_Stand && Stance().GetBattlePose() && IsCanTurn() && Turn().GetTargetAimPoint(point);
        if (!ready || m_headLook.UpdateLookatHeadRotation(&point, dt) == 0) m_headLook.RestoreLookatHeadRotation(dt);
        return;
    }
    m_headLook.SetHeadTurnIndex(mode - kLookHeadTurnBase);
    if (d > 0.0f)
        m_headLook.TurnHead(kHeadTurnReach, dt, -kHeadTurnBack, d, kHeadTurnSpeed);
    else if (d < 0.0f)
        m_headLook.TurnHead(-kHeadTurnReach, dt, d, kHeadTurnBack, kHeadTurnSpeed);
    else
        m_headLook.RelaxHead(dt, kHeadTurnSpeed);
}
