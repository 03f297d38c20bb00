// Fading a character in and out: two fades (the body, and the weapon by its parts), advanced every frame and
// applied as one alpha to the mesh, the shadows and every equipped item; and invisibility, entered and left
// with a short fade, with collision off while it lasts. Applying an alpha walks the surfaces of the body and
// of the item entities and allocates nothing.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/GameObject/Character/CharacterFade.h"

#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/GamePlugin/CAttachItem.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/SystemOption.h"

#include <algorithm>

namespace
{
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
    CMoverEx::ApplyMeshTransparency(entity.GetMesh(), alpha);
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
    if (main) mover.ApplyItemAlpha(weapon, alpha, shadows, 0);
    if (sub) mover.ApplyItemAlpha(weapon, alpha, shadows, 1);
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
        mover.ApplyItemAlpha(equip.IsEquip(slot) ? equip.GetEquipItem(slot) : equip.GetBaseEquipItem(base), alpha,
                             shadows, 0);
    };
    const auto slotIfWorn = [&](uint8_t slot)
    {
        if (equip.IsEquip(slot)) mover.ApplyItemAlpha(equip.GetEquipItem(slot), alpha, shadows, 0);
    };
    slotOrBase(6, 4);
    slotOrBase(11, 5);
    if (equip.IsEquip(14))
        slotIfWorn(14);
    else if (equip.IsEquip(0))
    {
        mover.ApplyItemAlpha(equip.GetEquipItem(0), alpha, shadows, 0);
        mover.ApplyItemAlpha(equip.GetEquipItem(0), alpha, shadows, 1);
    }
    if (mover.GetType() != TYPE_OBJ_PLAYER) return;
    slotOrBase(8, 3);
    slotOrBase(15, 6);
    for (const uint8_t slot : {2, 3, 4, 5, 9, 16})
        slotIfWorn(slot);
    mover.ApplyItemAlpha(equip.GetBaseEquipItem(1), alpha, shadows, 0);
    mover.ApplyItemAlpha(equip.GetBaseEquipItem(2), alpha, shadows, 0);
}
} // namespace

void CMoverEx::SetAlphaFade(float from, float to, float duration, int32_t kind)
{
    if (IsInvisibleMesh()) return;
    if (kind == CharacterFade::kFadeWeaponMain || kind == CharacterFade::kFadeWeaponSub ||
        kind == CharacterFade::kFadeWeaponBoth)
    {
        m_fade.StartWeaponFade(from, to, duration, kind != CharacterFade::kFadeWeaponSub,
                               kind != CharacterFade::kFadeWeaponMain);
        return;
    }
    if (m_fade.KeepsBodyFade(to, duration)) return;
    const int32_t shaderKind = GetShaderFlagValue(kTransparentFlag);
    if (kind == kFadeSummon && shaderKind != 0 && shaderKind != kFadeSummon) return;
    m_fade.StartBodyFade(from, to, duration);
    if (to < 1.0f)
    {
        SetShaderFlag(kTransparentFlag);
        SetShaderFlagValue(kTransparentFlag, kind);
    }
    else
    {
        ClearShaderFlag(kTransparentFlag);
        SetShaderFlagValue(kTransparentFlag, 0);
    }
    if (to == 0.0f) return;
    if (GetAlpha() == 0.0f) SetAlpha(kLiftedAlpha);
    SetVisiblePlayer(1);
}

// The kind of the fade that holds the character see-through (0 when none).
int32_t CMoverEx::GetBodyFadeKind() const
{
    return GetShaderFlagValue(kTransparentFlag);
}

void CMoverEx::UpdateAlphaFade(float dt)
{
    if (m_fade.IsWeaponFading()) UpdateWeaponFade(*this, dt);
    if (!m_fade.IsBodyFadeRunning()) return;
    bool ended = false;
    const float alpha = m_fade.StepBodyFade(dt, ended);
    if (ended) SetAlpha(alpha);
    ApplyAlpha(alpha);
}

void CMoverEx::ResetAlphaFade()
{
    m_fade.StopBodyFade();
    m_fade.StopWeaponFade();
    m_fade.SetWeaponAlphaVisible(true);
    SetAlpha(1.0f);
    ApplyAlpha(1.0f);
}

void CMoverEx::RestoreVisibility()
{
    SetVisibleBitmask(0);
    SetAlpha(1.0f);
    ApplyAlpha(1.0f);
}

// The alpha at once on the body, its shadows and every equipped item.
void CMoverEx::ApplyAlpha(float alpha)
{
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    SetAlpha(alpha);
    const bool shadows = alpha >= kShadowAlpha;
    if (alpha == 0.0f && GetVisibleBitmask() != 0 && !m_bKeepWhileFading) SetVisiblePlayer(0);
    if (alpha > 0.0f && GetVisibleBitmask() == 0 && IsMyPlayer() && !IsStatus(OBJ_STATUS_VIEW_LIMIT))
        SetVisibleSimple(1);
    VDynamicMesh* mesh = GetMesh();
    if (!mesh) return;
    ApplyMeshTransparency(mesh, alpha);
    const int32_t itemShadows = ApplyShadows(*this, shadows) ? 1 : 0;
    if (CEquipItem* equip = GetEquip()) ApplyEquipmentAlpha(*this, *equip, alpha, itemShadows);
}

// Part 0: the item's main and second entities; part 1: its promotion sub item.
void CMoverEx::ApplyItemAlpha(CItem* item, float alpha, int32_t castShadows, int32_t part)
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
            OnSubWeaponVisibilityChanged(visible);
        return;
    }
    if (VisBaseEntity_cl* entity = item->GetEntity())
    {
        const bool wasVisible = item->GetVisible();
        ApplyToEntity(*entity, *item, alpha, castShadows);
        const bool visible = item->GetVisible();
        if (visible != wasVisible) OnItemVisibilityChanged(*this, *item, wasVisible, visible);
    }
    if (VisBaseEntity_cl* second = item->GetSecondEntity()) ApplyToEntity(*second, *item, alpha, castShadows);
}

// Surfaces take alpha blending while the character is see-through and their own transparency back at 1.
void CMoverEx::ApplyMeshTransparency(VDynamicMesh* mesh, float alpha)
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

void CMoverEx::SetInvisible(int32_t on, int32_t flags, int32_t endMode, int32_t param)
{
    if (on)
    {
        SetStatus(OBJ_STATUS_INVISIBLE);
        const bool halfTransparent = endMode == CharacterFade::kEndModeHalfTransparent && IsMyPlayer();
        SetAlphaFade(1.0f, halfTransparent ? kHalfTransparent : 0.0f, kInvisibleFadeTime, kFadeInvisible);
        m_fade.BeginInvisibility(flags, endMode, param);
    }
    else
    {
        ClearStatus(OBJ_STATUS_INVISIBLE);
        SetAlphaFade(0.0f, 1.0f, kInvisibleFadeTime, kFadeInvisible);
        m_fade.EndInvisibility();
    }
    SetCollisionEnable(on ? 0 : 1);
}

// Timed invisibility runs on the character's clock; the hit-point mode ends once the hit points have fallen
// to the threshold (per mille of the maximum).
void CMoverEx::UpdateInvisibility(float dt)
{
    if (!IsStatus(OBJ_STATUS_INVISIBLE)) return;
    const int32_t endMode = m_fade.GetInvisibleEndMode();
    if (endMode == CharacterFade::kEndModeTimed)
    {
        if (m_fade.RunInvisibleTime(dt * GetTimeScale())) SetInvisible(0, 0, 0, 0);
    }
    else if (endMode == CharacterFade::kEndModeHitPoints &&
             m_fade.IsHitPointThresholdReached(m_stats.GetHP(), m_stats.GetMaxHP()))
        SetInvisible(0, 0, 0, 0);
}
