// A run of hit slow-downs is refused for five seconds once it reaches five, so that a flurry of hits cannot hold
// a character slowed without end.
#include "GameClient/GameObject/Character/CharacterSlowTime.h"

#include <array>

namespace
{
// Hit slow-down factors by slow type; only the first row (defence type 0) is ever read, indexed by the slow
// type alone, so the types past 4 reach into the rows that follow.
constexpr std::array<float, 15> kSlowFactors = {0.1f,  1.0f, 1.0f,  1.0f,  1.0f, 0.35f, 0.5f, 1.25f,
                                                0.75f, 1.25f, 0.2f, 0.25f, 0.75f, 1.5f,  1.5f};
constexpr int32_t kHitSlowRunLength = 5;
constexpr float kHitSlowBlockSeconds = 5.0f;
} // namespace

// The slow-down time that a hit of the slow type gives against the defence type: 0 against any defence.
// Slow types past the table's end give no slow-down instead of reading beyond it.
float CharacterSlowTime::GetSlowTimeScale(float time, uint8_t slowType, uint8_t defenceType, uint8_t)
{
    if (defenceType != 0 || slowType == 0 || slowType >= kSlowFactors.size()) return 0.0f;
    return time * kSlowFactors[slowType];
}

bool CharacterSlowTime::RunFreeze(float dt)
{
    if (m_freezeTime <= 0.0f) return false;
    m_freezeTime -= dt;
    return m_freezeTime <= 0.0f;
}

CharacterSlowTime::HitSlowStart CharacterSlowTime::AddHitSlow(float rate, float time, float delay)
{
    if (time == 0.0f || m_hitSlowBlockTime > 0.0f) return HitSlowStart::Refused;
    if (++m_hitSlowCount >= kHitSlowRunLength) m_hitSlowBlockTime = kHitSlowBlockSeconds;
    m_hitSlowRate = rate;
    m_hitSlowTime += time;
    if (delay <= 0.0f) return HitSlowStart::Now;
    m_hitSlowDelay = delay;
    return HitSlowStart::Delayed;
}

CharacterSlowTime::HitSlowStep CharacterSlowTime::StepHitSlow(float dt)
{
    if (m_hitSlowBlockTime > 0.0f)
    {
        m_hitSlowBlockTime -= dt;
        if (m_hitSlowBlockTime <= 0.0f) m_hitSlowBlockTime = 0.0f;
    }
    if (m_hitSlowDelay > 0.0f)
    {
        m_hitSlowDelay -= dt;
        if (m_hitSlowDelay > 0.0f) return HitSlowStep::None;
        m_hitSlowDelay = 0.0f;
        return HitSlowStep::Begins;
    }
    if (m_hitSlowTime <= 0.0f) return HitSlowStep::None;
    m_hitSlowTime -= dt;
    if (m_hitSlowTime > 0.0f) return HitSlowStep::None;
    m_hitSlowCount = 0;
    m_hitSlowTime = 0.0f;
    return HitSlowStep::Ends;
}

void CharacterSlowTime::ResetHitSlow()
{
    m_hitSlowCount = 0;
    m_hitSlowTime = 0.0f;
    m_hitSlowDelay = 0.0f;
}

void CharacterSlowTime::InitSlowMotion()
{
    m_slowMotionMaxBonus = 0.0f;
    m_slowMotionTime = 0.0f;
    m_slowMotionElapsed = 0.0f;
    m_slowMotionCharge = 0.0f;
    m_slowMotionBonus = 0.0f;
    m_slowMotionRate = 1.0f;
}

void CharacterSlowTime::StartSlowMotion(float rate, float maxBonus, float duration)
{
    m_slowMotionMaxBonus = maxBonus;
    m_slowMotionTime = duration;
    m_slowMotionRate = rate;
    m_slowMotionElapsed = 0.0f;
    m_slowMotionCharge = 0.0f;
    m_slowMotionBonus = 0.0f;
}

void CharacterSlowTime::FinishSlowMotionCharge()
{
    if (m_slowMotionTime > 0.0f) m_slowMotionBonus = m_slowMotionMaxBonus * (m_slowMotionCharge / m_slowMotionTime);
}

void CharacterSlowTime::ResetSlowMotion()
{
    m_slowMotionTime = 0.0f;
    m_slowMotionCharge = 0.0f;
}

void CharacterSlowTime::StepSlowMotion(float dt)
{
    if (m_slowMotionTime <= 0.0f) return;
    m_slowMotionElapsed += dt;
    if (m_slowMotionElapsed < m_slowMotionTime) return;
    FinishSlowMotionCharge();
    m_slowMotionTime = 0.0f;
}
