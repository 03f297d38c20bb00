// The vertical curve's start, its steps and the landing; the character's vertical move along the curve or the
// action data's jump line, its landing, the start of a jump skill and the foot-height snap of one.
#include "GameClient/GameObject/Character/CharacterJump.h"

#include "GameClient/Action/JumpDataCurve.h"
#include "GameClient/Action/PlayerActionData.h"
#include "GameClient/Action/VActionResourceLump.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <cmath>

namespace
{
constexpr float kLandRange = 50.0f;
// Compared with the height change of one step, not a speed per second, so it takes a step of more
// than 40 units down.
constexpr float kFastFallVelocity = -40.0f;
constexpr float kFastFallExtra = 10.0f;
constexpr uint8_t kChargeStateEndOnly = 1;
// How long (ms) a jump skill's user waits before its fall is handled.
constexpr uint32_t kJumpSkillWaitMs = 10000;

// The "JumpLine" curve of the character's action data; null without one.
const JumpDataCurve* FindJumpLine(CMoverEx& mover)
{
    const VActionResourceLump* lump = mover.ActionData().LoadActionLump(mover);
    return lump ? lump->FindJumpCurve(PlayerActionData::kJumpCurveName) : nullptr;
}

// The height of a curve at t: straight between the points, the last point's height outside them (0 for
// a curve without points).
float EvaluateJumpCurve(const JumpDataCurve& curve, float t)
{
    const std::vector<JumpDataCurve::Key>& keys = curve.m_aKeys;
    if (keys.empty()) return 0.0f;
    for (size_t i = 0; i + 1 < keys.size(); ++i)
    {
        const JumpDataCurve::Key& a = keys[i];
        const JumpDataCurve::Key& b = keys[i + 1];
        // Each span includes its start and excludes its end. Between points (0, 0) and (0.4, 200),
        // t = 0.1 gives 50.
        if (a.x <= t && t < b.x) return b.x == a.x ? a.y : a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x);
    }
    // A line whose last point is at 0 or below makes StepAlongLine switch to its constant fall.
    return keys.back().y;
}
constexpr const char* kFootBone = "Bip01 R Foot";
} // namespace

float CharacterJump::ComputeJumpStartSpeed(float& height, bool flying)
{
    // Only a flying body carries its gain into the next rise, and a negative gain never raises the
    // allowance.
    if (!flying || m_gained < 0.0f) m_gained = 0.0f;
    if (height + m_gained > m_riseLimit)
    {
        // The cut height goes back through the reference, and StartVerticalMove picks rise or fall
        // by it. With a limit of 300 and 250 gained, a height of 100 becomes 50.
        height = m_riseLimit - m_gained;
        if (height <= 0.0f) return 0.0f;
    }
    // The curve peaks at u²/(2g), so this speed tops out exactly at the height: 100 at gravity
    // 1960 gives about 626.
    return std::sqrt(height * 2.0f * m_gravity);
}

void CharacterJump::StartVerticalMove(float height, int32_t, bool flying)
{
    ResetJumpLine();
    const float u = ComputeJumpStartSpeed(height, flying);
    if (height > 0.0f)
        Rise(u, height);
    else
        ContinueFalling();
}

void CharacterJump::Rise(float power, float startHeight)
{
    m_power = power;
    m_startHeight = startHeight;
    m_curveTime = 0.0f;
    m_curveHeight = 0.0f;
    m_velocity = 1.0f;
}

void CharacterJump::ContinueFalling()
{
    // Time and height are set together, so the next step moves only by the difference from this
    // point. With power 0 and gravity 1960 the height here is -245.
    m_curveTime = kFallCurveTime;
    m_curveHeight = HeightAt(kFallCurveTime);
    m_velocity = 0.0f;
}

void CharacterJump::FallSteadily(float factor)
{
    // The factor must be negative for StepAlongCurve to take its constant fall: -0.5 at gravity
    // 1960 gives -980 units per second.
    m_power = m_gravity * factor;
    m_jumping = 0;
    m_state = 0;
}

bool CharacterJump::RunHang(float& dt)
{
    if (!(m_hangTime > 0.0f)) return false;
    m_hangTime -= dt;
    if (m_hangTime >= 0.0f) return true;
    // The part of the frame after the hang still moves the body: 0.01 s left in a 0.016 s frame
    // hands back 0.006 s.
    dt = -m_hangTime;
    m_hangTime = 0.0f;
    return false;
}

float CharacterJump::Advance(float dt)
{
    m_curveTime += dt;
    return m_curveTime;
}

float CharacterJump::StepAlongLine(float lineHeight, float dt)
{
    // The curve height stays untouched here, as the fall no longer follows the line. A step of
    // 0.02 s drops 39.2 units.
    if (lineHeight <= 0.0f) return -kLineFallSpeed * dt;
    const float velocity = lineHeight - m_curveHeight;
    m_curveHeight = lineHeight;
    return velocity;
}

float CharacterJump::StepAlongCurve(float dt)
{
    float velocity;
    // A power of 0 belongs to the curve: it falls from rest and speeds up, while a negative power
    // falls evenly.
    if (m_power >= 0.0f)
    {
        const float h = HeightAt(m_curveTime);
        velocity = h - m_curveHeight;
        m_curveHeight = h;
    }
    else
    {
        velocity = m_power * dt;
        m_curveHeight += velocity;
    }
    // The first step that no longer rises arms the hang, which holds the body from the next frame
    // on. Clearing the apex time keeps it from starting again on the way down.
    if (velocity <= 0.0f && m_apexHangTime > 0.0f)
    {
        m_hangTime = m_apexHangTime;
        m_apexHangTime = 0.0f;
    }
    return velocity;
}

void CharacterJump::ResetJumpLine()
{
    m_jumping = 0;
    m_state = 0;
    m_landTime = 0.0f;
}

void CharacterJump::Land(float now)
{
    m_jumping = 0;
    // The landing time is stamped only when a jump state was on, so landing again without one
    // keeps the earlier time.
    if (m_state != 0)
    {
        m_state = 0;
        m_landTime = now;
    }
    m_count = 0;
    m_gained = 0.0f;
}

void CharacterJump::MarkGrounded()
{
    m_owner.m_bGrounded = 1;
    m_owner.SendMoverMessage(0, 1.0f);
    m_owner.Jump().Land(FrameClock::GameTime());
}

void CharacterJump::UpdateVerticalMove()
{
    if (m_owner.m_bNoVerticalMove || !m_owner.Grab().IsAttachFree()) return;
    float dt = FrameClock::FrameTime();
    // The hang runs on unscaled frame time; only what is left of the frame is multiplied by the
    // character's time scale.
    if (RunHang(dt)) return;
    dt *= m_owner.GetTimeScale();
    const float t = Advance(dt);
    const JumpDataCurve* jumpLine = FollowsJumpLine() ? FindJumpLine(m_owner) : nullptr;
    const float velocity = jumpLine ? StepAlongLine(EvaluateJumpCurve(*jumpLine, t), dt) : StepAlongCurve(dt);
    SetVelocity(velocity);
    hkvVec3 position = m_owner.GetPosition();
    position.z += velocity;
    // The search range grows with the step, so a fast fall does not pass through the ground
    // between two frames: a step of -60 searches 70 units, one of -40 still 50.
    const float landRange = velocity < kFastFallVelocity ? kFastFallExtra - velocity : kLandRange;
    if (velocity < 0.0f)
    {
        // The ground check works on a copy, and only its z is taken over, so landing does not
        // shift the body sideways.
        hkvVec3 ground = position;
        if (m_owner.CheckLandZPos(ground, landRange, 0.0f))
        {
            position.z = ground.z;
            MarkGrounded();
            m_owner.OnLanded();
        }
    }
    m_owner.SetPosition_ForLua(position);
    // This also runs after a landing, where Land has just cleared the gain, so the falling step
    // can leave it below 0; ComputeJumpStartSpeed lifts that to 0.
    AddGained(velocity);
}

void CharacterJump::OnLand()
{
    // Leaving here keeps the skip flag for a later landing, whereas a dead character plays nothing
    // but still clears it.
    if (m_owner.IsStatus(OBJ_STATUS_EVADE)) return;
    if (!m_owner.IsStatus(OBJ_STATUS_DEATH))
    {
        if (!m_owner.CurrentAction().GetCurAction())
        {
            if (!GetSkipLandMotion()) m_owner.ChangeMotion(eMotion_JumpLand, 1, 1);
        }
        else if (m_owner.CurrentAction().GetCurAction()->noLanding != 1)
        {
            // An action that lands goes on with its end stage, unless that already plays.
            const tb_Skill& action = *m_owner.CurrentAction().GetCurAction();
            const int32_t endStage =
                m_owner.GetAnimIndex(m_owner.Cast().GetAttackAnimName(action, CharacterAction::kStageEnd));
            // This layout plays the plain landing motion even when the action has an end stage
            // animation.
            if (m_owner.CurrentAction().GetStageLayout() == kChargeStateEndOnly)
                m_owner.ChangeMotion(eMotion_JumpLand, 1, 1);
            else if (endStage != CMoverEx::kNoAnimation && endStage != m_owner.GetCurrentAnimKey())
                m_owner.ChangeMotion(m_owner.AnimKeyToMotion(endStage), 1, 1);
        }
    }
    SetSkipLandMotion(0);
}

void CharacterJump::StartJumpSkill()
{
    m_owner.SendMoverMessage(1, 0.0f);
    m_owner.m_fLandTimer = 0.0f;
    m_owner.StartWait(kJumpSkillWaitMs);
    CDebugLog::GetInstance()->ShowLog(1, "SetLocatime-JumpSkill : %d", static_cast<int32_t>(m_owner.GetWaitStart()));
    if (m_owner.m_iAirAttack == 1) SnapToFootHeight();
}

// A jump skill that starts in the air: the body is put at the height of its foot.
void CharacterJump::SnapToFootHeight()
{
    hkvVec3 foot;
    hkvMat3 rotation;
    // Without the bone's transformation the character stays where it is.
    if (!m_owner.GetBoneWorldSpaceTransformation2(kFootBone, foot, rotation)) return;
    const hkvVec3& position = m_owner.GetPosition();
    m_owner.SetPosition_ForLua(hkvVec3(position.x, position.y, foot.z));
}
