// The vertical curve's start, its steps and the landing, and the foot-height snap of a jump skill.
#include "GameClient/GameObject/Character/CharacterJump.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "Platform/Engine/hkvMat3.h"

#include <cmath>

namespace
{
constexpr const char* kFootBone = "Bip01 R Foot";
} // namespace

float CharacterJump::ComputeJumpStartSpeed(float& height, bool flying)
{
    if (!flying || m_gained < 0.0f) m_gained = 0.0f;
    if (height + m_gained > m_riseLimit)
    {
        height = m_riseLimit - m_gained;
        if (height <= 0.0f) return 0.0f;
    }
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
    m_curveTime = kFallCurveTime;
    m_curveHeight = HeightAt(kFallCurveTime);
    m_velocity = 0.0f;
}

void CharacterJump::FallSteadily(float factor)
{
    m_power = m_gravity * factor;
    m_jumping = 0;
    m_state = 0;
}

bool CharacterJump::RunHang(float& dt)
{
    if (!(m_hangTime > 0.0f)) return false;
    m_hangTime -= dt;
    if (m_hangTime >= 0.0f) return true;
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
    if (lineHeight <= 0.0f) return -kLineFallSpeed * dt;
    const float velocity = lineHeight - m_curveHeight;
    m_curveHeight = lineHeight;
    return velocity;
}

float CharacterJump::StepAlongCurve(float dt)
{
    float velocity;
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
    if (m_state != 0)
    {
        m_state = 0;
        m_landTime = now;
    }
    m_count = 0;
    m_gained = 0.0f;
}

// A jump skill that starts in the air: the body is put at the height of its foot.
void CharacterJump::SnapToFootHeight(CMoverEx& mover)
{
    hkvVec3 foot;
    hkvMat3 rotation;
    if (!mover.GetBoneWorldSpaceTransformation2(kFootBone, foot, rotation)) return;
    const hkvVec3& position = mover.GetPosition();
    mover.SetPosition_ForLua(hkvVec3(position.x, position.y, foot.z));
}
