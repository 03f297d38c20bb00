// The fades advance by the frame's time at a rate fixed when they start, so that a fade of any length ends on
// its target exactly. Fading a character in and out: two fades (the body, and the weapon by its parts), advanced
// every frame and applied as one alpha to the mesh, the shadows and every equipped item; and invisibility, entered
// and left with a short fade, with collision off while it lasts. Applying an alpha walks the surfaces of the body
// and of the item entities and allocates nothing.
#include "GameClient/GameObject/Character/CharacterFade.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/ObjectIdentity.h"

#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/GamePlugin/CAttachItem.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/SystemOption.h"

#include <algorithm>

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

constexpr int32_t kFadeSummon = 2;
constexpr int32_t kFadeInvisible = 4;
// The shader flag of a transparent character, and the key under which its fade kind is kept.
constexpr uint32_t kTransparentFlag = 8;
constexpr float kShadowAlpha = 0.5f;
constexpr float kInvisibleFadeTime = 0.1f;
constexpr float kHalfTransparent = 0.5f;
constexpr float kLiftedAlpha = 0.01f;
constexpr int32_t kShadowExpressionReal = 1;

// The weapon that fades: the costume weapon when one is worn, else the weapon; null without either.
CItem* FadingWeapon(CEquipItem& equip)
{
    if (equip.IsEquip(14)) return equip.GetEquipItem(14);
    if (equip.IsEquip(0)) return equip.GetEquipItem(0);
    return nullptr;
}

void ApplyToEntity(VisBaseEntity_cl& entity, CItem& item, float alpha, int32_t castShadows)
{
    if (auto* attached = dynamic_cast<CAttachItem*>(&entity)) attached->SetAlphaValue(&item, alpha, false);
    CharacterFade::ApplyMeshTransparency(entity.GetMesh(), alpha);
    entity.SetCastShadows(castShadows != 0);
}

void OnItemVisibilityChanged(CMoverEx& mover, CItem& item, bool wasVisible, bool visible)
{
    if (item.GetType() == 0 && item.GetUpgrade() > 2)
    {
        if (visible)
            item.ShowUpgradeEffect(&mover, static_cast<uint8_t>(mover.GetCharacterKind()));
        else
            item.HideUpgradeEffect();
    }
    if (item.GetType() != 0 && item.GetType() != 14) return;
    mover.OnWeaponVisibilityChanging(wasVisible);
    mover.OnWeaponVisibilityChanged(visible);
}

void UpdateWeaponFade(CMoverEx& mover, float dt)
{
    const bool main = mover.Fade().IsWeaponMainFading();
    const bool sub = mover.Fade().IsWeaponSubFading();
    const float alpha = mover.Fade().StepWeaponFade(dt);
    const int32_t shadows = alpha >= kShadowAlpha && mover.GetCastShadows() ? 1 : 0;
    CItem* weapon = mover.GetEquip() ? FadingWeapon(*mover.GetEquip()) : nullptr;
    if (!weapon)
    {
        mover.Fade().StopWeaponFade();
        return;
    }
    if (main) mover.Fade().ApplyItemAlpha(weapon, alpha, shadows, 0);
    if (sub) mover.Fade().ApplyItemAlpha(weapon, alpha, shadows, 1);
}

// Whether the items cast shadows.
bool ApplyShadows(CMoverEx& mover, bool shadows)
{
    // Mazes that play like a district give characters blob shadows whatever the options say.
    if (CharacterMovement::IsInOpenWorldMaze())
    {
        mover.CreateBlobShadowComponent();
        mover.EnableShadow(0);
        mover.EnableBlobShadow(1);
        return false;
    }
    if (SystemOption::GetInstance().GetShadowExpression() == kShadowExpressionReal)
    {
        mover.EnableShadow(shadows ? 1 : 0);
        mover.EnableBlobShadow(0);
        return shadows;
    }
    mover.EnableShadow(0);
    mover.EnableBlobShadow(shadows ? 1 : 0);
    return false;
}

void ApplyEquipmentAlpha(CMoverEx& mover, CEquipItem& equip, float alpha, int32_t shadows)
{
    // A worn slot, else the base part that shows in its place.
    const auto slotOrBase = [&](uint8_t slot, uint8_t base)
    {
        mover.Fade().ApplyItemAlpha(equip.IsEquip(slot) ? equip.GetEquipItem(slot) : equip.GetBaseEquipItem(base),
                                    alpha, shadows, 0);
    };
    const auto slotIfWorn = [&](uint8_t slot)
    {
        if (equip.IsEquip(slot)) mover.Fade().ApplyItemAlpha(equip.GetEquipItem(slot), alpha, shadows, 0);
    };
    slotOrBase(6, 4);
    slotOrBase(11, 5);
    if (equip.IsEquip(14))
        slotIfWorn(14);
    else if (equip.IsEquip(0))
    {
        mover.Fade().ApplyItemAlpha(equip.GetEquipItem(0), alpha, shadows, 0);
        mover.Fade().ApplyItemAlpha(equip.GetEquipItem(0), alpha, shadows, 1);
    }
    if (mover.GetType() != TYPE_OBJ_PLAYER) return;
    slotOrBase(8, 3);
    slotOrBase(15, 6);
    for (const uint8_t slot : {2, 3, 4, 5, 9, 16})
        slotIfWorn(slot);
    mover.Fade().ApplyItemAlpha(equip.GetBaseEquipItem(1), alpha, shadows, 0);
    mover.Fade().ApplyItemAlpha(equip.GetBaseEquipItem(2), alpha, shadows, 0);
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

void CharacterFade::SetAlphaFade(float from, float to, float duration, int32_t kind)
{
    if (m_owner.IsInvisibleMesh()) return;
    if (kind == kFadeWeaponMain || kind == kFadeWeaponSub || kind == kFadeWeaponBoth)
    {
        StartWeaponFade(from, to, duration, kind != kFadeWeaponSub, kind != kFadeWeaponMain);
        return;
    }
    if (KeepsBodyFade(to, duration)) return;
    const int32_t shaderKind = m_owner.GetShaderFlagValue(kTransparentFlag);
    if (kind == kFadeSummon && shaderKind != 0 && shaderKind != kFadeSummon) return;
    StartBodyFade(from, to, duration);
    if (to < 1.0f)
    {
        m_owner.SetShaderFlag(kTransparentFlag);
        m_owner.SetShaderFlagValue(kTransparentFlag, kind);
    }
    else
    {
        m_owner.ClearShaderFlag(kTransparentFlag);
        m_owner.SetShaderFlagValue(kTransparentFlag, 0);
    }
    if (to == 0.0f) return;
    if (m_owner.GetAlpha() == 0.0f) m_owner.SetAlpha(kLiftedAlpha);
    m_owner.SetVisiblePlayer(1);
}

// The kind of the fade that holds the character see-through (0 when none).
int32_t CharacterFade::GetBodyFadeKind() const
{
    return m_owner.GetShaderFlagValue(kTransparentFlag);
}

void CharacterFade::UpdateAlphaFade(float dt)
{
    if (IsWeaponFading()) UpdateWeaponFade(m_owner, dt);
    if (!IsBodyFadeRunning()) return;
    bool ended = false;
    const float alpha = StepBodyFade(dt, ended);
    if (ended) m_owner.SetAlpha(alpha);
    ApplyAlpha(alpha);
}

void CharacterFade::ResetAlphaFade()
{
    StopBodyFade();
    StopWeaponFade();
    SetWeaponAlphaVisible(true);
    m_owner.SetAlpha(1.0f);
    ApplyAlpha(1.0f);
}

void CharacterFade::RestoreVisibility()
{
    m_owner.SetVisibleBitmask(0);
    m_owner.SetAlpha(1.0f);
    ApplyAlpha(1.0f);
}

// The alpha at once on the body, its shadows and every equipped item.
void CharacterFade::ApplyAlpha(float alpha)
{
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    m_owner.SetAlpha(alpha);
    const bool shadows = alpha >= kShadowAlpha;
    if (alpha == 0.0f && m_owner.GetVisibleBitmask() != 0 && !m_owner.m_bKeepWhileFading) m_owner.SetVisiblePlayer(0);
    if (alpha > 0.0f && m_owner.GetVisibleBitmask() == 0 && m_owner.IsMyPlayer() &&
        !m_owner.IsStatus(OBJ_STATUS_VIEW_LIMIT))
        m_owner.SetVisibleSimple(1);
    VDynamicMesh* mesh = m_owner.GetMesh();
    if (!mesh) return;
    ApplyMeshTransparency(mesh, alpha);
    const int32_t itemShadows = ApplyShadows(m_owner, shadows) ? 1 : 0;
    if (CEquipItem* equip = m_owner.GetEquip()) ApplyEquipmentAlpha(m_owner, *equip, alpha, itemShadows);
}

// With part 0 the alpha goes on the item's main and second entities, with part 1 on its promotion sub item.
void CharacterFade::ApplyItemAlpha(CItem* item, float alpha, int32_t castShadows, int32_t part)
{
    if (!item || (part != 0 && part != 1)) return;
    if (part == 1)
    {
        CItem* promo = item->GetPromoSubItem();
        VisBaseEntity_cl* entity = promo ? promo->GetEntity() : nullptr;
        if (!entity) return;
        const bool wasVisible = promo->GetVisible();
        ApplyToEntity(*entity, *promo, alpha, castShadows);
        const bool visible = promo->GetVisible();
        if (visible != wasVisible && (item->GetType() == 0 || item->GetType() == 14))
            m_owner.OnSubWeaponVisibilityChanged(visible);
        return;
    }
    if (VisBaseEntity_cl* entity = item->GetEntity())
    {
        const bool wasVisible = item->GetVisible();
        ApplyToEntity(*entity, *item, alpha, castShadows);
        const bool visible = item->GetVisible();
        if (visible != wasVisible) OnItemVisibilityChanged(m_owner, *item, wasVisible, visible);
    }
    if (VisBaseEntity_cl* second = item->GetSecondEntity()) ApplyToEntity(*second, *item, alpha, castShadows);
}

// Surfaces take alpha blending while the character is see-through and their own transparency back at 1.
void CharacterFade::ApplyMeshTransparency(VDynamicMesh* mesh, float alpha)
{
    if (!mesh) return;
    for (int index = 0; index < mesh->GetSurfaceCount(); ++index)
    {
        VDynamicMesh::Surface& surface = mesh->GetSurface(index);
        surface.transparency =
            alpha < 1.0f ? VDynamicMesh::kTransparencyAlphaBlend : static_cast<uint8_t>(surface.userValue);
    }
    mesh->UpdateMaterialFlags();
}

void CharacterFade::SetInvisible(int32_t on, int32_t flags, int32_t endMode, int32_t param)
{
    if (on)
    {
        m_owner.SetStatus(OBJ_STATUS_INVISIBLE);
        const bool halfTransparent = endMode == kEndModeHalfTransparent && m_owner.IsMyPlayer();
        SetAlphaFade(1.0f, halfTransparent ? kHalfTransparent : 0.0f, kInvisibleFadeTime, kFadeInvisible);
        BeginInvisibility(flags, endMode, param);
    }
    else
    {
        m_owner.ClearStatus(OBJ_STATUS_INVISIBLE);
        SetAlphaFade(0.0f, 1.0f, kInvisibleFadeTime, kFadeInvisible);
        EndInvisibility();
    }
    m_owner.SetCollisionEnable(on ? 0 : 1);
}

// Timed invisibility runs on the character's clock; the hit-point mode ends once the hit points have fallen
// to the threshold (per mille of the maximum).
void CharacterFade::UpdateInvisibility(float dt)
{
    if (!m_owner.IsStatus(OBJ_STATUS_INVISIBLE)) return;
    const int32_t endMode = GetInvisibleEndMode();
    if (endMode == kEndModeTimed)
    {
        if (RunInvisibleTime(dt * m_owner.GetTimeScale())) SetInvisible(0, 0, 0, 0);
    }
    else if (endMode == kEndModeHitPoints &&
             IsHitPointThresholdReached(m_owner.Stats().GetHP(), m_owner.Stats().GetMaxHP()))
        SetInvisible(0, 0, 0, 0);
}
