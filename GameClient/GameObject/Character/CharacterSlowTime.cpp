// A run of hit slow-downs is refused for five seconds once it reaches five, so that a flurry of hits cannot hold
// a character slowed without end. The attacker's freeze, the hit slow-down and the slow-motion window all slow the
// character's own clock through the plug-in's slow time; the world runs on.
#include "GameClient/GameObject/Character/CharacterSlowTime.h"

#include "GameClient/GameObject/Character/CMoverEx.h"

#include "Platform/Engine/VisTimer.h"

#include <array>

namespace
{
// The attacker's freeze rate.
constexpr float kAttackerSlowRate = 0.005f;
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

CharacterSlowTime::HitSlowStart CharacterSlowTime::AccumulateHitSlow(float rate, float time, float delay)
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

void CharacterSlowTime::ClearHitSlow()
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

void CharacterSlowTime::ClearSlowMotion()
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

// The attacker's freeze: a time above 0 slows it almost to a stop; 0 or less ends the freeze.
void CharacterSlowTime::SetSlowTime(float time)
{
    SetFreezeTime(time);
    if (time > 0.0f)
        m_owner.SetSlowTime(time, kAttackerSlowRate);
    else
        m_owner.SetSlowTime(0.0f, m_owner.GetAnimSpeed());
}

// One hit slow-down of the target; ignored for a time of 0 and while refused after a run of five.
void CharacterSlowTime::AddHitSlow(float rate, float time, float delay)
{
    switch (AccumulateHitSlow(rate, time, delay))
    {
    case HitSlowStart::Refused:
        return;
    case HitSlowStart::Delayed:
        m_owner.SetReactionRate(1.0f);
        return;
    case HitSlowStart::Now:
        m_owner.SetSlowTime(GetHitSlowTime(), rate);
        m_owner.SetReactionRate(rate);
        return;
    }
}

void CharacterSlowTime::UpdateHitSlow(float dt)
{
    switch (StepHitSlow(dt))
    {
    case HitSlowStep::None:
        return;
    case HitSlowStep::Begins:
        m_owner.SetSlowTime(GetHitSlowTime(), GetHitSlowRate());
        m_owner.SetReactionRate(GetHitSlowRate());
        return;
    case HitSlowStep::Ends:
        m_owner.SetReactionRate(1.0f);
        return;
    }
}

void CharacterSlowTime::ResetHitSlow()
{
    m_owner.SetSlowTime(0.0f, m_owner.GetAnimSpeed());
    ClearHitSlow();
    m_owner.SetReactionRate(1.0f);
}

// The window's rest runs at its rate, and the current action ends when its sequence now ends.
void CharacterSlowTime::UpdateSlowMotion()
{
    const float scale = m_owner.GetTimeScale();
    const float windowRate = GetSlowMotionRate();
    m_owner.SetSlowTime((GetSlowMotionTime() - GetSlowMotionElapsed()) * (scale / windowRate), windowRate);
    CharacterAction& action = m_owner.CurrentAction();
    if (m_owner.GetCurrentAnimKey() < 0 || action.GetEndTime() <= 0.0f) return;
    const float rate = m_owner.GetTimeScale();
    if (rate <= 0.0f) return;
    action.SetEndTime(Vision::GetTimer()->GetTime() +
                      (m_owner.GetCurrentSequenceLength() - m_owner.m_fAnimTime) / rate);
}

void CharacterSlowTime::ResetSlowMotion()
{
    m_owner.SetSlowTime(0.0f, m_owner.GetAnimSpeed());
    ClearSlowMotion();
}

// The think's countdowns of all three, in frame order: the attacker's freeze, the hit slow-down, the plug-in's own
// slow timer, then the slow-motion window.
void CharacterSlowTime::UpdateSlowTimes(float dt)
{
    if (RunFreeze(dt)) SetSlowTime(0.0f);
    UpdateHitSlow(dt);
    if (m_owner.GetSlowTime() > 0.0f)
    {
        const float remaining = m_owner.GetSlowTime() - dt;
        if (remaining <= 0.0f)
            m_owner.SetSlowTime(0.0f, m_owner.GetAnimSpeed());
        else
            m_owner.SetSlowTime(remaining, m_owner.GetSlowRate());
    }
    if (IsSlowMotionOpen()) StepSlowMotion(dt * m_owner.GetTimeScale());
}
