// Small timed things of a player: the level-up flash, the accessories' death and revival animations, the craft
// effect, the two reaction-skill windows and the dust of a special landing.
#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/System/GameSoundSystem.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"

namespace
{
constexpr const char* kLevelUpSound = "PC/Common/Level_UP";
constexpr const char* kLevelUpEffect = "FXs/Common/FX_LEVELUP01_01";
constexpr const char* kLandingEffect = "FXs/Common/FC_PC_Special_Land";
constexpr float kCraftEffectTime = 240.0f;
constexpr int32_t kFollowPosition = 7;
} // namespace

void CPlayer::OnLevelChanged()
{
    m_timedEffects.RaiseLevelUp(FrameClock::GameTime());
}

void CPlayer::SetLevel(uint8_t level)
{
    CMover::SetLevel(level);
    OnLevelChanged();
}

void CPlayer::SetPromotionLevel(uint8_t level)
{
    CMover::SetPromotionLevel(level);
    OnLevelChanged();
}

void CPlayer::PlayLevelUpEffect()
{
    if (!m_timedEffects.IsLevelUpDue(FrameClock::GameTime())) return;
    if (PlayLevelUpFlash()) m_timedEffects.EndLevelUp();
}

bool CPlayer::PlayLevelUpFlash()
{
    GameSoundSystem::GetInstance().PlayEventAt(GameSoundSystem::kProject, kLevelUpSound, GetPosition());
    const int32_t handle = CreateLinkEffect(kLevelUpEffect, "Fx_Middle", 1, kFollowPosition, 0.0f, 0.0f, hkvVec3());
    auto* particles = GetComponentOfType<VCharacterParticleComponent>();
    if (!particles) return false;
    particles->SetEnableOnlyTranslateBonePos(handle, true);
    return true;
}

void CPlayer::SetAccessoryAnimation(bool active)
{
    CEquipItem* equip = GetEquip();
    if (!equip) return;
    for (uint8_t slot = 0; slot < CEquipItem::kSlotCount; ++slot)
    {
        CItem* item = equip->IsEquip(slot) ? equip->GetEquipItem(slot) : nullptr;
        // Only items whose model has accessory animations were given one when they were put on.
        if (item && !item->GetAccAnimation().empty()) item->ChangeAccAnimation(active ? "ACC_Active" : "ACC_Death");
    }
}

void CPlayer::PlayCraftEffect(const char* effectFile, const char* soundEvent)
{
    CreateLinkEffect(effectFile, nullptr, 1, kFollowPosition, 0.0f, kCraftEffectTime, hkvVec3());
    if (soundEvent && *soundEvent)
        GameSoundSystem::GetInstance().PlayEventAt(GameSoundSystem::kProject, soundEvent, GetPosition());
}

void CPlayer::PlaySpecialLandingEffect()
{
    if (!m_timedEffects.IsSpecialLandingPending() || Jump().GetGained() >= 0.0f) return;
    m_timedEffects.EndSpecialLanding();
    const int32_t handle = CreateLinkEffect(kLandingEffect, "Fx_Bottom", 0, kFollowPosition, 0.0f, 0.0f, hkvVec3());
    if (auto* particles = GetComponentOfType<VCharacterParticleComponent>())
        particles->SetEnableOnlyTranslateBonePos(handle, true);
}
