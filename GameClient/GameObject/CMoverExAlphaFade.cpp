/*
 * Runs one timed opacity fade of the character's body: a request stores start, target and rate,
 * and each update blends between them until the target is reached.
 */
#include "GameClient/GameObject/CMoverEx.h"

namespace
{
constexpr int32_t kFadeWeaponMain = 6;
constexpr int32_t kFadeWeaponBoth = 8;
// The occluder's fade gives way to any other see-through fade that holds the character.
constexpr int32_t kFadeOccluder = 2;

bool IsWeaponFade(int32_t kind)
{
    return kind >= kFadeWeaponMain && kind <= kFadeWeaponBoth;
}
} // namespace

void CMoverEx::SetAlphaFade(float from, float to, float duration, int32_t kind)
{
    if (IsWeaponFade(kind)) return;
    // A running fade to the same target is kept when it has at least as long left: with 0.8 s to
    // go, a new 0.5 s request is dropped.
    if (m_bBodyFade && to == m_fBodyFadeTo && m_fBodyFadeDuration - m_fBodyFadeElapsed >= duration) return;
    if (kind == kFadeOccluder && m_iBodyFadeKind != 0 && m_iBodyFadeKind != kFadeOccluder) return;
    m_bBodyFade = 1;
    m_fBodyFadeDuration = duration;
    m_fBodyFadeRate = duration == 0.0f ? 1.0f : 1.0f / duration;
    m_fBodyFadeFrom = from;
    m_fBodyFadeTo = to;
    m_fBodyFadeElapsed = 0.0f;
    m_fBodyFadeProgress = 0.0f;
    // The kind outlives the fade, so a character left translucent by another kind still refuses
    // the occluder; a fade to full opacity clears it.
    m_iBodyFadeKind = to < 1.0f ? kind : 0;
    if (to != 0.0f)
    {
        if (GetAlpha() == 0.0f) SetAlpha(0.01f);
        SetVisiblePlayer(1);
    }
}

void CMoverEx::UpdateAlphaFade(float dt)
{
    if (!m_bBodyFade) return;
    m_fBodyFadeElapsed += dt;
    m_fBodyFadeProgress += dt * m_fBodyFadeRate;
    float alpha = (1.0f - m_fBodyFadeProgress) * m_fBodyFadeFrom + m_fBodyFadeTo * m_fBodyFadeProgress;
    if (m_fBodyFadeProgress >= 1.0f)
    {
        alpha = m_fBodyFadeTo;
        m_bBodyFade = 0;
        m_fBodyFadeElapsed = 0.0f;
        m_fBodyFadeProgress = 0.0f;
    }
    SetAlpha(alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha));
}
