// A character's facing: the destination yaw it turns to at its turn speed, the turn animations of the
// characters that have them, facing the target, and the direction vectors and aim points others ask for.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/FrameClock.h"
#include "Platform/Physics/vHavokCharacterController.h"

#include <cmath>
#include <numbers>

namespace
{
// In degrees, like the yaws here. UpdateTurn leaves a smaller remaining difference alone.
constexpr float kMinTurn = 1.0f;
constexpr float kAnimatedTurn = 45.0f;
constexpr int16_t kTurnVariantBig = 1;
constexpr uint8_t kTurnModeNow = 1;

bool IsTurnMotion(MotionType motion)
{
    return motion == eMotion_TurnL || motion == eMotion_TurnR;
}
} // namespace

// Yaw 0 points along -y and yaw 90 along +x: sin 90 = 1 and -cos 90 = 0 give (1, 0, 0).
hkvVec3 DirectionOfYaw(float yawDegrees)
{
    const float radians = yawDegrees * std::numbers::pi_v<float> / 180.0f;
    return hkvVec3(std::sin(radians), -std::cos(radians), 0.0f);
}

// Turns in the same sense as DirectionOfYaw: (0, -1, 0) turned by 90 becomes (1, 0, 0), the
// direction of yaw 90. The height is kept.
hkvVec3 RotatedAboutUp(const hkvVec3& v, float yawDegrees)
{
    const float radians = yawDegrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Corrects by one full turn at most, so the input must lie within -540..540, as the difference of
// two yaws in -180..180 does. 270 becomes -90; 180 and -180 stay as they are.
float WrapAngle180(float angle)
{
    if (angle > 180.0f) return angle - 360.0f;
    if (angle < -180.0f) return angle + 360.0f;
    return angle;
}

// Steps the short way round and stops at b; both angles are expected in -180..180. From 170 to
// -170 with step 30 the gap of 340 is over 180, so r rises to 200, wraps to -160, has passed b and
// becomes -170.
float RotateTowardsAngle(float a, float b, float step)
{
    float r;
    if (a > b)
    {
        if (a - b > 180.0f)
        {
            r = a + step;
            // Here b lies beyond the seam at 180, so r can reach it only after the wrap. Clamping
            // earlier would snap to b at once: 175 is already above -170.
            if (r > 180.0f)
            {
                r -= 360.0f;
                if (b < r) r = b;
            }
        }
        else
        {
            r = a - step;
            if (b > r) r = b;
        }
    }
    else if (a - b < -180.0f)
    {
        r = a - step;
        if (r < -180.0f)
        {
            r += 360.0f;
            if (b > r) r = b;
        }
    }
    else
    {
        r = a + step;
        if (b < r) r = b;
    }
    return r;
}

// Blends along the short way; t is not clamped and the result is not wrapped back. From 350 to 10
// at t = 0.5, b becomes 370 and the result is 360.
float LerpAngleDegrees(float a, float b, float t)
{
    a -= std::floor(a / 360.0f) * 360.0f;
    b -= std::floor(b / 360.0f) * 360.0f;
    if (b - a > 180.0f) b -= 360.0f;
    if (b - a < -180.0f) b += 360.0f;
    return (1.0f - t) * a + t * b;
}

void CMoverEx::TurnToYaw(float yaw, int32_t mode)
{
    if (mode == kTurnModeNow && IsMyPlayer())
        if (vHavokCharacterController* controller = GetPhysicsControl()) controller->SetPosition(GetPosition());
    SetDestYawMode(yaw, static_cast<uint8_t>(mode));
}

// The destination yaw follows the body's new facing.
void CMoverEx::SetDirectionTo(const hkvVec3& point)
{
    // The base call comes first because the yaw is read back from the body; a destination left at
    // the old yaw would make UpdateTurn turn the body back.
    CMover::SetDirectionTo(point);
    m_turn.SetDestYaw(GetOrientationYaw());
}

void CMoverEx::ResetLook(int32_t value)
{
    m_turn.SetDestPitch(0.0f);
    if (m_turn.GetPitchWeight() != 0.0f)
    {
        m_turn.SetPitchWeight(0.0f);
        UpdatePitchBlendWeight(0.0f);
    }
    RestoreLookatArmRotation(static_cast<float>(value));
}

// True means the body was stepped here and UpdateTurn has nothing left to do. Without a target
// object it returns false, and the ordinary turn goes on.
bool CMoverEx::TurnToTarget(float dt)
{
    if (!m_turn.GetFaceTarget()) return false;
    FaceTarget(0);
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMover* target = objects && GetTargetID() != kNoObjectID ? objects->GetMoverObject(GetTargetID()) : nullptr;
    if (!target) return false;
    m_turn.SetDestYaw(GetYawFromVector(target->GetPosition() - GetPosition()));
    SetOrientationYaw(RotateTowardsAngle(GetOrientationYaw(), m_turn.GetDestYaw(), m_turn.StepFor(dt)));
    return true;
}

void CMoverEx::UpdateTurn(float dt)
{
    if (m_turn.IsInstantTurn() || IsStatus(OBJ_STATUS_DEATH) || IsStatus(OBJ_STATUS_FREEZE) || !m_turn.IsEnabled())
        return;
    if (GetType() != TYPE_OBJ_PLAYER && m_movement.IsSpinning())
    {
        // The spin starts from the destination yaw and its result is stored there again, so each
        // update continues from the last one and no difference is left to turn back when the spin
        // ends.
        const float yaw = m_movement.Spin(m_turn.GetDestYaw(), dt);
        SetOrientationYaw(yaw);
        m_turn.SetDestYaw(yaw);
        return;
    }
    if (TurnToTarget(dt)) return;
    float diff = m_turn.GetDestYaw() - GetOrientationYaw();
    bool force = false;
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMover* target = objects && GetTargetID() != kNoObjectID ? objects->GetMoverObject(GetTargetID()) : nullptr;
    if (GetTargetID() != kNoObjectID)
    {
        if (m_action.IsActionTracking())
        {
            FaceTarget(0);
            SetDestYawMode(m_turn.GetDestYaw(), 2);
            return;
        }
        // This applies only with a target: a skill or attack that does not track it keeps the
        // facing it has.
        if (IsStatus(OBJ_STATUS_SKILL) || IsStatus(OBJ_STATUS_ATTACK)) return;
        if (m_sMotion == eMotion_Gaze)
        {
            force = true;
            FaceTarget(1);
        }
        else if (IsTurnMotion(m_sMotion) && !m_turn.IsTurnStarted())
            FaceTarget(0);
        else if (m_sMotion == eMotion_Stand)
        {
            if (!m_identity.TurnsToTargetStanding()) return;
            if (target)
            {
                m_turn.SetDestYaw(GetYawFromVector(target->GetPosition() - GetPosition()));
                diff = m_turn.GetDestYaw() - GetOrientationYaw();
            }
        }
    }
    // Without the wrap the size and the sign would be wrong: destination 170 and body -170 give
    // 340, which is really -20, a small turn the other way.
    diff = WrapAngle180(diff);
    if (std::fabs(diff) < kMinTurn) return;
    if (!m_turn.ReadyToTurn(diff, FrameClock::GameTime(), m_sMotion == eMotion_Stand)) return;
    if (GetMovePosition().IsSet() && IsMoving()) return;
    if (std::fabs(diff) > kAnimatedTurn && !m_turn.IsTurning())
    {
        if (m_turn.HasTurnAnim() && m_sMotion == eMotion_Stand)
        {
            // ChangeMotion takes no variant argument, so the variant is set in the member just for
            // this call and cleared after it, or later motion changes would still find it.
            if (std::fabs(diff) > CharacterTurn::kBigTurn && m_turn.HasBigTurnAnim()) m_sTurnVariant = kTurnVariantBig;
            ChangeMotion(diff > 0.0f ? eMotion_TurnL : eMotion_TurnR, 1, 1);
            m_sTurnVariant = 0;
        }
        m_turn.StartTurning();
    }
    // A character with turn animations rotates only while one of them plays; one without rotates
    // at once. This replaces the force set for the gaze motion, which counts only while no turn is
    // running.
    if (m_turn.IsTurning())
        force = m_turn.HasTurnAnim() ? IsTurnMotion(m_sMotion) : true;
    else if (std::fabs(diff) <= kAnimatedTurn)
        force = true; // a small turn needs no turn animation: the body turns at once
    if (!force) return;
    SetOrientationYaw(RotateTowardsAngle(GetOrientationYaw(), m_turn.GetDestYaw(), m_turn.StepFor(dt)));
}
