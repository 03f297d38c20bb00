// The weight of a hit: the attacker's short freeze, the target's accumulated hit slow-down (refused for a while
// after a run of five), and the slow-motion window in which the local player charges a bonus. All three slow
// the character's own clock through the plug-in's slow time; the world runs on.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/GameObject/Character/CharacterSlowTime.h"

#include "Platform/Engine/VisTimer.h"

namespace
{
// The attacker's freeze rate.
constexpr float kAttackerSlowRate = 0.005f;
} // namespace

// The attacker's freeze: a time above 0 slows it almost to a stop; 0 or less ends the freeze.
void CMoverEx::SetSlowTime(float time)
{
    m_slowTime.SetFreezeTime(time);
    if (time > 0.0f)
        CMover::SetSlowTime(time, kAttackerSlowRate);
    else
        CMover::SetSlowTime(0.0f, GetAnimSpeed());
}

// One hit slow-down of the target; ignored for a time of 0 and while refused after a run of five.
void CMoverEx::AddHitSlow(float rate, float time, float delay)
{
    switch (m_slowTime.AddHitSlow(rate, time, delay))
    {
    case CharacterSlowTime::HitSlowStart::Refused:
        return;
    case CharacterSlowTime::HitSlowStart::Delayed:
        SetReactionRate(1.0f);
        return;
    case CharacterSlowTime::HitSlowStart::Now:
        CMover::SetSlowTime(m_slowTime.GetHitSlowTime(), rate);
        SetReactionRate(rate);
        return;
    }
}

void CMoverEx::UpdateHitSlow(float dt)
{
    switch (m_slowTime.StepHitSlow(dt))
    {
    case CharacterSlowTime::HitSlowStep::None:
        return;
    case CharacterSlowTime::HitSlowStep::Begins:
        CMover::SetSlowTime(m_slowTime.GetHitSlowTime(), m_slowTime.GetHitSlowRate());
        SetReactionRate(m_slowTime.GetHitSlowRate());
        return;
    case CharacterSlowTime::HitSlowStep::Ends:
        SetReactionRate(1.0f);
        return;
    }
}

void CMoverEx::ResetHitSlow()
{
    CMover::SetSlowTime(0.0f, GetAnimSpeed());
    m_slowTime.ResetHitSlow();
    SetReactionRate(1.0f);
}

// The window's rest runs at its rate, and the current action ends when its sequence now ends.
void CMoverEx::UpdateSlowMotion()
{
    const float scale = GetTimeScale();
    const float windowRate = m_slowTime.GetSlowMotionRate();
    CMover::SetSlowTime((m_slowTime.GetSlowMotionTime() - m_slowTime.GetSlowMotionElapsed()) * (scale / windowRate),
                        windowRate);
    if (GetCurrentAnimKey() < 0 || m_action.GetEndTime() <= 0.0f) return;
    const float rate = GetTimeScale();
    if (rate <= 0.0f) return;
    m_action.SetEndTime(Vision::GetTimer()->GetTime() + (GetCurrentSequenceLength() - m_fAnimTime) / rate);
}

void CMoverEx::ResetSlowMotion()
{
    CMover::SetSlowTime(0.0f, GetAnimSpeed());
    m_slowTime.ResetSlowMotion();
}

// The think's countdowns of all three, in frame order: the attacker's freeze, the hit slow-down, the plug-in's own
// slow timer, then the slow-motion window.
void CMoverEx::UpdateSlowTimes(float dt)
{
    if (m_slowTime.RunFreeze(dt)) SetSlowTime(0.0f);
    UpdateHitSlow(dt);
    if (GetSlowTime() > 0.0f)
    {
        const float remaining = GetSlowTime() - dt;
        if (remaining <= 0.0f)
            CMover::SetSlowTime(0.0f, GetAnimSpeed());
        else
            CMover::SetSlowTime(remaining, GetSlowRate());
    }
    if (m_slowTime.IsSlowMotionOpen()) m_slowTime.StepSlowMotion(dt * GetTimeScale());
}
