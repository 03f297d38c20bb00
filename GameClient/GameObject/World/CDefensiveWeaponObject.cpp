/*
 * Lets a character man a mounted weapon and makes the weapon aim where its rider looks. A pick
 * either seats the local player at once or asks the server, and TakeRider stores the rider as an
 * id, with -1 for an empty seat. Each think looks that id up again, copies the rider's yaw and
 * pitch, and then turns the barrel toward a point far along that view. The ridden status and the
 * rider id belong together: once the status is gone, the next update empties the seat.
 */
#include "GameClient/GameObject/World/CDefensiveWeaponObject.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/hkvEulerUtil.h"

#include <cmath>

V_IMPLEMENT_DYNCREATE(CDefensiveWeaponObject, CMonster, &Vision::GetEngineModule())

CDefensiveWeaponObject::CDefensiveWeaponObject()
{
    Interaction().SetManagerKind(InterActionManager::kKindInteractive);
}

CDefensiveWeaponObject::~CDefensiveWeaponObject()
{
    m_arm.Attach(LookatArm::kNoBone, hkvMat3());
    m_riderId = -1;
}

void CDefensiveWeaponObject::SetHighlightStatus(bool highlight)
{
    CMoverEx::SetHighlightStatus(highlight);
    HeadUpDisplay_cl::SetPanelCrossHairType(highlight ? HeadUpDisplay_cl::kCrossHairInteraction
                                                      : HeadUpDisplay_cl::kCrossHairNormal);
}

void CDefensiveWeaponObject::TakeRider(int32_t riderId)
{
    // The old rider must be let go before the id is overwritten, because ClearRider finds the
    // local player by the stored id. Taking the same rider again skips this step but still
    // notifies the player.
    if (riderId != m_riderId) ClearRider();
    m_riderId = riderId;
    SetStatus(kRiddenStatus);
    if (CMyPlayer* me = FindLocalRider()) me->OnRideDefensiveWeapon(true, this);
}

void CDefensiveWeaponObject::ClearRider()
{
    // Looked up before the id is reset; afterwards FindLocalRider would find nobody and the player
    // would never hear that the ride is over. The seat already counts as empty when the player is
    // told.
    CMyPlayer* me = FindLocalRider();
    m_riderId = -1;
    if (me) me->OnRideDefensiveWeapon(false, this);
}

CMyPlayer* CDefensiveWeaponObject::FindLocalRider() const
{
    // Null for any other character's ride, so the mount and dismount calls reach the local player
    // alone.
    CMyPlayer* me = m_riderId >= 0 ? CObjectMng::FindMyPlayer() : nullptr;
    return me && me->GetObjectId() == m_riderId ? me : nullptr;
}

void CDefensiveWeaponObject::OnPicked(int32_t kind)
{
    // Only the left button's key code counts, and a taken seat ignores the pick.
    if (kind != VMouseButton::kKeyCodes[VMouseButton::kLeft] || m_riderId >= 0) return;
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me || !me->IsCanJump() || me->GetDistanceTo(GetPosition()) > kRideRange) return;
    if (CGeneral::GetInstance()->m_iTestClient != 0)
    {
        // Without a server the seat is taken here, and the weapon marks itself ridden as the server would.
        TakeRider(me->GetObjectId());
    }
    else
        CPacketParser::GetInstance().GetSocket().SendDefensiveWeaponPick(static_cast<int32_t>(GetID()));
    // The highlight and its crosshair go off on both paths, right after the pick.
    SetHighlightStatus(false);
}

void CDefensiveWeaponObject::InitFunction()
{
    CMonster::InitFunction();
    SetInvincibleActor(1);
}

void CDefensiveWeaponObject::DeInitFunction()
{
    // Runs before the base class shuts down, so the local player is released while the weapon is
    // still set up.
    ClearRider();
    CMonster::DeInitFunction();
}

const tb_Defensive_Weapon* CDefensiveWeaponObject::GetWeaponRow() const
{
    return GameTableManager::GetInstance()->FindDefensiveWeapon(static_cast<uint32_t>(GetTableID()));
}

CMoverEx* CDefensiveWeaponObject::FindRider() const
{
    if (m_riderId < 0) return nullptr;
    CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? dynamic_cast<CMoverEx*>(objects->GetMoverObject(static_cast<uint32_t>(m_riderId))) : nullptr;
}

void CDefensiveWeaponObject::ThinkFunction()
{
    if (!GameWorldManager::GetInstance().IsSceneLoaded()) return;
    // Without a rider the monster's own thinking is skipped altogether; UpdateRider then only
    // clears a damage effect that is still showing.
    if (!FindRider())
    {
        UpdateRider();
        return;
    }
    CMonster::ThinkFunction();
    // Tested after the base think, which may have changed the motion. During this motion the
    // weapon neither follows the rider nor moves its barrel.
    if (m_sMotion == eMotion_BattleToNormal) return;
    // Has to precede AimArm, which works from the angles copied here. If this call empties the
    // seat, AimArm finds no aim point and takes the barrel back toward rest.
    UpdateRider();
    AimArm(FrameClock::FrameTime());
}

void CDefensiveWeaponObject::AimArm(float dt)
{
    // A result of 0 comes from a missing aim point or from TurnToward itself; either way the arm
    // is restored instead.
    if (UpdateLookatArmRotation(dt) == 0) RestoreLookatArmRotation(dt);
}

int32_t CDefensiveWeaponObject::RegisterAnimations()
{
    // The barrel turns about "Body_Bone", at rest three quarters of a turn about the first two axes.
    constexpr float kRestTurn = 4.712389f;
    const int32_t result = CMonster::RegisterAnimations();
    // The stand-in models keep no bone order: the barrel bone is the one the arm turns about, or none.
    m_arm.Attach(HasBone("body_bone") ? 0 : LookatArm::kNoBone,
                 hkvEulerUtil::ConvertEulerToMat3_Rad(kRestTurn, kRestTurn, 0.0f));
    return result;
}

int32_t CDefensiveWeaponObject::UpdateLookatArmRotation(float)
{
    hkvVec3 point;
    if (!GetAimPoint(point)) return 0;
    return m_arm.TurnToward(point);
}

void CDefensiveWeaponObject::RestoreLookatArmRotation(float)
{
    m_arm.Restore();
}

bool CDefensiveWeaponObject::UpdateRider()
{
    CMoverEx* rider = FindRider();
    if (!rider)
    {
        if (IsDamageEffectShow()) ClearDamageEffect();
        return false;
    }
    // The rider still exists but the weapon is no longer marked as ridden, so the seat is given
    // up. This is why TakeRider sets the status along with the id.
    if (!IsStatus(kRiddenStatus))
    {
        ClearRider();
        return false;
    }
    FollowRider(*rider);
    return true;
}

void CDefensiveWeaponObject::UpdateTurn(float)
{
    // Replaces the usual turning: the yaw is taken straight from the rider, and an empty seat
    // leaves the weapon facing as it was.
    if (const CMoverEx* rider = FindRider()) FollowRider(*rider);
}

void CDefensiveWeaponObject::FollowRider(const CMoverEx& rider)
{
    m_fAimYaw = rider.GetYaw();
    // The local rider aims with its camera.
    const auto* me = dynamic_cast<const CMyPlayer*>(&rider);
    // Other riders have no camera here, so their own pitch is used. The body takes only the yaw;
    // the pitch serves the aim point.
    m_fAimPitch = me ? LocalPlayerLockOn::GetCameraPitch() : rider.GetPitch();
    SetYaw(m_fAimYaw);
}

const tb_Skill* CDefensiveWeaponObject::StartSkillAction(int32_t skillId, int32_t second)
{
    // Field 63 of a weapon's skill row marks a charged shot.
    const tb_Skill* row = GameTableManager::GetInstance()->FindSkill(static_cast<uint32_t>(skillId));
    // Marked before the base class starts the action, so the charge is already held when the skill
    // begins. The mark is only set here, not cleared for other skills.
    if (row && row->judgmentTargetMode == 1) Charge().SetHeld(1);
    return CMonster::StartSkillAction(skillId, second);
}

bool CDefensiveWeaponObject::GetAimPoint(hkvVec3& point) const
{
    constexpr float kDegToRad = 0.017453292f;
    constexpr float kAimReach = 1000.0f;
    if (!FindRider()) return false;
    hkvVec3 origin = GetPosition();
    // Raises the aim's origin by the row's height, read as an unsigned 16-bit value and so never
    // below the weapon's position. Without a row the origin stays at the position itself.
    if (const tb_Defensive_Weapon* row = GetWeaponRow()) origin.z += static_cast<float>(static_cast<uint16_t>(row->f3_7[0]));
    // The first axis of the turn by (0, -pitch, yaw - 90): ahead along the view, raised by the pitch.
    const float yaw = (m_fAimYaw - 90.0f) * kDegToRad;
    const float pitch = m_fAimPitch * kDegToRad;
    // A unit vector: yaw 90 and pitch 0 give (1, 0, 0), while yaw 90 and pitch 30 give about
    // (0.866, 0, 0.5), which puts the point 866 units ahead and 500 up.
    const hkvVec3 axis(std::cos(yaw) * std::cos(pitch), std::sin(yaw) * std::cos(pitch), std::sin(pitch));
    point = origin + axis * kAimReach;
    return true;
}
