// The weight of a hit: the attacker's short freeze, the target's accumulated hit slow-down (refused for a while
// after a run of five), and the slow-motion window in which the local player charges a bonus. All three slow
// the character's own clock through the plug-in's slow time; the world runs on.
#include "GameClient/GameObject/CMoverEx.h"

#include "Platform/Engine/VisTimer.h"

#include <array>

namespace
{
// The attacker's freeze rate.
constexpr float kAttackerSlowRate = 0.005f;
constexpr int32_t kHitSlowRunLength = 5;
constexpr float kHitSlowBlockSeconds = 5.0f;
// Hit slow-down factors by slow type; only the first row (defence type 0) is ever read, indexed by the slow
// type alone, so the types past 4 reach into the rows that follow.
constexpr std::array<float, 15> kSlowFactors = {0.1f,  1.0f, 1.0f,  1.0f,  1.0f, 0.35f, 0.5f, 1.25f,
                                                0.75f, 1.25f, 0.2f, 0.25f, 0.75f, 1.5f,  1.5f};
} // namespace

void CMoverEx::SetSlowTime(float time)
{
    m_fSlowTime = time;
    if (time > 0.0f)
        CMover::SetSlowTime(time, kAttackerSlowRate);
    else
        CMover::SetSlowTime(0.0f, GetAnimSpeed());
}

void CMoverEx::AddHitSlow(float rate, float time, float delay)
{
    if (time == 0.0f || m_fHitSlowBlockTime > 0.0f) return;
    if (++m_iHitSlowCount >= kHitSlowRunLength) m_fHitSlowBlockTime = kHitSlowBlockSeconds;
    m_fHitSlowRate = rate;
    m_fHitSlowTime += time;
    if (delay > 0.0f)
    {
        m_fHitSlowDelay = delay;
        SetReactionRate(1.0f);
        return;
    }
    CMover::SetSlowTime(m_fHitSlowTime, rate);
    SetReactionRate(rate);
}

// Slow types past the table's end give no slow-down instead of reading beyond it.
float CMoverEx::GetSlowTimeScale(float time, uint8_t slowType, uint8_t defenceType, uint8_t)
{
    if (defenceType != 0 || slowType == 0 || slowType >= kSlowFactors.size()) return 0.0f;
    return time * kSlowFactors[slowType];
}

void CMoverEx::UpdateHitSlow(float dt)
{
    if (m_fHitSlowBlockTime > 0.0f)
    {
        m_fHitSlowBlockTime -= dt;
        if (m_fHitSlowBlockTime <= 0.0f) m_fHitSlowBlockTime = 0.0f;
    }
    if (m_fHitSlowDelay > 0.0f)
    {
        m_fHitSlowDelay -= dt;
        if (m_fHitSlowDelay > 0.0f) return;
        m_fHitSlowDelay = 0.0f;
        CMover::SetSlowTime(m_fHitSlowTime, m_fHitSlowRate);
        SetReactionRate(m_fHitSlowRate);
        return;
    }
    if (m_fHitSlowTime <= 0.0f) return;
    m_fHitSlowTime -= dt;
    if (m_fHitSlowTime > 0.0f) return;
    m_iHitSlowCount = 0;
    m_fHitSlowTime = 0.0f;
    SetReactionRate(1.0f);
}

void CMoverEx::ResetHitSlow()
{
    CMover::SetSlowTime(0.0f, GetAnimSpeed());
    m_iHitSlowCount = 0;
    m_fHitSlowTime = 0.0f;
    m_fHitSlowDelay = 0.0f;
    SetReactionRate(1.0f);
}

void CMoverEx::InitSlowMotion()
{
    m_fSlowMotionMaxBonus = 0.0f;
    m_fSlowMotionTime = 0.0f;
    m_fSlowMotionElapsed = 0.0f;
    m_fSlowMotionCharge = 0.0f;
    m_fSlowMotionBonus = 0.0f;
    m_fSlowMotionRate = 1.0f;
}

void CMoverEx::StartSlowMotion(float rate, float maxBonus, float duration)
{
    m_fSlowMotionMaxBonus = maxBonus;
    m_fSlowMotionTime = duration;
    m_fSlowMotionRate = rate;
    m_fSlowMotionElapsed = 0.0f;
    m_fSlowMotionCharge = 0.0f;
    m_fSlowMotionBonus = 0.0f;
}

void CMoverEx::FinishSlowMotionCharge()
{
    if (m_fSlowMotionTime > 0.0f) m_fSlowMotionBonus = m_fSlowMotionMaxBonus * (m_fSlowMotionCharge / m_fSlowMotionTime);
}

// The window's rest runs at its rate, and the current action ends when its sequence now ends.
void CMoverEx::UpdateSlowMotion()
{
    const float scale = GetTimeScale();
    CMover::SetSlowTime((m_fSlowMotionTime - m_fSlowMotionElapsed) * (scale / m_fSlowMotionRate), m_fSlowMotionRate);
    if (GetCurrentAnimKey() < 0 || m_fActionEndTime <= 0.0f) return;
    const float rate = GetTimeScale();
    if (rate <= 0.0f) return;
    m_fActionEndTime = Vision::GetTimer()->GetTime() + (GetCurrentSequenceLength() - m_fAnimTime) / rate;
}

void CMoverEx::ResetSlowMotion()
{
    CMover::SetSlowTime(0.0f, GetAnimSpeed());
    m_fSlowMotionTime = 0.0f;
    m_fSlowMotionCharge = 0.0f;
}

// The think's part, in frame order: the attacker's freeze, the hit slow-down, the plug-in's own slow timer,
// then the slow-motion window.
void CMoverEx::UpdateSlowTimes(float dt)
{
    if (m_fSlowTime > 0.0f)
    {
        m_fSlowTime -= dt;
        if (m_fSlowTime <= 0.0f) SetSlowTime(0.0f);
    }
    UpdateHitSlow(dt);
    if (GetSlowTime() > 0.0f)
    {
        const float remaining = GetSlowTime() - dt;
        if (remaining <= 0.0f)
            CMover::SetSlowTime(0.0f, GetAnimSpeed());
        else
            CMover::SetSlowTime(remaining, GetSlowRate());
    }
    if (m_fSlowMotionTime <= 0.0f) return;
    m_fSlowMotionElapsed += dt * GetTimeScale();
    if (m_fSlowMotionElapsed < m_fSlowMotionTime) return;
    FinishSlowMotionCharge();
    m_fSlowMotionTime = 0.0f;
}
