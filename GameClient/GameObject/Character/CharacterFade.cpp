// The fades advance by the frame's time at a rate fixed when they start, so that a fade of any length ends on
// its target exactly.
#include "GameClient/GameObject/Character/CharacterFade.h"

#include "GameClient/GameObject/ObjectIdentity.h"
#include "Platform/GamePlugin/CMover.h"

namespace
{
float FadeRateOf(float duration)
{
    return duration == 0.0f ? 1.0f : 1.0f / duration;
}

CharacterFade::Run FadeRun(float from, float to, float duration)
{
    return CharacterFade::Run{.duration = duration, .rate = FadeRateOf(duration), .from = from, .to = to};
}

// Advances the run by dt: the blend of its two alphas by its progress, and true in `ended` once the progress is
// whole.
float StepFadeRun(CharacterFade::Run& run, float dt, bool& ended)
{
    run.elapsed += dt;
    run.progress += dt * run.rate;
    ended = run.progress >= 1.0f;
    return (1.0f - run.progress) * run.from + run.to * run.progress;
}
} // namespace

bool CharacterFade::KeepsBodyFade(float to, float duration) const
{
    return m_bodyFading && to == m_body.to && m_body.duration - m_body.elapsed >= duration;
}

void CharacterFade::StartBodyFade(float from, float to, float duration)
{
    m_bodyFading = true;
    m_body = FadeRun(from, to, duration);
}

float CharacterFade::StepBodyFade(float dt, bool& ended)
{
    const float blend = StepFadeRun(m_body, dt, ended);
    if (!ended) return blend;
    const float target = m_body.to;
    StopBodyFade();
    return target;
}

void CharacterFade::StopBodyFade()
{
    m_bodyFading = false;
    m_body = Run{};
}

void CharacterFade::StartWeaponFade(float from, float to, float duration, bool main, bool sub)
{
    m_weapon = FadeRun(from, to, duration);
    m_weaponMain = main;
    m_weaponSub = sub;
}

float CharacterFade::StepWeaponFade(float dt)
{
    bool ended = false;
    const float blend = StepFadeRun(m_weapon, dt, ended);
    // The weapon counts as seen by the blend, before a fade at its end takes its target.
    m_weaponAlphaVisible = blend > 0.0f;
    if (!ended) return blend;
    const float target = m_weapon.to;
    StopWeaponFade();
    return target;
}

void CharacterFade::StopWeaponFade()
{
    m_weaponMain = m_weaponSub = false;
    m_weapon = Run{};
}

void CharacterFade::BeginInvisibility(int32_t flags, int32_t endMode, int32_t param)
{
    m_invisibleFlags = flags;
    m_invisibleEndMode = endMode;
    m_invisibleHPPerMille = param;
    if (endMode == kEndModeTimed) m_invisibleTime = static_cast<float>(param) * 0.001f;
}

void CharacterFade::EndInvisibility()
{
    m_invisibleFlags = 0;
    m_invisibleTime = 0.0f;
    m_invisibleEndMode = 0;
    m_invisibleHPPerMille = 0;
}

bool CharacterFade::IsInvisibleMode4(const CMover& mover) const
{
    return mover.IsStatus(OBJ_STATUS_INVISIBLE) && m_invisibleEndMode == kEndModeHalfTransparent;
}

bool CharacterFade::RunInvisibleTime(float dt)
{
    m_invisibleTime -= dt;
    return m_invisibleTime <= 0.0f;
}

bool CharacterFade::IsHitPointThresholdReached(float hp, float maxHp) const
{
    return maxHp > 0.0f && hp * 1000.0f / maxHp <= static_cast<float>(m_invisibleHPPerMille);
}

bool CharacterFade::TakeCancelFadeBack()
{
    if (m_cancelFadeBack) return false;
    m_cancelFadeBack = true;
    return true;
}
