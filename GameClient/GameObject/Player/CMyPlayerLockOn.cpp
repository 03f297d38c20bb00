// The local player's lock-on in mazes: the nearest enemy within 3000 units (in the horizontal plane) that was
// not locked before becomes the target, the camera keeps turning toward it, and cycling walks back through
// the targets locked since the mode was switched on. Targets are kept by object id and looked up each time.
// Outside lock-on the camera may follow the player round; the camera's pitch is what a ridden weapon aims by.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Network/CPacketParser.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

#include <cmath>

namespace
{
constexpr float kLockOnReach = 3000.0f;
constexpr float kLockOnTurnFactor = 0.1f;
constexpr uint32_t kHiddenStatus = 0x2000 | 0x40000;
constexpr float kLockOnSightHeight = 100.0f;
constexpr float kCameraFollowYawOffset = 181.5f;
// A skill with this camera flag keeps the camera where it looks.
constexpr uint8_t kSkillHoldsCameraYaw = 0x10;
constexpr float kCameraFollowPace = 0.3f;

float HorizontalDistance(const hkvVec3& a, const hkvVec3& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// A mover already taken out of the world waits in the lists for the end of the frame: it is no candidate.
bool IsLockableMonster(const CMonster& monster)
{
    return !monster.IsRemoved() && !monster.IsStatus(OBJ_STATUS_DIE | OBJ_STATUS_DEATH | kHiddenStatus) &&
           monster.HasTargetableRow() &&
           !VGamePlugInSceneManager::GetInstance().IsInsideEventBox(VEventBox::kSafeArea, monster.GetPosition());
}

struct LockOnScan
{
    CMoverEx* best = nullptr;
    float bestDistance = 0.0f;
    bool inReach = false;
};

bool IsLockablePlayer(const CMyPlayer& me, const CPlayer& player)
{
    return !player.IsRemoved() && !player.IsStatus(OBJ_STATUS_DEATH) && me.IsEnemy(&player);
}

bool CanSeeLockOnCandidate(const CMyPlayer& me, const CMoverEx& candidate)
{
    const hkvVec3 eye = me.GetPosition() + hkvVec3(0.0f, 0.0f, kLockOnSightHeight);
    const hkvVec3 target = candidate.GetPosition() + hkvVec3(0.0f, 0.0f, kLockOnSightHeight);
    return VGamePlugInSceneManager::GetInstance().CheckMoverVisibleLastFrame(eye, target);
}

// The nearest not locked before wins, the later of two at the same distance.
void ScanLockOnCandidate(const CMyPlayer& me, CMoverEx& candidate, LockOnScan& scan)
{
    if (!CanSeeLockOnCandidate(me, candidate)) return;
    const float distance = HorizontalDistance(candidate.GetPosition(), me.GetPosition());
    if (distance > scan.bestDistance) return;
    scan.inReach = true;
    if (me.IsVisitedLockOnTarget(candidate.GetID())) return;
    scan.best = &candidate;
    scan.bestDistance = distance;
}
} // namespace

CMoverEx* CMyPlayer::GetLockOnTarget() const
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects || m_lockOn.GetTargetId() == kNoObjectID) return nullptr;
    return dynamic_cast<CMoverEx*>(objects->GetMoverObject(m_lockOn.GetTargetId()));
}

// In mazes only: switching on locks the nearest enemy within 3000 not locked before; cycling walks back
// through the targets locked since; with every target in reach locked the mode switches off.
void CMyPlayer::SetLockOnMode(uint8_t mode)
{
    if (!CPacketParser::GetInstance().IsInMaze()) return;
    m_lockOn.SetMode(mode);
    SetLockOnTarget(nullptr);
    if (mode != 0) SelectLockOnTarget(false);
}

void CMyPlayer::SelectLockOnTarget(bool cycle)
{
    if (!CPacketParser::GetInstance().IsInMaze()) return;
    if (cycle)
    {
        const uint32_t next = m_lockOn.GetCycleTargetId();
        if (next == kNoObjectID) return;
        CObjectMng* objects = CObjectMng::GetInstance();
        if (next != m_lockOn.GetTargetId() && objects)
            SetLockOnTarget(dynamic_cast<CMoverEx*>(objects->GetMoverObject(next)));
        return;
    }
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    LockOnScan scan{nullptr, kLockOnReach, false};
    // In player-versus-player mazes the enemy players come first; monsters only when no new player was found.
    if (objects->IsPvPMap())
        for (const auto& [id, player] : objects->GetPlayers())
            if (player && player.GetPtr() != this && IsLockablePlayer(*this, *player))
                ScanLockOnCandidate(*this, *player, scan);
    if (!scan.best)
        for (const auto& [id, monster] : objects->GetMonsters())
            if (monster && IsLockableMonster(*monster)) ScanLockOnCandidate(*this, *monster, scan);
    if (scan.best)
    {
        m_lockOn.Visit(scan.best->GetID());
        SetLockOnTarget(scan.best);
    }
    else if (scan.inReach)
    {
        SetLockOnMode(0);
    }
}

// The target wears the player's targeting mark while it is locked.
void CMyPlayer::SetLockOnTarget(CMoverEx* target)
{
    const uint32_t id = target ? target->GetID() : kNoObjectID;
    if (id == m_lockOn.GetTargetId() && (!target || target->TargetMarks().GetTargetingMark())) return;
    if (CMoverEx* previous = id == m_lockOn.GetTargetId() ? nullptr : GetLockOnTarget()) previous->SetTargetingMark(0);
    m_lockOn.SetTargetId(id);
    if (target) target->SetTargetingMark(1);
}

bool CMyPlayer::IsVisitedLockOnTarget(uint32_t objectId) const
{
    return m_lockOn.IsVisited(objectId);
}

void CMyPlayer::ForgetLockOnTarget(uint32_t objectId)
{
    if (objectId == m_lockOn.GetTargetId()) SetLockOnTarget(nullptr);
    m_lockOn.Forget(objectId);
}

// Each frame: off once the target is gone, dead or beyond 3000; otherwise the camera turns to it.
void CMyPlayer::UpdateLockOn()
{
    if (!m_lockOn.IsOn()) return;
    CMoverEx* target = GetLockOnTarget();
    if (!target || target->Stats().GetHP() < 0.0f || target->IsStatus(OBJ_STATUS_DEATH) ||
        HorizontalDistance(target->GetPosition(), GetPosition()) > kLockOnReach)
    {
        SetLockOnMode(0);
        return;
    }
    TurnCameraToLockOn(*target);
}

void CMyPlayer::TurnCameraToLockOn(const CMoverEx& target)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    auto* lookAt = camera ? camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT) : nullptr;
    if (!lookAt) return;
    const float wanted = CMover::GetYawFromVector(GetPosition() - target.GetPosition());
    lookAt->SetYaw(LerpAngleDegrees(camera->GetOrientation().x, wanted, kLockOnTurnFactor));
}

// Outside lock-on the camera may swing slowly round behind the player, at the pace the player itself turns.
// Each frame while the follow switch is set and no lock-on runs: the camera swings behind the player.
void CMyPlayer::UpdateCameraFollow(float dt)
{
    if (!m_directing.IsCameraFollowOn() || m_lockOn.IsOn() || IsStatus(OBJ_STATUS_EVADE)) return;
    const bool skillHoldsYaw = CurrentAction().GetCurAction() && (Divergence().GetActionFlags(CurrentAction().GetCurAction()) & kSkillHoldsCameraYaw);
    if ((m_inputLockBits & kInputLockCutScene) || skillHoldsYaw) return;
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    auto* lookAt = camera ? camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT) : nullptr;
    if (!lookAt) return;
    const auto upright = [](float yaw) { return yaw < 0.0f ? yaw + 360.0f : yaw; };
    const float wanted = upright(GetYaw() + kCameraFollowYawOffset);
    const float current = upright(camera->GetOrientation().x);
    lookAt->SetYaw(LerpAngleDegrees(current, wanted, dt * Turn().GetRate() * Turn().GetRate2() * kCameraFollowPace));
}

// The main camera's pitch in degrees, up positive.
float CMyPlayer::GetCameraPitch() const
{
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    const VisContextCamera_cl* camera = context ? context->GetCamera() : nullptr;
    if (!camera) return 0.0f;
    float roll = 0.0f;
    float pitch = 0.0f;
    float yaw = 0.0f;
    hkvEulerUtil::ConvertMat3ToEuler_Rad(camera->GetRotationMatrix(), roll, pitch, yaw);
    return -pitch * 180.0f / 3.14159265f;
}
